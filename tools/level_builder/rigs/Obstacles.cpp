// What the ship meets at sea: rocks, mines on their balloons, power-ups and the enemy crew.
// Each is one call, so a level places them by position alone and their make-up stays the
// same everywhere.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "game/levels/WorldMovement.h"
#include "game/ship/DespawnLogic.h"
#include "game/ship/RockChildCollider.h"
#include "game/ship/RockLogic.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"

namespace
{
    struct RockLook
    {
        const char* image;
        glm::vec2 size;
        // The rock's own box (a share of its size, and where it sits), and a second box on
        // a child for a peak the first does not cover (size 0: none).
        glm::vec2 body{0.8f, 0.8f};
        glm::vec2 bodyOffset{0.0f, 0.0f};
        glm::vec2 peak{0.0f, 0.0f};
        glm::vec2 peakAt{0.0f, 0.0f};
    };
    // A rock's break: the shake and the ship damage of a hit.
    constexpr float RockShakeMagnitude = 2.0f;
    constexpr float RockShakeTime = 0.4f;
    constexpr int RockShakeType = 1;
    constexpr float RockDamage = 1.0f;
    constexpr int RockSplinters = 14;

    const RockLook Rocks[] = {
        {"Assets/Sprites/Props/Rock_Big.png", {2.6f, 2.0f}},
        {"Assets/Sprites/Props/Rock_Tall.png", {1.6f, 2.8f}, {0.8f, 0.55f}, {0.0f, -0.15f}, {0.45f, 0.3f}, {-0.05f, 0.27f}},
        {"Assets/Sprites/Props/Rock_Small.png", {1.4f, 1.0f}},
    };
}

void TuneChips(ParticleSystem& chips, const Color& colour, const Color& faded, int count)
{
    chips.mInfinite = false;
    chips.mAmountOfParticles = count;
    chips.mLifeTimeRange = {0.6f, 1.2f};
    chips.mAngleRange = {0.3f, 2.8f};
    chips.mInitSpeedRange = {4.0f, 8.0f};
    chips.mFinalSpeedRange = {0.5f, 1.5f};
    chips.mInitScaleRange[0] = chips.mInitScaleRange[1] = glm::vec2(0.25f);
    chips.mFinalScaleRange[0] = chips.mFinalScaleRange[1] = glm::vec2(0.15f);
    chips.mKeepAspectRatio = true;
    chips.mInitColorRange[0] = chips.mInitColorRange[1] = colour;
    chips.mFinalColorRange[0] = chips.mFinalColorRange[1] = faded;
}

void RideWithWorld(LevelDraft& level, GameObject* object)
{
    level.Add<WorldMovement>(object).mSpeed = 1.0f;
    level.Add<DespawnLogic>(object);
}

GameObject* AddRock(LevelDraft& level, GameObject* parent, const std::string& name, float x, int kind)
{
    const RockLook& look = Rocks[kind % 3];
    const glm::vec2 size = look.size * PropScale;
    GameObject* rock = level.Object(parent, name, {x, SeaSurfaceY() + size.y * 0.3f}, size);
    RideWithWorld(level, rock);
    level.Sprite(rock, look.image, "Landmarks", 1.0f);
    level.Tag(rock, "Rock");
    OBBCollider& body = level.OrientedBox(rock, "enemy");
    body.mSizeMultiplier = look.body;
    body.mOffset = look.bodyOffset;
    if (look.peak.x > 0.0f)
    {
        GameObject* peak = level.Object(rock, name + "Peak", look.peakAt, look.peak);
        level.OrientedBox(peak, "enemy");
        level.Add<RockChildCollider>(peak);
    }
    level.Add<RigidBody>(rock);
    RockLogic& logic = level.Add<RockLogic>(rock);
    logic.mShakeMagnitude = RockShakeMagnitude;
    logic.mShakeTime = RockShakeTime;
    logic.mShakeType = RockShakeType;
    logic.mDamage = RockDamage;
    // The stone chips that burst when it breaks.
    ParticleSystem& chips = level.Particles(rock, "Assets/Sprites/Particles/Splinter.png", "Landmarks", false);
    TuneChips(chips, Color(0.55f, 0.5f, 0.45f, 1.0f), Color(0.45f, 0.4f, 0.35f, 0.0f), RockSplinters);
    level.UseSound("rock_explosion");
    return rock;
}

GameObject* AddMine(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at)
{
    GameObject* mine = level.Object(parent, name, at, {PropScale, PropScale});
    RideWithWorld(level, mine);
    level.Spine(mine, "Mine", "idle", "Landmarks", 0.8f);
    level.Add<RigidBody>(mine);
    level.Circle(mine, "mine");
    // The balloons first, the blast last, as the mine's script expects.
    GameObject* balloon = level.Object(mine, "MineBalloon", {0.0f, 0.5f});
    level.Spine(balloon, "MineBalloon", "idle", "Landmarks", 0.9f);
    level.Box(balloon, "enemy", true, {0.6f, 0.8f}, {0.0f, 1.0f});
    GameObject* blast = level.Object(mine, "MineExplosion", {0.0f, 0.0f}, {3.0f, 3.0f});
    level.Circle(blast, "bullet", true).mActive = false;
    AddMineScripts(level, parent, mine, balloon, blast);
    return mine;
}

GameObject* AddPowerUp(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at)
{
    GameObject* power = level.Object(parent, name, at, {PropScale, PropScale});
    RideWithWorld(level, power);
    level.Spine(power, "PowerUp", "idle", "Landmarks", 0.7f);
    level.Box(power, "trigger", true);
    return power;
}

GameObject* AddEnemy(LevelDraft& level, GameObject* parent, const std::string& name, const std::string& skeleton,
                     const std::string& animation, glm::vec2 at)
{
    GameObject* enemy = level.Object(parent, name, at, {PropScale, PropScale});
    RideWithWorld(level, enemy);
    SpineAnimation& look = level.Spine(enemy, skeleton, animation, "Characters", 1.0f);
    // The crew faces the ship, which comes from the left.
    look.mFlip = true;
    level.Tag(enemy, "Enemy");
    level.Add<RigidBody>(enemy);
    level.Box(enemy, "enemy", false, {0.8f, 1.4f}, {0.0f, 0.7f});
    return enemy;
}
