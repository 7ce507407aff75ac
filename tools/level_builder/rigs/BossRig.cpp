// The final boss's scripts, paths and camera: the director, the paths and the hand-over
// scripts on the head, a hit box on every piece, the follow of the ship's height on the
// root, the flame, the rush warning, the health bar and the fight's camera shots. Every
// tuning value of the boss lives here.
//
// The paths are drawn in the boss root's space. The root is held at the origin for the
// first second, then follows the ship's height, so the paths' y is measured from the
// ship's origin: the upper deck at 1.8, the hold floor at -7, the bow at x 12, the cannon
// at x 8 (it fires ahead and up), the flamethrower low at the bow (it reaches about 9 ahead).
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "game/enemies/BackBoss.h"
#include "game/enemies/BossHealth.h"
#include "game/enemies/FinalBoss.h"
#include "game/enemies/FinalBossCollision.h"
#include "game/enemies/FinalBossFire.h"
#include "game/enemies/FinalBossPaths.h"
#include "game/enemies/FinalBossReaction.h"
#include "game/enemies/FrontBoss.h"
#include "game/enemies/RushWarning.h"
#include "game/enemies/SegmentsPaths.h"
#include "game/presentation/FinalBossCamera.h"
#include "physics/OBBCollider.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace
{
    // A round of the fight for a crew that keeps the cannon on the head and lights the
    // flamethrower for the hull pass, two or three for one that misses: a head hit while it
    // charges costs it 10, a cannon ball 1, each tongue of flame 0.03 on each piece it
    // touches. Much more and the called crew sinks the ship first, as the boarders break a
    // station with every unit of life they take.
    constexpr float Health = 30.0f;
    // One tail step: the body's pieces trail this many seconds behind one another.
    constexpr float TailStep = 0.25f;
    constexpr float DeathTailStep = 0.1f;
    constexpr float RushAnticipSpeed = 12.0f;
    constexpr float ReactionSpeed = 2.0f;
    constexpr float ReactionDelay = 0.3f;
    // The head's speed along the drawn paths, units per second.
    constexpr float EntranceSpeed = 6.0f;
    constexpr float FightSpeed = 5.0f;
    constexpr float HoverSpeed = 1.2f;
    constexpr float SwoopSpeed = 9.0f;
    constexpr float PassSpeed = 11.0f;
    constexpr float RushSpeed = 26.0f;
    constexpr float ReturnSpeed = 18.0f;

    // ---- the enemy call: each call brings a wave of every kind of the crew into the sky
    // ahead of the ship: boarders for the deck, flyers and an archer to harry it ----
    constexpr int GruntsFrom = 2, GruntsTo = 3;
    constexpr int ArchersFrom = 1, ArchersTo = 1;
    constexpr int KamikazesFrom = 1, KamikazesTo = 2;
    constexpr int BombersFrom = 1, BombersTo = 1;
    // The box they appear in: x in the world, y above the ship's origin.
    const glm::vec2 SpawnX{8.0f, 16.0f};
    const glm::vec2 SpawnY{12.0f, 15.0f};

    // ---- where the fight's passes meet ----
    const glm::vec3 FirePlace{19, 6, 0};        // where it turns to face the ship
    const glm::vec3 ChargePlace{21, 9, 0};      // where it hovers while it charges
    const glm::vec3 CallPlace{18, 8, 0};        // where it calls the crew
    const glm::vec3 CallApproach{24, 11, 0};    // where the retreat after the fire ends
    const glm::vec3 HullPassEnd{-26, -6, 0};    // behind the stern, low
    const glm::vec3 OffLeft{-34, -4, 0};        // beyond the stern, where a rush leaves it

    // The entrance: out of the sea ahead of the ship, a wave over it and back to the right,
    // where the head turns (ninth point on), and down into the sea behind the right edge.
    const std::vector<glm::vec3> Entrance = {
        {16, -8, 0}, {11, 0, 0}, {7, 3, 0}, {3, 4, 0}, {-1, 3, 0}, {-5, 4, 0}, {-8, 3, 0},
        {-9, 1, 0}, {-7, -1, 0}, {-3, 1, 0}, {2, 3, 0}, {7, 2, 0}, {11, -2, 0}, {14, -9, 0}};
    // The opening pass: out of the sea behind the stern, over the ship, facing right, to
    // the place of the fire attack.
    const std::vector<glm::vec3> OpeningPass = {{-22, -12, 0}, {-14, -2, 0}, {-6, 6, 0}, {2, 9, 0}, {10, 9, 0}, {16, 7, 0}, FirePlace};
    // Turn round and rise to face the ship.
    const std::vector<glm::vec3> BeforeFire = {FirePlace, {23, 7, 0}, {24, 9.5f, 0}, {22.5f, 10, 0}, ChargePlace};
    // The charge: a slow sway in place, longer than the charge itself.
    const std::vector<glm::vec3> Charging = {ChargePlace, {21.5f, 9.8f, 0}, {20.5f, 10.2f, 0}, {21, 9.4f, 0}, {21.6f, 9.9f, 0}, {21, 9.6f, 0}, ChargePlace};
    // The flame: a lunge down along the upper deck, then up and away (the flame dies as it rises).
    const std::vector<glm::vec3> FireSweep = {ChargePlace, {15, 6, 0}, {11, 4.5f, 0}, {8, 4, 0}, {11, 5, 0}, {17, 7, 0}, {22, 9, 0}};
    // After the flame: away to the right, high.
    const std::vector<glm::vec3> AfterFire = {{22, 9, 0}, {25, 10, 0}, {27, 12, 0}, {26, 13, 0}, CallApproach};
    // Before the call: down to the calling place, facing the ship.
    const std::vector<glm::vec3> BeforeCall = {CallApproach, {22, 10, 0}, {20, 9, 0}, CallPlace};
    // The call: it rears up and roars, then sinks into the sea ahead.
    const std::vector<glm::vec3> Calling = {CallPlace, {18.5f, 9.5f, 0}, {18, 10, 0}, {19, 7, 0}, {21, 0, 0}, {23, -10, 0}, {24, -18, 0}};
    // Unused by the fight: the same sinking, kept for the editor.
    const std::vector<glm::vec3> AfterCall = {{23, -10, 0}, {26, -14, 0}, {30, -18, 0}};
    // The hull pass: in from ahead, low along the waterline past the bow (the flamethrower's
    // reach) and out behind the stern; the flame shows from the fifth segment on.
    const std::vector<glm::vec3> HullPass = {{34, -14, 0}, {28, -8, 0}, {22, -6, 0}, {17, -5.5f, 0}, {13, -6, 0}, {6, -6.5f, 0},
                                             {-2, -6, 0}, {-10, -6.5f, 0}, {-18, -6, 0}, HullPassEnd};
    // Before the rush: up behind the stern, over the ship and round to the front.
    const std::vector<glm::vec3> BeforeRush = {HullPassEnd, {-24, 2, 0}, {-16, 8, 0}, {-4, 11, 0}, {8, 11, 0}, {18, 8, 0}, {24, 4, 0}, {26, 0, 0}};
    // The wind-up, from the head: down to below the ship's height (the first segment is
    // placed when it starts), then a pull back before the charge.
    const std::vector<glm::vec3> RushWindUp = {{0, 0, 0}, {0, -3, 0}, {2, -3.2f, 0}, {4, -3, 0}, {4.5f, -3, 0}};
    // The rush, from the head: straight through the ship's hull and out behind it.
    const std::vector<glm::vec3> Rush = {{0, 0, 0}, {-20, 0.5f, 0}, {-40, 1, 0}, {-60, 1.5f, 0}};
    // Back from behind the stern, under the keel and up to the fire attack's place.
    const std::vector<glm::vec3> BackToStart = {OffLeft, {-22, -12, 0}, {-6, -14, 0}, {8, -12, 0}, {18, -4, 0}, {20, 2, 0}, FirePlace};
    // The return after the call: from behind the stern through the sky and down into the
    // sea ahead, for the hull pass to begin from.
    const std::vector<glm::vec3> Return = {{-30, -12, 0}, {-24, -2, 0}, {-14, 7, 0}, {0, 12, 0}, {14, 11, 0}, {24, 4, 0}, {30, -6, 0}, {34, -16, 0}};
    // The recoil from a head hit, from the head: back and up, then away right and up to the
    // calling approach (the second and fourth segments are timed by their length).
    const std::vector<glm::vec3> GoBack = {{0, 0, 0}, {3, 1.5f, 0}, {0, 10, 0}, {2, 11, 0}, CallApproach};
    // Kept for the editor: the idle sways and the dash reactions the fight does not use.
    const std::vector<glm::vec3> IdleSway = {{18, 8, 0}, {18.5f, 8.6f, 0}, {18, 9.2f, 0}, {17.5f, 8.6f, 0}, {18, 8, 0}};
    const std::vector<glm::vec3> ReactionLeft = {{0, 0, 0}, {-2, 2, 0}, {-3, 1, 0}};
    const std::vector<glm::vec3> ReactionRight = {{0, 0, 0}, {2, 2, 0}, {3, 1, 0}};
    const std::vector<glm::vec3> Destruction = {{20, 6, 0}, {10, 2, 0}, {0, 0, 0}};

    // ---- the camera: widths are the camera's scale (the view's half height; the ship is
    // about 24 long) ----
    struct Shot
    {
        glm::vec3 position;
        float zoom;
        float time;
    };
    // The ship-level shots' x is absolute; the others' position is an offset from the ship.
    const Shot ShipShot{{4, 0, 0}, 14.0f, 1.5f};
    const Shot FightStartShot{{5, 0, 0}, 15.0f, 2.0f};
    const Shot BeforeFireShot{{5, 1, 0}, 15.0f, 2.0f};
    const Shot FireShot{{5, 0, 0}, 14.0f, 0.8f};
    const Shot AfterFireShot{{6, 2, 0}, 15.0f, 1.5f};
    const Shot RushHullShot{{2, -1, 0}, 15.0f, 1.5f};
    const Shot GoBackShot{{4, 1, 0}, 15.0f, 1.5f};
    const Shot BeforeRushShot{{2, 1, 0}, 15.0f, 2.0f};
    const Shot RushShot{{0, 0, 0}, 16.0f, 1.0f};
    const Shot BackToStartShot{{4, 0, 0}, 15.0f, 2.0f};
    const Shot RestartShot{{5, 0, 0}, 15.0f, 2.0f};
    const Shot DeathShot{{0, 0, 0}, 12.0f, 3.0f};

    float Chord(const glm::vec3& a, const glm::vec3& b)
    {
        return glm::length(b - a);
    }

    // Straight segments through the points at a steady speed.
    Path Route(const std::vector<glm::vec3>& points, float speed)
    {
        Path path;
        for (size_t i = 1; i < points.size(); ++i)
            path.AddLinearSegment(Chord(points[i - 1], points[i]) / speed, points[i - 1], points[i]);
        return path;
    }

    // A smooth course through the points: curves that round each inner point (from one
    // half-way point to the next), one segment per point after the first.
    Path Curve(const std::vector<glm::vec3>& points, float speed)
    {
        if (points.size() < 3)
            return Route(points, speed);
        Path path;
        glm::vec3 from = points[0];
        for (size_t i = 1; i + 1 < points.size(); ++i)
        {
            const glm::vec3 to = i + 2 < points.size() ? (points[i] + points[i + 1]) * 0.5f : points[i + 1];
            path.AddBezierSegment(from, to, points[i], (Chord(from, points[i]) + Chord(points[i], to)) / speed);
            from = to;
        }
        // The curves end at the last point; one short straight settles the heading there.
        const glm::vec3 last = points.back();
        const glm::vec3 ahead = last + (last - points[points.size() - 2]) * 0.05f;
        path.AddLinearSegment(Chord(last, ahead) / speed, last, ahead);
        return path;
    }

    void SetShot(FinalBossCamera& camera, int index, const Shot& shot)
    {
        camera.mShots[index].mPos = shot.position;
        camera.mShots[index].mZoom = shot.zoom;
        camera.mShots[index].mInterpolationTime = shot.time;
    }

    void TuneDirector(FinalBoss& boss)
    {
        boss.mHealth = Health;
        boss.mSpawnOffsetXS = SpawnX.x;
        boss.mSpawnOffsetXE = SpawnX.y;
        boss.mSpawnOffsetYS = SpawnY.x;
        boss.mSpawnOffsetYE = SpawnY.y;
        boss.mGruntRangeS = GruntsFrom;
        boss.mGruntRangeE = GruntsTo;
        boss.mArcherRangeS = ArchersFrom;
        boss.mArcherRangeE = ArchersTo;
        boss.mKamikazeRangeS = KamikazesFrom;
        boss.mKamikazeRangeE = KamikazesTo;
        boss.mBomberRangeS = BombersFrom;
        boss.mBomberRangeE = BombersTo;
    }

    void DrawPaths(FinalBossPaths& paths)
    {
        paths.mDefaultDistance = TailStep;
        paths.mTimeForTakingPos = TailStep;
        paths.mTailInDeathUpdate = DeathTailStep;
        paths.mVelocityRushAnticip = RushAnticipSpeed;
        paths.mVelocityDashReaction = RushAnticipSpeed;
        auto& p = paths.mPaths;
        p[FinalBossPaths::FrontBossPath] = Route(Entrance, EntranceSpeed);
        p[FinalBossPaths::FightStart] = Curve(OpeningPass, FightSpeed * 2.0f);
        p[FinalBossPaths::BeforeFireAttack] = Curve(BeforeFire, FightSpeed);
        p[FinalBossPaths::ChargingFireAttack] = Curve(Charging, HoverSpeed);
        p[FinalBossPaths::FireAttack] = Curve(FireSweep, SwoopSpeed);
        p[FinalBossPaths::AfterFireAttack] = Curve(AfterFire, FightSpeed);
        p[FinalBossPaths::BeforeEnemyCalling] = Curve(BeforeCall, FightSpeed * 0.6f);
        p[FinalBossPaths::EnemyCalling] = Curve(Calling, FightSpeed);
        p[FinalBossPaths::AfterEnemyCalling] = Curve(AfterCall, FightSpeed);
        p[FinalBossPaths::RushHull] = Route(HullPass, PassSpeed);
        p[FinalBossPaths::DeathPath] = Route({{0, 0, 0}, {-100, 0, 0}}, FightSpeed);
        p[FinalBossPaths::GoBack] = Route(GoBack, FightSpeed);
        p[FinalBossPaths::Idle1] = Curve(IdleSway, HoverSpeed);
        p[FinalBossPaths::Idle2] = Curve(IdleSway, HoverSpeed * 0.8f);
        p[FinalBossPaths::Idle3] = Curve(IdleSway, HoverSpeed * 1.2f);
        p[FinalBossPaths::BeforeRushShip] = Curve(BeforeRush, PassSpeed);
        p[FinalBossPaths::RushShipAnticip] = Route(RushWindUp, FightSpeed * 0.5f);
        p[FinalBossPaths::RushShip] = Route(Rush, RushSpeed);
        p[FinalBossPaths::BackToFightStart] = Curve(BackToStart, PassSpeed);
        p[FinalBossPaths::BackBossPath] = Curve(Return, ReturnSpeed);
        p[FinalBossPaths::DashReactionL] = Route(ReactionLeft, FightSpeed);
        p[FinalBossPaths::DashReactionR] = Route(ReactionRight, FightSpeed);
        p[FinalBossPaths::DashDestruction] = Route(Destruction, FightSpeed);
    }

    void HitBox(LevelDraft& level, GameObject* piece, bool head)
    {
        level.Add<FinalBossCollision>(piece).mHead = head;
    }
}

