// The ship's stations: where each stands on the ship, its skeleton, the area Dezira stands
// in to use it, its broken, fire and repair particles, its blast, and every tuning value of
// the stations, once. Positions are in the ship's frame (its origin at the ship rig's
// ShipPosition): the upper deck's top at y 1.8, the hold's floor at y -7.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "game/ship/FixingLogic.h"
#include "game/ship/Interactable.h"
#include "game/ship/Station.h"
#include "game/ship/StationCannonUp.h"
#include "game/ship/StationExplosion.h"
#include "game/ship/StationOutlineControl.h"
#include "game/ship/StationReload.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"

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

    const char* const StationSounds[] = {"fix", "cannon_enter", "cannon_reload", "cannon_shoot_1", "out_of_ammo"};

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
}

void AddStations(LevelDraft& level, GameObject* ship)
{
    AddCannon(level, ship);
    AddReload(level, ship);
    for (const char* sound : StationSounds)
        level.UseSound(sound);
}
