// The ship's stations: where each stands on the ship, its skeleton, the area Dezira stands
// in to use it, its broken, fire and repair particles, its blast, and every tuning value of
// the stations, once. Positions are in the ship's frame (its origin at the ship rig's
// ShipPosition): the upper deck's top at y 1.8, the hold's floor at y -7.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "game/ship/Balancing.h"
#include "game/ship/FixingLogic.h"
#include "game/ship/PlatformLogic.h"
#include "game/ship/Interactable.h"
#include "game/ship/Station.h"
#include "game/ship/StationCannonUp.h"
#include "game/ship/StationExplosion.h"
#include "game/ship/StationOutlineControl.h"
#include "game/ship/ShipDeath.h"
#include "game/ship/ShipSpeedControl.h"
#include "game/ship/StationDash.h"
#include "game/ship/StationEngine.h"
#include "game/ship/StationFlammer.h"
#include "game/ship/StationReload.h"
#include "game/ship/StationRudder.h"
#include "game/ship/StationWheel.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/OBBCollider.h"

namespace
{
    constexpr float UpperDeck = 1.8f;
    constexpr float HoldFloor = -7.0f;
    // The station skeletons are about 1.4 units wide at scale 1; Dezira is 2.4 tall.
    constexpr float StationScale = 1.6f;

    // ---- repair ----
    constexpr float RepairTime = 3.0f;           // seconds of holding interact

    // ---- cannon ----
    constexpr float CannonX = 8.0f;
    constexpr float ShootingSpeed = 26.0f;       // bullet speed, units per second
    constexpr int CannonDeviation = 4;           // a held shot strays up to 3 degrees either way
    constexpr float RecoilTime = 0.22f;          // seconds between two shots
    const glm::vec2 CannonLimits{55.0f, 10.0f};  // degrees above and below level
    constexpr float CannonShakeMagnitude = 0.8f;
    constexpr float CannonShakeTime = 0.15f;
    constexpr int CannonShakeType = 1;           // ramps down
    constexpr int AmmoStart = 10;
    constexpr float AimSpeed = 1.4f;             // radians per second
    constexpr float BulletRange = 1.1f;          // seconds of flight
    constexpr float OpDeviationTime = 0.6f;      // a press after this long a pause fires straight
    constexpr int CannonWeight = 3;

    // ---- reload ----
    constexpr float ReloadX = 5.4f;
    constexpr float ReloadTime = 0.25f;          // seconds per shot while interact is held
    constexpr bool AutoReload = true;
    constexpr float StartAutoReloadTime = 2.5f;  // the wait before the first automatic shot
    constexpr float AutoReloadTime = 1.0f;       // seconds per automatic shot
    constexpr int ReloadWeight = 1;

    // ---- engine ----
    const glm::vec2 EnginePlace{-3.0f, HoldFloor};
    constexpr float BrokenEngineSpeed = 2.0f;    // the ship's speed while the engine is broken
    constexpr int EngineWeight = 3;

    // ---- wheel and rudder ----
    constexpr float WheelX = -6.0f;
    constexpr float UpperLimit = 8.0f;           // the ship's highest and lowest world y: high enough
                                                 // that the hull clears the tallest rock
    constexpr float LowerLimit = 0.0f;
    const glm::vec2 RudderPlace{-9.5f, -2.7f};   // on the hold's shelf
    constexpr int RudderWeight = 2;

    // ---- dash ----
    const glm::vec2 DashPlace{3.0f, HoldFloor};
    constexpr float ChargeTime = 1.0f;           // the ship backs off this long
    constexpr float DashingTime = 2.0f;
    constexpr float DashCooldown = 6.0f;         // red, orange, yellow, then green again
    constexpr float DashShakeMagnitude = 1.2f;
    constexpr float DashAcceleration = 30.0f;    // speed gained per second while dashing
    constexpr float DashSpeedLimit = 20.0f;
    constexpr int DashWeight = 2;