void AddBossScripts(LevelDraft& level, GameObject* head, GameObject* healthBar)
{
    TuneDirector(level.Add<FinalBoss>(head));
    DrawPaths(level.Add<FinalBossPaths>(head));
    head->GetComponent<Transform2D>()->mLocalTransform.mPosition = Entrance.front();
    level.Add<FrontBoss>(head);
    level.Add<BackBoss>(head);
    HitBox(level, head, true);

    GameObject* root = head->mParent;
    FinalBossReaction& reaction = level.Add<FinalBossReaction>(root);
    reaction.mReactionVel = ReactionSpeed;
    reaction.mReactionTime = ReactionDelay;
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

void AddBossFire(LevelDraft& level, GameObject* fire)
{
    level.Add<FinalBossFire>(fire);
}

void AddRushWarning(LevelDraft& level, GameObject* warning)
{
    level.Add<RushWarning>(warning);
}

void AddBossCamera(LevelDraft& level, GameObject* camera)
{
    FinalBossCamera& director = level.Add<FinalBossCamera>(camera);
    SetShot(director, FinalBossCamera::Ship, ShipShot);
    SetShot(director, FinalBossCamera::FightStart, FightStartShot);
    SetShot(director, FinalBossCamera::BeforeFireAttack, BeforeFireShot);
    SetShot(director, FinalBossCamera::FireAttack, FireShot);
    SetShot(director, FinalBossCamera::AfterFireAttack, AfterFireShot);
    SetShot(director, FinalBossCamera::RushHull, RushHullShot);
    SetShot(director, FinalBossCamera::GoBack, GoBackShot);
    SetShot(director, FinalBossCamera::BeforeRushShip, BeforeRushShot);
    SetShot(director, FinalBossCamera::RushShip, RushShot);
    SetShot(director, FinalBossCamera::BackToFightStart, BackToStartShot);
    SetShot(director, FinalBossCamera::FightRestart, RestartShot);
    SetShot(director, FinalBossCamera::Death, DeathShot);
}
