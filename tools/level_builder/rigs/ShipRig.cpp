// The ship rig: the steam boat "Ship" with its decks and hold, and Dezira ("Player") with
// her jetpack, her attack and the ship controller she carries. Every tuning value of the
// player and the ship lives here, once.
//
// Layout (world units, the ship's origin at ShipPosition): the gameplay scripts fix the
// hold as x -8 to 12 and the ship's y - 8 to its y (the camera's "inside" box), the wheel
// at x -6 and the cannon at x 8 on the upper deck, where Dezira stands 3 above the ship's
// origin. So the hold floor lies 7 below the origin, the upper deck 1.8 above it. At the
// bow the deck stops short of the stem: an opening to drop into the hold and to fly out.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "game/levels/SpawningLogic.h"
#include "game/levels/WoodParticles.h"
#include "game/ship/JetPack.h"
#include "game/ship/PlayerAttack.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/Shadow.h"
#include "game/ship/Sonar.h"
#include "game/ship/StationInterface.h"
#include "graphics/GraphicSys.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

namespace
{
    const glm::vec2 ShipPosition{0.0f, 2.0f};

    // ---- the ship ----
    constexpr float ShipNormalSpeed = 5.0f;     // units per second the world scrolls by
    constexpr float BleedMagnifier = 0.25f;     // life lost per second while the engine is broken

    // ---- Dezira ----
    constexpr float DeziraSize = 2.4f;          // the sprite's cell, world units (she is about 2 tall)
    const glm::vec2 DeziraCollider{0.36f, 0.78f};   // of her cell: her body, feet on the cell's bottom margin
    const glm::vec2 DeziraColliderOffset{0.0f, -0.05f};
    constexpr float RunSpeed = 7.0f;            // run and air speed
    constexpr float JumpVelocity = 12.0f;       // added upwards when a jump starts
    constexpr float Gravity = -40.0f;
    constexpr float RespawnBelow = 12.0f;       // this far below the ship (in the sea) for 3 s: back on board
    constexpr float StunTime = 1.5f;
    constexpr float InvincibleTime = 2.0f;
    constexpr float JetThrust = 60.0f;          // upward acceleration while jump is held in flight
    constexpr float JetSpeedLimit = 7.0f;       // thrust adds nothing above this rising speed
    constexpr float JetFuel = 1.5f;             // seconds of thrust per landing
    constexpr float AttackTime = 0.3f;          // wind-up plus hit: the swing animation's length
    constexpr float AttackRecoil = 0.25f;
    constexpr float AttackLunge = 9.0f;         // her speed during the hit phase
    constexpr float AttackShakeTime = 0.2f;
    constexpr float AttackShakeMagnitude = 1.5f;

    const char* const DeziraSheet = "Assets/Sprites/Dezira/Dezira.png";
    const char* const DeziraSheetMeta = "Assets/Sprites/Dezira/meta_Dezira.json";
    const char* const DeziraAnimations[] = {"a_dezira_idle",  "DeziraRun",        "a_dezira_repairing",
                                            "a_dezira_fly",   "a_dezira_landing", "a_dezira_attack",
                                            "a_dezira_jump_attack", "a_dezira_death", "a_dezira_pose"};
    const char* const DeziraSounds[] = {"player_attack", "sfx_dezira_dead", "PopConfetti", "sfx_kamikaze_explosion"};

    // ---- the sonar ----
    const glm::vec2 SonarPlace{0.7f, 2.5f};     // on the upper deck, in the ship's frame
    constexpr float SonarSize = 1.4f;
    // Its sensor, from the sonar (world units): a box over the sea ahead of the bow, from about 12 to
    // 36 units ahead, so a rock is announced some seconds before it arrives.
    const glm::vec2 SensorOffset{23.0f, -5.5f};
    const glm::vec2 SensorSize{24.0f, 14.0f};
    constexpr float SonarRunDistance = 3.0f;    // how far left of the sonar the deck-hand runs
    constexpr float SonarRunSpeed = 2.5f;
    // The deck-hand's place is the sonar's origin (he runs back to it); the device stands
    // beside him.
    const glm::vec2 DeckHandPlace{0.0f, -0.02f};
    const glm::vec2 DeviceOffset{0.75f, 0.0f};
    constexpr float DeckHandSize = 0.95f;
    constexpr float DeckHandGravity = -9.0f;

    // ---- wind along the ship (the dash blows it harder) ----
    const glm::vec2 WindPlaces[2] = {{15.0f, 5.0f}, {15.0f, -2.5f}};

    // ---- wood splinters of a hull hit: three sets along the hull's lower part ----
    const glm::vec2 SplinterSets[3] = {{-6.0f, -4.0f}, {1.0f, -4.5f}, {8.0f, -4.0f}};
    constexpr float SplinterTime = 0.25f;       // seconds each set sprays