    // ---- flamethrower ----
    const glm::vec2 FlammerPlace{9.6f, HoldFloor};   // at the bow, low
    constexpr float FlameSpeed = 14.0f;          // fire particles and flame colliders, units per second
    constexpr float FlameVolleyTime = 0.1f;      // a fan of three colliders this often
    constexpr float FlameFan = 0.15f;            // half-width of the fan, radians
    constexpr float FlameLengthVariation = 0.5f;
    constexpr float HeatUpTime = 1.5f;
    constexpr float FirstFlameTime = 1.5f, BigFlameTime = 3.0f, PreFinalFlameTime = 1.0f, LastFlameTime = 1.5f;
    constexpr float FlameCoolingTime = 4.0f;
    constexpr float FirstFlameLength = 5.0f, BigFlameLength = 9.0f, PreFinalFlameLength = 7.0f, LastFlameLength = 4.5f;
    // Shares of the fuel bar, all four together the whole bar.
    constexpr float FirstFlameFuel = 0.3f, BigFlameFuel = 0.5f, PreFinalFlameFuel = 0.1f, LastFlameFuel = 0.1f;
    constexpr float FirstFlameAnim = 1.0f, BigFlameAnim = 1.4f, PreFinalFlameAnim = 1.1f, LastFlameAnim = 0.8f;
    const Color BarrelCool(1.0f, 1.0f, 1.0f, 0.25f);
    const Color BarrelHot(1.0f, 0.45f, 0.12f, 1.0f);
    constexpr int FlammerWeight = 2;

    // ---- the hold's one-way ledge ----
    const glm::vec2 HoldLedgePlace{0.0f, -3.6f};
    const glm::vec2 HoldLedgeSize{4.0f, 0.4f};

    // ---- rocking and sinking ----
    constexpr float RockSpeed = 0.05f;           // radians per second at level
    constexpr float RockAmplitude = 0.02f;
    constexpr float RockDeceleration = 0.1f;     // so each swing turns at about 0.7 degrees
    constexpr float TimeToDeath = 4.0f;          // seconds the ship sinks
    constexpr float DeathShakeMagnitude = 2.5f;
    constexpr float DeathShakeTime = 1.2f;
    constexpr float DeathTintSpeed = 0.5f;       // the tint's ramp per second

    const char* const StationSounds[] = {"fix", "cannon_enter", "cannon_reload", "cannon_shoot_1", "out_of_ammo", "dash_start", "dash", "sfx_flamethrower_fire"};

    GameObject* Emitter(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at,
                        const char* image, const Color& start, const Color& end)
    {
        GameObject* emitter = level.Object(parent, name, at, {0.3f, 0.3f});
        ParticleSystem& particles = level.Particles(emitter, image, "Ship", false);
        particles.mZ = 0.3f;
        particles.mAmountOfParticles = 24;
        particles.mPeriodRange = {0.06f, 0.12f};
        particles.mLifeTimeRange = {0.6f, 1.1f};
        particles.mAngleRange = {1.2f, 1.95f};
        particles.mInitSpeedRange = {0.8f, 1.6f};
        particles.mFinalSpeedRange = {0.2f, 0.4f};
        particles.mInitScaleRange[0] = particles.mInitScaleRange[1] = glm::vec2(0.35f);
        particles.mFinalScaleRange[0] = particles.mFinalScaleRange[1] = glm::vec2(0.9f);
        particles.mKeepAspectRatio = true;
        particles.mInitColorRange[0] = particles.mInitColorRange[1] = start;
        particles.mFinalColorRange[0] = particles.mFinalColorRange[1] = end;
        return emitter;
    }

    // A station object: its skeleton in the "normal" skin, the area Dezira stands in (its own
    // trigger box, so the station's script hears her), its outline switch, its repair, its
    // broken and repair particles and the blast of its breaking.
    GameObject* AddStation(LevelDraft& level, GameObject* ship, const char* name, const char* skeleton,
                           glm::vec2 at, int outline, int slot, const char* animation = "idle")
    {
        GameObject* station = level.Object(ship, name, at, {StationScale, StationScale});
        level.Spine(station, skeleton, animation, "Ship", 2.0f, "normal");
        level.Box(station, "trigger", true, {1.1f, 1.4f}, {0.0f, 0.6f});
        level.Add<Interactable>(station).mStation = outline;
        level.Add<StationOutlineControl>(station).mStation = outline;
        FixingLogic& fixing = level.Add<FixingLogic>(station);
        fixing.mStationId = static_cast<uint8_t>(slot);
        fixing.mRepairTime = RepairTime;
        const Color smoke(0.25f, 0.23f, 0.22f, 0.8f), gone(0.6f, 0.6f, 0.6f, 0.0f);
        Emitter(level, station, "BrokenParticle1", {-0.3f, 0.8f}, "Assets/Sprites/Particles/Smoke.png", smoke, gone);
        Emitter(level, station, "BrokenParticle2", {0.3f, 0.9f}, "Assets/Sprites/Particles/Smoke.png", smoke, gone);
        Emitter(level, station, "fixingParticles", {0.0f, 0.7f}, "Assets/Sprites/Particles/Spark.png",
                Color(1.0f, 0.9f, 0.5f, 1.0f), Color(1.0f, 0.5f, 0.1f, 0.0f));
        GameObject* blast = level.Object(station, "StationExplosion", {0.0f, 0.6f});
        level.Spine(blast, "Explosionred", "", "Ship", 0.5f).mVisible = false;
        level.Circle(blast, "trigger", true).mActive = false;
        level.Add<StationExplosion>(blast).mExplosionTime = 0.4f;
        return station;
    }

