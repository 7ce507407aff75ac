// The final boss's scripts and paths: the director, the paths and the hand-over scripts on
// the head, a hit box on every piece, and the health bar. The paths are drawn in the boss
// root's space (the root is held at the origin); the entrance is lifted to the ship's
// height when it starts. Every tuning value of the boss lives here.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "game/enemies/BackBoss.h"
#include "game/enemies/BossHealth.h"
#include "game/enemies/FinalBoss.h"
#include "game/enemies/FinalBossCollision.h"
#include "game/enemies/FinalBossPaths.h"
#include "game/enemies/FrontBoss.h"
#include "game/enemies/SegmentsPaths.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace
{
    constexpr float Health = 10.0f;
    // One tail step: the body's pieces trail this many seconds behind one another.
    constexpr float TailStep = 0.25f;
    constexpr float DeathTailStep = 0.1f;
    constexpr float RushAnticipSpeed = 12.0f;
    // The head's speed along the drawn paths, units per second.
    constexpr float EntranceSpeed = 6.0f;
    constexpr float FightSpeed = 5.0f;

    // The entrance: out of the sea ahead of the ship, a wave over it and back to the right,
    // where the head turns (ninth point on), and down into the sea behind the right edge.
    const std::vector<glm::vec3> Entrance = {
        {16, -8, 0}, {11, 0, 0}, {7, 3, 0}, {3, 4, 0}, {-1, 3, 0}, {-5, 4, 0}, {-8, 3, 0},
        {-9, 1, 0}, {-7, -1, 0}, {-3, 1, 0}, {2, 3, 0}, {7, 2, 0}, {11, -2, 0}, {14, -9, 0}};
    // The opening pass: in from the left, facing right, to the place of the fire attack.
    const std::vector<glm::vec3> OpeningPass = {{-18, -8, 0}, {-12, -1, 0}, {-5, 2, 0}, {2, 2, 0}, {6, 1, 0}};
    // Turn round and rise to face the ship.
    const std::vector<glm::vec3> BeforeFire = {{6, 1, 0}, {8, 3, 0}, {7, 4, 0}, {5, 3.5f, 0}};

    // Straight segments through the points at a steady speed.
    Path Route(const std::vector<glm::vec3>& points, float speed)
    {
        Path path;
        for (size_t i = 1; i < points.size(); ++i)
            path.AddLinearSegment(glm::length(points[i] - points[i - 1]) / speed, points[i - 1], points[i]);
        return path;
    }

    void HitBox(LevelDraft& level, GameObject* piece, bool head)
    {
        level.Add<FinalBossCollision>(piece).mHead = head;
    }
}

void AddBossScripts(LevelDraft& level, GameObject* head, GameObject* healthBar)
{
    level.Add<FinalBoss>(head).mHealth = Health;
    FinalBossPaths& paths = level.Add<FinalBossPaths>(head);
    paths.mDefaultDistance = TailStep;
    paths.mTimeForTakingPos = TailStep;
    paths.mTailInDeathUpdate = DeathTailStep;
    paths.mVelocityRushAnticip = RushAnticipSpeed;
    paths.mPaths[FinalBossPaths::FrontBossPath] = Route(Entrance, EntranceSpeed);
    paths.mPaths[FinalBossPaths::FightStart] = Route(OpeningPass, FightSpeed);
    paths.mPaths[FinalBossPaths::BeforeFireAttack] = Route(BeforeFire, FightSpeed);
    head->GetComponent<Transform2D>()->mLocalTransform.mPosition = Entrance.front();
    level.Add<FrontBoss>(head);
    level.Add<BackBoss>(head);
    HitBox(level, head, true);

    GameObject* root = head->mParent;
    for (int i = 1; i <= 11; ++i)
    {
        GameObject* piece = root->FindChild(i <= 10 ? "Segment" + std::to_string(i) : std::string("SegmentEnd"));
        if (!piece)
            continue;
        level.Add<SegmentsPaths>(piece);
        // The body waits under the sea where the entrance begins, so it rises as one.
        piece->GetComponent<Transform2D>()->mLocalTransform.mPosition = Entrance.front();
        HitBox(level, piece, false);
    }
    level.Add<BossHealth>(healthBar);
}