    // ---- Dezira's shadow ----
    const glm::vec2 ShadowSize{0.3f, 0.08f};    // of her cell
    constexpr float ShadowAlpha = 0.5f;

    const char* const Rect = "Assets/Sprites/WhiteRect.png";
    const Color Planks(0.72f, 0.53f, 0.33f);
    const Color Timber(0.50f, 0.32f, 0.19f);

    // A shape of the ship drawn with a plain tinted rectangle, its centre and size
    // in the ship's frame.
    GameObject* Shape(LevelDraft& level, GameObject* ship, const std::string& name, glm::vec2 centre, glm::vec2 size,
                      const Color& tint, float z, float degrees = 0.0f, const char* image = Rect)
    {
        GameObject* shape = level.Object(ship, name, centre, size, degrees);
        level.Sprite(shape, image, "Ship", z, tint);
        return shape;
    }

    // A solid piece of the ship: the object's scale is its box, as the landing test reads it.
    GameObject* Solid(LevelDraft& level, GameObject* ship, const std::string& name, glm::vec2 centre, glm::vec2 size,
                      const Color& tint, bool platform)
    {
        GameObject* solid = Shape(level, ship, name, centre, size, tint, 3.0f);
        level.Box(solid, "platform");
        if (platform)
            level.Tag(solid, "Platform");
        return solid;
    }

    // How one of the ship's emitters sprays: its ranges and looks, one record per kind.
    struct Spray
    {
        int amount;
        glm::vec2 period, life, angle, initSpeed, finalSpeed;
        glm::vec2 initScale, finalScale;
        Color start, end;
        bool keepAspect = true;
    };

    ParticleSystem& Apply(ParticleSystem& particles, const Spray& spray)
    {
        particles.mAmountOfParticles = spray.amount;
        particles.mPeriodRange = spray.period;
        particles.mLifeTimeRange = spray.life;
        particles.mAngleRange = spray.angle;
        particles.mInitSpeedRange = spray.initSpeed;
        particles.mFinalSpeedRange = spray.finalSpeed;
        particles.mInitScaleRange[0] = particles.mInitScaleRange[1] = spray.initScale;
        particles.mFinalScaleRange[0] = particles.mFinalScaleRange[1] = spray.finalScale;
        particles.mKeepAspectRatio = spray.keepAspect;
        particles.mInitColorRange[0] = particles.mInitColorRange[1] = spray.start;
        particles.mFinalColorRange[0] = particles.mFinalColorRange[1] = spray.end;
        return particles;
    }

    // An emitter of a plain built-in image on the ship's layer.
    ParticleSystem& ShipEmitter(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at,
                                const char* image, float z, bool emitting, const Spray& spray)
    {
        ParticleSystem& particles = level.Add<ParticleSystem>(level.Object(parent, name, at));
        particles.mActive = emitting;
        particles.mRenderLayer = "Ship";
        particles.mZ = z;
        particles.mTextureName = image;
        return Apply(particles, spray);
    }

    // A soft plume rising from a point of the ship: the funnel's smoke, the fire and the
    // smoke of a damaged hull (switched on by the damage look).
    void Plume(LevelDraft& level, GameObject* ship, const std::string& name, glm::vec2 at, const Color& start,
               const Color& end, bool emitting, float size)
    {
        const Spray plume{40, {0.08f, 0.14f}, {1.4f, 2.2f}, {1.35f, 1.85f}, {1.2f, 2.0f}, {0.3f, 0.6f},
                          glm::vec2(0.5f * size), glm::vec2(1.8f * size), start, end};
        ShipEmitter(level, ship, name, at, "Assets\\Sprites\\WhiteCircle.png", 7.6f, emitting, plume);
    }

    void AddPlumes(LevelDraft& level, GameObject* ship)
    {
        const Color smoke(0.45f, 0.43f, 0.42f, 0.75f), gone(0.70f, 0.70f, 0.72f, 0.0f);
        const Color flame(1.0f, 0.62f, 0.18f, 0.9f), ember(0.6f, 0.15f, 0.05f, 0.0f);
        Plume(level, ship, "SmokeParticle", {3.5f, 8.3f}, smoke, gone, true, 1.0f);
        Plume(level, ship, "FireParticle", {3.5f, 8.0f}, flame, ember, false, 0.6f);
        const glm::vec2 breaches[6] = {{-9.0f, 0.5f}, {-4.0f, -4.0f}, {0.5f, 1.0f}, {5.0f, -2.5f}, {9.0f, 0.8f}, {11.0f, -5.0f}};
        for (int i = 0; i < 6; ++i)
            Plume(level, ship, i == 0 ? std::string("ShipBrokenParticle") : "ShipBrokenParticle" + std::to_string(i),
                  breaches[i], Color(0.22f, 0.2f, 0.2f, 0.8f), gone, false, 0.8f);
    }