    void AddCannon(LevelDraft& level, GameObject* ship)
    {
        GameObject* station = AddStation(level, ship, "SCannonUp", "StationCannon", {CannonX, UpperDeck},
                                         Station::OutlineCannon, Station::CannonUp);
        StationCannonUp& cannon = level.Add<StationCannonUp>(station);
        cannon.mShootingSpeed = ShootingSpeed;
        cannon.mDeviationRange = CannonDeviation;
        cannon.mRecoilTime = RecoilTime;
        cannon.mRotationLimit = CannonLimits;
        cannon.mShakeMagnitude = CannonShakeMagnitude;
        cannon.mShakeTime = CannonShakeTime;
        cannon.mShakeType = CannonShakeType;
        cannon.mAmmoStart = AmmoStart;
        cannon.mRotationSpeed = AimSpeed;
        cannon.mBulletRange = BulletRange;
        cannon.mOpDeviationTime = OpDeviationTime;
        cannon.mWeight = CannonWeight;
        GameObject* blank = level.Object(station, "blankShot", {1.3f, 0.35f}, {0.3f, 0.3f});
        ParticleSystem& puff = level.Particles(blank, "Assets/Sprites/Particles/Smoke.png", "Ship", false);
        puff.mInfinite = false;
        puff.mAmountOfParticles = 8;
        puff.totalCount = 8;
        puff.mLifeTimeRange = {0.3f, 0.5f};
        puff.mAngleRange = {-0.4f, 0.4f};
        puff.mInitSpeedRange = {1.5f, 2.5f};
        puff.mFinalSpeedRange = {0.2f, 0.4f};
        puff.mInitScaleRange[0] = puff.mInitScaleRange[1] = glm::vec2(0.3f);
        puff.mFinalScaleRange[0] = puff.mFinalScaleRange[1] = glm::vec2(0.8f);
        puff.mKeepAspectRatio = true;
        level.UseArchetype("Bullet");
    }

    void AddReload(LevelDraft& level, GameObject* ship)
    {
        GameObject* station = AddStation(level, ship, "SReload", "StationReload", {ReloadX, UpperDeck},
                                         Station::OutlineReload, Station::Reload, "Reload");
        StationReload& reload = level.Add<StationReload>(station);
        reload.mReloadTime = ReloadTime;
        reload.mAutoReload = AutoReload;
        reload.mStartAutoReloadTime = StartAutoReloadTime;
        reload.mAutoReloadTime = AutoReloadTime;
        reload.mWeight = ReloadWeight;
    }

    void AddEngine(LevelDraft& level, GameObject* ship)
    {
        GameObject* station = AddStation(level, ship, "SEngine", "StationEngine", EnginePlace, Station::OutlineEngine,
                                         Station::Engine);
        StationEngine& engine = level.Add<StationEngine>(station);
        engine.mShipVelWhenBroken = BrokenEngineSpeed;
        engine.mWeight = EngineWeight;
        level.Object(station, "target", {0.9f, 0.4f});
        const Color flame(1.0f, 0.6f, 0.15f, 0.95f), ember(0.7f, 0.1f, 0.05f, 0.0f);
        Emitter(level, station, "FireParticle", {0.0f, 1.2f}, "Assets/Sprites/Particles/Spark.png", flame, ember);
    }

    void AddSteering(LevelDraft& level, GameObject* ship)
    {
        GameObject* wheelObject = AddStation(level, ship, "SWheel", "StationWheel", {WheelX, UpperDeck},
                                             Station::OutlineWheel, Station::Rudder);
        StationWheel& wheel = level.Add<StationWheel>(wheelObject);
        wheel.mUpperLimit = UpperLimit;
        wheel.mLowerLimit = LowerLimit;
        GameObject* rudderObject = AddStation(level, ship, "SRudder", "StationRudder", RudderPlace,
                                              Station::OutlineRudder, Station::Rudder);
        level.Add<StationRudder>(rudderObject).mWeight = RudderWeight;
    }