    void AddHull(LevelDraft& level, GameObject* ship)
    {
        // Where Dezira stands: the upper deck, the hold's floor and a shelf, and the end
        // walls of the hold. The floor reaches the walls: an end of it short of a wall reads
        // as a wall at her feet, and with the real wall beside her she counts as crushed.
        Solid(level, ship, "UpperDeck", {-1.0f, 1.5f}, {22.0f, 0.6f}, Planks, true);
        Solid(level, ship, "HoldFloor", {0.0f, -7.3f}, {24.0f, 0.6f}, Planks, true);
        Solid(level, ship, "HoldShelf", {-8.75f, -2.9f}, {5.5f, 0.4f}, Planks, true);
        Solid(level, ship, "SternWall", {-12.25f, -2.85f}, {0.5f, 9.3f}, Timber, false);
        Solid(level, ship, "BowWall", {12.25f, -2.85f}, {0.5f, 9.3f}, Timber, false);
        AddShipLook(level, ship);

        // The hit flash: shown by the mines and rocks, hidden by the ship controller.
        GameObject* outline = Shape(level, ship, "Outline", {0.0f, -3.0f}, {25.0f, 13.0f},
                                    Color(1.0f, 0.3f, 0.2f, 0.35f), 2.0f);
        outline->GetComponent<SpriteComponent>()->mVisible = false;
    }

    // The sonar on the upper deck with its deck-hand ("Sprite") and the aura that glows
    // around him while a rock is ahead.
    void AddSonar(LevelDraft& level, GameObject* ship)
    {
        GameObject* sonar = level.Object(ship, "Sonar", SonarPlace, {SonarSize, SonarSize});
        SpriteComponent& device = level.Sprite(sonar, "Assets/Sprites/Ship/Sonar.png", "Ship", 2.2f);
        device.mOffsetActive = true;
        device.mOffset = glm::vec3(DeviceOffset, 0.0f);
        level.Box(sonar, "sensor", true, SensorSize / SonarSize, SensorOffset / SonarSize);
        Sonar& logic = level.Add<Sonar>(sonar);
        logic.mMovementDistance = SonarRunDistance;
        logic.mMovementSpeed = SonarRunSpeed;
        GameObject* aura = level.Object(sonar, "SonarAura", DeckHandPlace, {2.0f, 2.0f});
        level.Sprite(aura, "Assets/Sprites/Ship/SonarAura.png", "Ship", 2.15f, Color(1.0f, 0.3f, 0.25f, 0.0f));
        GameObject* figure = level.Object(sonar, "Sprite", DeckHandPlace, {DeckHandSize, DeckHandSize});
        level.UseTexture("Assets/Sprites/Ship/SonarFigure.png", "Assets/Sprites/Ship/meta_SonarFigure.json");
        level.SpriteRect(figure, "sonar_run_0", "Ship", 2.1f);
        level.UseAnimation("a_sonar_run");
        SpriteAnimation& run = level.Add<SpriteAnimation>(figure);
        run.mAnimationName = "a_sonar_run";
        run.mbAnimPingPong = false;
        run.mbAnimPlaying = false;
        RigidBody& body = level.Add<RigidBody>(figure);
        body.mHasGrav = true;
        body.mGravity = glm::vec3(0.0f, DeckHandGravity, 0.0f);
        body.mDrag = 1.0f;
        level.UseSound("sonar");
    }

    // Faint streaks of wind running back along the ship; the dash speeds them up.
    void AddWind(LevelDraft& level, GameObject* ship)
    {
        const Spray wind{30, {0.5f, 0.9f}, {1.2f, 1.6f}, {3.12f, 3.16f}, {2.5f, 3.5f}, {2.0f, 2.5f},
                         {1.2f, 0.04f}, {2.0f, 0.03f}, Color(1.0f, 1.0f, 1.0f, 0.35f), Color(1.0f, 1.0f, 1.0f, 0.0f),
                         false};
        for (int i = 0; i < 2; ++i)
            ShipEmitter(level, ship, "WindParticle" + std::to_string(i + 1), WindPlaces[i],
                        "Assets\\Sprites\\WhiteRect.png", 0.2f, true, wind);
    }

    const Spray Splinters{12, {0.02f, 0.05f}, {0.5f, 0.9f}, {0.4f, 2.7f}, {3.0f, 6.0f}, {0.5f, 1.0f},
                          glm::vec2(0.35f), glm::vec2(0.2f), Color(0.75f, 0.55f, 0.35f, 1.0f),
                          Color(0.6f, 0.42f, 0.25f, 0.0f)};