    void AddDash(LevelDraft& level, GameObject* ship)
    {
        GameObject* station = AddStation(level, ship, "SDash", "StationDash", DashPlace, Station::OutlineDash,
                                         Station::Dash, "Green");
        StationDash& dash = level.Add<StationDash>(station);
        dash.mChargeTime = ChargeTime;
        dash.mDashingTime = DashingTime;
        dash.mRecoilTime = DashCooldown;
        dash.mShakeMagnitude = DashShakeMagnitude;
        dash.mDashAcceleration = DashAcceleration;
        dash.mDashSpeedLimit = DashSpeedLimit;
        dash.mWeight = DashWeight;
        // Streaks of wind along the hull while the ship dashes.
        GameObject* effect = level.Object(ship, "DashEffect");
        const Color streak(1.0f, 1.0f, 1.0f, 0.7f), gone(1.0f, 1.0f, 1.0f, 0.0f);
        const glm::vec2 streaks[] = {{13.0f, 4.0f}, {13.5f, -2.0f}, {13.0f, -7.5f}};
        for (int i = 0; i < 3; ++i)
        {
            GameObject* emitter = Emitter(level, effect, "DashStreak" + std::to_string(i + 1), streaks[i],
                                          "Assets/Sprites/WhiteRect.png", streak, gone);
            ParticleSystem& particles = *emitter->GetComponent<ParticleSystem>();
            particles.mAngleRange = {3.10f, 3.18f};
            particles.mInitSpeedRange = {18.0f, 24.0f};
            particles.mFinalSpeedRange = {14.0f, 18.0f};
            particles.mLifeTimeRange = {0.5f, 0.8f};
            particles.mKeepAspectRatio = false;
            particles.mInitScaleRange[0] = particles.mInitScaleRange[1] = glm::vec2(1.6f, 0.08f);
            particles.mFinalScaleRange[0] = particles.mFinalScaleRange[1] = glm::vec2(2.4f, 0.05f);
        }
    }

    void AddFlamethrower(LevelDraft& level, GameObject* ship)
    {
        GameObject* station = AddStation(level, ship, "SCannonDown", "StationFlamethrower", FlammerPlace,
                                         Station::OutlineFlammer, Station::Flammer);
        StationFlammer& flammer = level.Add<StationFlammer>(station);
        flammer.mFlameSpeed = FlameSpeed;
        flammer.mRecoilTime = FlameVolleyTime;
        flammer.mAngle = FlameFan;
        flammer.mFireLenVar = FlameLengthVariation;
        flammer.mHeatUpTime = HeatUpTime;
        flammer.mFirstFlameTime = FirstFlameTime;
        flammer.mBigFlameTime = BigFlameTime;
        flammer.mPreFinalFlameTime = PreFinalFlameTime;
        flammer.mLastFlameTime = LastFlameTime;
        flammer.mCoolingTime = FlameCoolingTime;
        flammer.mFirstFlameLen = FirstFlameLength;
        flammer.mBigFlameLen = BigFlameLength;
        flammer.mPreFinalFlameLen = PreFinalFlameLength;
        flammer.mLastFlameLen = LastFlameLength;
        flammer.mFirstFlameConsumption = FirstFlameFuel;
        flammer.mBigFlameConsumption = BigFlameFuel;
        flammer.mPreFinalFlameConsumption = PreFinalFlameFuel;
        flammer.mLastFlameConsumption = LastFlameFuel;
        flammer.mFirstFlameAnimSpeed = FirstFlameAnim;
        flammer.mBigFlameAnimSpeed = BigFlameAnim;
        flammer.mPreFinalFlameAnimSpeed = PreFinalFlameAnim;
        flammer.mLastFlameAnimSpeed = LastFlameAnim;
        flammer.mCoolColor = BarrelCool;
        flammer.mHotColor = BarrelHot;
        flammer.mSpineObjName = "Barrel";
        flammer.mBoneName = "nozzle";
        flammer.mWeight = FlammerWeight;

        GameObject* heat = level.Object(station, "HeatEffect", {0.45f, 0.35f});
        level.Spine(heat, "FlameHeat", "static", "Ship", 1.4f).mColor = BarrelCool;
        GameObject* barrel = level.Object(station, "Barrel", {0.35f, 0.35f});
        level.Spine(barrel, "FlameBarrel", "static", "Ship", 1.5f);
        GameObject* exhaust = level.Object(station, "Auspoa", {-0.3f, 1.1f});
        level.Spine(exhaust, "Auspoa", "idle", "Ship", 1.3f);
        const Color flame(1.0f, 0.75f, 0.25f, 1.0f), ember(0.9f, 0.15f, 0.05f, 0.0f);
        GameObject* fire = Emitter(level, station, "Fire", {0.9f, 0.3f}, "Assets/Sprites/Particles/Spark.png", flame,
                                   ember);
        ParticleSystem& burn = *fire->GetComponent<ParticleSystem>();
        burn.mAmountOfParticles = 120;
        burn.mPeriodRange = {0.005f, 0.015f};
        burn.mInitScaleRange[0] = burn.mInitScaleRange[1] = glm::vec2(0.4f);
        burn.mFinalScaleRange[0] = burn.mFinalScaleRange[1] = glm::vec2(1.6f);
        const Color smoke(0.55f, 0.55f, 0.55f, 0.6f), gone(0.8f, 0.8f, 0.8f, 0.0f);
        Emitter(level, station, "CoolingSmoke", {0.4f, 0.8f}, "Assets/Sprites/Particles/Smoke.png", smoke, gone);
        GameObject* fuel = level.Object(station, "FuelBar", {0.0f, 1.3f}, {0.7f, 0.12f});
        level.Sprite(fuel, "Assets/Sprites/HUD/FuelBarFill.png", "Ship", 0.4f, Color(1.0f, 0.6f, 0.1f));
        level.Object(station, "target", {0.9f, 0.4f});
        level.UseArchetype("FlameCol");
    }