    // Splinters that spray from the hull when a rock hits it (one set per hit).
    void AddBrokenWood(LevelDraft& level, GameObject* ship)
    {
        GameObject* wood = level.Object(ship, "BrokenWood");
        level.Add<WoodParticles>(wood).mWoodTime = SplinterTime;
        for (int k = 0; k < 3; ++k)
        {
            const std::string set = "BrokenWood" + std::to_string(k + 1);
            GameObject* group = level.Object(wood, set, SplinterSets[k]);
            for (int j = 0; j < 5; ++j)
            {
                GameObject* object = level.Object(group, set + std::to_string(j + 1), {0.8f * (j - 2), 0.0f});
                ParticleSystem& splinters = level.Particles(object, "Assets/Sprites/Particles/Splinter.png", "Ship", false);
                splinters.mZ = 0.5f;
                Apply(splinters, Splinters);
            }
        }
    }

    void AddShadow(LevelDraft& level, GameObject* player)
    {
        GameObject* shadow = level.Object(player, "Shadow", {0.0f, -0.44f}, ShadowSize);
        level.Sprite(shadow, "Assets/Sprites/Dezira/Shadow.png", "Characters", 1.2f, Color(1.0f, 1.0f, 1.0f, ShadowAlpha));
        level.Add<Shadow>(player);
    }

    void AddDezira(LevelDraft& level)
    {
        const glm::vec2 start{ShipPosition.x - 3.0f, ShipPosition.y + 3.0f};
        GameObject* player = level.Object(nullptr, "Player", start, {DeziraSize, DeziraSize});

        level.UseTexture(DeziraSheet, DeziraSheetMeta);
        SpriteComponent& sprite = level.SpriteRect(player, "dezira_idle_0", "Characters", 1.0f);
        sprite.mFlip = false;
        SpriteAnimation& animation = level.Add<SpriteAnimation>(player);
        animation.mAnimationName = "a_dezira_idle";
        animation.mbAnimLoop = true;
        animation.mbAnimPingPong = false;
        animation.mbAnimPlaying = true;
        // The level's asset list is written with the animations it names, from the loaded ones.
        for (const char* name : DeziraAnimations)
        {
            if (GraphicSys::mAnimations.count(name) == 0)
                GraphicSys::LoadAnimation(std::string(DORVEL_SOURCE_DIR) + "/Assets/Animations/" + name + ".json");
            level.UseAnimation(name);
        }
        for (const char* sound : DeziraSounds)
            level.UseSound(sound);

        RigidBody& body = level.Add<RigidBody>(player);
        body.mIsStatic = false;
        body.mHasGrav = true;
        body.mGravity = glm::vec3(0.0f, Gravity, 0.0f);
        body.mDrag = 0.99f;
        level.Box(player, "player", false, DeziraCollider, DeziraColliderOffset);
        AddShadow(level, player);

        PlayerMovement& movement = level.Add<PlayerMovement>(player);
        movement.mMoveNormalSpeed = RunSpeed;
        movement.mMoveRockSpeed = RunSpeed;
        movement.mMoveAttackSpeed = RunSpeed;
        movement.mJumpVel = JumpVelocity;
        movement.mDownRespawn = RespawnBelow;
        movement.mStunTime = StunTime;
        movement.mInvincibleTime = InvincibleTime;

        StationInterface& ship = level.Add<StationInterface>(player);
        ship.mShipNormalSpeed = ShipNormalSpeed;
        ship.mBleedMagnifier = BleedMagnifier;

        JetPack& jetpack = level.Add<JetPack>(player);
        jetpack.mFlySpeed = JetThrust;
        jetpack.mFlySpeedLimit = JetSpeedLimit;
        jetpack.mFlyTime = JetFuel;

        GameObject* attack = level.Object(player, "Attack", {0.58f, 0.0f}, {0.6f, 0.5f});
        SpriteComponent& slash = level.Sprite(attack, "Assets/Sprites/Dezira/Slash.png", "Characters", 0.5f);
        slash.mFlip = false;
        slash.mVisible = false;
        level.Box(attack, "player", true);
        PlayerAttack& hit = level.Add<PlayerAttack>(attack);
        hit.mAttackTime = AttackTime;
        hit.mRecoilTime = AttackRecoil;
        hit.mDashSpeed = AttackLunge;
        hit.mShakeTime = AttackShakeTime;
        hit.mShakeMagnitude = AttackShakeMagnitude;
    }
}

GameObject* AddShipRig(LevelDraft& level)
{
    GameObject* ship = level.Object(nullptr, "Ship", ShipPosition);
    AddHull(level, ship);
    AddPlumes(level, ship);
    AddStations(level, ship);
    AddSonar(level, ship);
    AddWind(level, ship);
    AddBrokenWood(level, ship);
    AddShipWaypoints(level, ship);
    AddDezira(level);
    GameObject* spawner = level.Object(nullptr, "Spawner");
    level.Add<SpawningLogic>(spawner);
    return ship;
}