    // A one-way ledge across the hold, between the stations on its floor: Dezira jumps up
    // through it and drops back down through it holding down.
    void AddHoldLedge(LevelDraft& level, GameObject* ship)
    {
        GameObject* ledge = level.Object(ship, "HoldLedge", HoldLedgePlace, HoldLedgeSize);
        level.Sprite(ledge, "Assets/Sprites/WhiteRect.png", "Ship", 3.0f, Color(0.72f, 0.53f, 0.33f));
        level.OrientedBox(ledge, "platform");
        level.Tag(ledge, "Platform");
        level.Add<PlatformLogic>(ledge);
    }

    // The hull's colliders that rocks and enemies hit: four along the hull's lower part and,
    // ahead of the bow, the prow that breaks rocks while the ship dashes.
    void AddHullColliders(LevelDraft& level, GameObject* ship)
    {
        const glm::vec2 parts[5][2] = {{{-9.0f, -4.5f}, {6.5f, 3.5f}}, {{-2.5f, -4.5f}, {6.5f, 3.5f}},
                                       {{4.0f, -4.5f}, {6.5f, 3.5f}},  {{10.5f, -4.5f}, {5.0f, 3.5f}},
                                       {{14.0f, -2.0f}, {2.0f, 8.0f}}};
        for (int i = 0; i < 5; ++i)
        {
            GameObject* hull = level.Object(ship, "Collider" + std::to_string(i + 1), parts[i][0], parts[i][1]);
            level.Box(hull, "hull", true);
            level.Tag(hull, "Hull");
        }
    }

    void AddShipMotion(LevelDraft& level, GameObject* ship)
    {
        level.Add<ShipSpeedControl>(ship);
        Balancing& rocking = level.Add<Balancing>(ship);
        rocking.mRotationVel = RockSpeed;
        rocking.mAmplitude = RockAmplitude;
        rocking.mAcceleration = RockDeceleration;
        ShipDeath& death = level.Add<ShipDeath>(ship);
        death.mTimeToDeath = TimeToDeath;
        death.mShakeMagnitude = DeathShakeMagnitude;
        death.mShakeTime = DeathShakeTime;
        death.mVelocityLayer = DeathTintSpeed;
        death.mActive = false;
    }
}

void AddStations(LevelDraft& level, GameObject* ship)
{
    AddShipMotion(level, ship);
    AddHullColliders(level, ship);
    AddHoldLedge(level, ship);
    AddCannon(level, ship);
    AddReload(level, ship);
    AddEngine(level, ship);
    AddSteering(level, ship);
    AddDash(level, ship);
    AddFlamethrower(level, ship);
    for (const char* sound : StationSounds)
        level.UseSound(sound);
}
