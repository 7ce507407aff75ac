// The enemy crew's side of the rigs: the ship's waypoints the ground enemies walk, and the
// enemies' scripts with their tuning. Every tuning value of the enemies lives here, once.
//
// Waypoints (ship frame, see ShipRig.cpp and StationsRig.cpp): the upper deck's top is 1.8
// above the ship's origin and runs to x 10, where the bow's opening leads down into the hold,
// whose floor's top is 7 below the origin; the rudder stands on the hold's shelf at the
// stern. Upper routes ("pUp") board over the bow or the stern onto the upper deck and reach
// the hold's engine through the opening; middle routes ("pMid") board at the bow for the
// reload station; lower routes ("pDown") climb in at the stern for the rudder and the dash.
// "pCentral" stands in the middle of the hold. A walking node's box stands on its floor: an
// enemy aims its feet at the box's foot.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "core/Manager.h"
#include "game/enemies/Archer.h"
#include "game/enemies/Bomb.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/BomberDefend.h"
#include "game/enemies/EnemyAction.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyPaths.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/Grunt.h"
#include "game/enemies/Kamikaze.h"
#include "game/enemies/Mine.h"
#include "game/enemies/MineBalloons.h"
#include "game/enemies/MineExplosion.h"
#include "graphics/ParticleSystem.h"
#include "physics/CircleCollider.h"

namespace
{
    constexpr float UpperDeck = 1.8f;
    constexpr float HoldFloor = -7.0f;
    constexpr float NodeSize = 0.6f;

    struct Waypoint
    {
        const char* name;
        float x, y; // the foot of the node's box
    };
    constexpr float Shelf = -2.7f;
    constexpr float Opening = -4.0f; // inside the bow's opening, between the decks
    const Waypoint Waypoints[] = {
        {"pUp-R1", 14.5f, 6.0f},       {"pUp-L1", -14.5f, 7.0f},       {"pMid-U1", 15.0f, 4.0f},
        {"pMid-D1", 15.0f, -3.0f},     {"pDown-1", -15.0f, -4.0f},     {"pUp-R2", 9.2f, UpperDeck},
        {"pUp-R3", 9.8f, UpperDeck},   {"pUp-L2", -11.0f, UpperDeck},  {"pUp-4", 10.6f, 0.5f},
        {"pUp-5", 11.0f, Opening},     {"pUp-6", 8.5f, HoldFloor},     {"pMid-U2", 9.4f, UpperDeck},
        {"pMid-D2", 9.4f, UpperDeck},  {"pMid-3", 9.8f, UpperDeck},    {"pMid-4", 11.0f, Opening + 0.5f},
        {"pMid-5", 8.0f, HoldFloor},   {"pDown-2", -10.5f, Shelf},     {"pDown-3", -5.5f, HoldFloor},
        {"pCentral", 0.5f, HoldFloor},
    };

    // ---- grunt ----
    constexpr float GruntSpeedOffShip = 4.0f;  // flying in, units per second
    constexpr float GruntSpeedOnShip = 2.5f;   // walking the decks
    constexpr float GruntChasingSpeed = 3.5f;
    constexpr float GruntSlowSpeed = 1.5f;
    constexpr float GruntActiveRange = 30.0f;  // entry points nearer than this start its approach
    constexpr float GruntHitTime = 1.5f;       // seconds between two blows at a station
    constexpr float GruntHitDamage = 0.5f;     // ship life per blow
    constexpr float GruntDetectionRange = 5.0f; // how near Dezira must stand on its deck to be chased
    constexpr float GruntPushTime = 0.4f;      // seconds between two crumbs of its way back

    // ---- bomber ----
    constexpr float BomberSpeedOffShip = 3.5f;
    constexpr float BomberSpeedOnShip = 2.0f;
    constexpr float BomberChasingSpeed = 3.0f;
    constexpr float BomberSlowSpeed = 1.2f;
    constexpr float BomberActiveRange = 30.0f;
    constexpr float BomberDetectionRange = 4.0f;
    constexpr float BomberDropTime = 1.5f;     // seconds on the station's spot before the bomb falls
    constexpr float BomberTurnAroundTime = 1.2f; // seconds of pacing before it turns back to its station
    constexpr float BomberBombMaxDist = 5.0f;  // how far it follows Dezira from its bomb

    // ---- kamikaze ----
    constexpr float KamikazeActiveRange = 28.0f;   // ship distance that wakes it
    constexpr float KamikazeToIdleVel = 3.0f;      // how fast its approach speeds up
    constexpr float KamikazeWobble = 2.5f;         // sway of the approach, radians per second
    constexpr float KamikazeAttackVelocity = 14.0f; // the charge
    constexpr float KamikazeReactionVelocity = 3.0f;
    constexpr float KamikazeReactionTime = 1.0f;
    const glm::vec3 KamikazeFromShip(9.0f, 3.5f, 0.0f); // its hovering spot beside the ship
    constexpr float KamikazeCircle = 1.6f;         // radius of its idle circling
    constexpr float KamikazeCircleTime = 1.2f;     // seconds per half circle

    // ---- archer ----
    constexpr float ArcherActiveRange = 30.0f;
    constexpr float ArcherToIdleVel = 3.0f;
    constexpr float ArcherWobble = 2.0f;
    constexpr float ArcherBulletSpeed = 14.0f;
    constexpr float ArcherAttackAngle = 0.03f;     // lift per unit of distance, radians
    constexpr float ArcherIdleTime = 3.0f;
    constexpr float ArcherIdleVel = 3.0f;
    constexpr float ArcherDeceleratingVel = 2.0f;
    constexpr float ArcherReactionVelocity = 3.0f;
    constexpr float ArcherReactionTime = 1.5f;
    const glm::vec3 ArcherFromShip(12.0f, 2.5f, 0.0f);
    constexpr float ArcherSway = 1.2f;             // its idle drift up and down
    constexpr float ArcherSwayTime = 1.5f;

    // ---- sea mine ----
    constexpr float MineShakeMagnitude = 2.5f;
    constexpr float MineShakeTime = 0.8f;
    constexpr int MineShakeType = 1;
    constexpr float MineTimeToExplode = 2.0f;      // glow between the first hit and the blast
    constexpr float MineTimeToHeat = 2.0f;         // flame heat a falling mine stands

    const char* const CrewSounds[] = {"sfx_grunt_dead", "sfx_grunt_attack", "sfx_bomber_death", "sfx_bomber_attack",
                                      "sfx_kamikaze_anticipation", "sfx_kamikaze_attack", "sfx_kamikaze_explosion",
                                      "sfx_archer_spin", "sfx_archer_attack", "sfx_archer_dead"};
    const char* const MineSounds[] = {"sfx_mine_explosion", "sfx_mine_balloon"};

    // ---- the bomber's bomb ----
    constexpr float BombFuse = 4.0f;           // seconds from the drop to the blast
    constexpr int BombLives = 3;               // hits of the attack that defuse it
    constexpr float BombShakeMagnitude = 3.0f;
    constexpr float BombShakeTime = 1.5f;
    constexpr int BombShakeType = 1;           // ramps down
}

void AddShipWaypoints(LevelDraft& level, GameObject* ship)
{
    GameObject* points = level.Object(ship, "Waypoints");
    for (const Waypoint& point : Waypoints)
    {
        GameObject* node = level.Object(points, point.name, {point.x, point.y + NodeSize * 0.5f}, {NodeSize, NodeSize});
        level.Box(node, "trigger", true);
    }
}

namespace
{
    struct GroundTuning
    {
        float offShip, onShip, chasing, slow, activeRange, detection;
    };

    // Marks a level's enemy as one of its archetype's, as the scripts that classify it expect
    // (the archetype itself is built by the same rig, with no parent).
    void JoinArchetype(LevelDraft& level, GameObject* parent, GameObject* enemy, const char* archetype)
    {
        if (!parent)
            return;
        enemy->mArchetype = archetype;
        level.UseArchetype(archetype);
    }

    void UseCrewSounds(LevelDraft& level)
    {
        for (const char* sound : CrewSounds)
            level.UseSound(sound);
    }

    // The pathing and decision scripts every ground enemy carries.
    void AddGroundScripts(LevelDraft& level, GameObject* enemy, const GroundTuning& tuning)
    {
        EnemyPaths& paths = level.Add<EnemyPaths>(enemy);
        paths.mSpeedOffShip = tuning.offShip;
        paths.mSpeedOnShip = tuning.onShip;
        paths.mChasingSpeed = tuning.chasing;
        paths.mSlowSpeed = tuning.slow;
        paths.mActiveRange = tuning.activeRange;
        level.Add<EnemyAction>(enemy).mDetectionRange = tuning.detection;
        UseCrewSounds(level);
    }
}

GameObject* AddGrunt(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at)
{
    GameObject* grunt = AddEnemy(level, parent, name, "Grunt", "flying_Idle", at);
    JoinArchetype(level, parent, grunt, "Grunt");
    AddGroundScripts(level, grunt, {GruntSpeedOffShip, GruntSpeedOnShip, GruntChasingSpeed, GruntSlowSpeed,
                                    GruntActiveRange, GruntDetectionRange});
    Grunt& hits = level.Add<Grunt>(grunt);
    hits.mHitTime = GruntHitTime;
    hits.mHitDamage = GruntHitDamage;
    level.Add<EnemyAttack>(grunt).mPushTime = GruntPushTime;
    return grunt;
}

GameObject* AddBomber(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at)
{
    GameObject* bomber = AddEnemy(level, parent, name, "Bomber", "Idle", at);
    JoinArchetype(level, parent, bomber, "Bomber");
    // What it makes at run time: the bomb and the bomb's blasts.
    if (parent)
        for (const char* made : {"Bomb", "BombExplosion", "BombExplosion2"})
            level.UseArchetype(made);
    AddGroundScripts(level, bomber, {BomberSpeedOffShip, BomberSpeedOnShip, BomberChasingSpeed, BomberSlowSpeed,
                                     BomberActiveRange, BomberDetectionRange});
    Bomber& drop = level.Add<Bomber>(bomber);
    drop.mDropTime = BomberDropTime;
    drop.mTurnAroundTime = BomberTurnAroundTime;
    level.Add<BomberDefend>(bomber).mBombMaxDist = BomberBombMaxDist;
    return bomber;
}

void AddBombScript(LevelDraft& level, GameObject* bomb)
{
    Bomb& fuse = level.Add<Bomb>(bomb);
    fuse.mExplodeTime = BombFuse;
    fuse.mLives = BombLives;
    fuse.mShakeMagnitude = BombShakeMagnitude;
    fuse.mShakeTime = BombShakeTime;
    fuse.mShakeType = BombShakeType;
}

GameObject* AddKamikaze(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at)
{
    GameObject* kamikaze = AddEnemy(level, parent, name, "Kamikaze", "flight", at);
    JoinArchetype(level, parent, kamikaze, "Kamikaze");
    UseCrewSounds(level);
    GameObject* charge = level.Object(kamikaze, "ChargingParticle");
    level.Particles(charge, "Assets/Sprites/Particles/Spark.png", "Characters", false);
    level.Particles(kamikaze, "Assets/Sprites/Particles/Smoke.png", "Characters", false);
    Kamikaze& flyer = level.Add<Kamikaze>(kamikaze);
    flyer.mActiveRange = KamikazeActiveRange;
    flyer.mToIdleVel = KamikazeToIdleVel;
    flyer.mPeriodToGoToIdle = KamikazeWobble;
    flyer.mAttackVelocity = KamikazeAttackVelocity;
    flyer.mReactionVelocity = KamikazeReactionVelocity;
    flyer.mReactionTime = KamikazeReactionTime;
    flyer.mDistanceToShip = KamikazeFromShip;
    // One circle round its spot: over the top and back under it.
    const float r = KamikazeCircle;
    flyer.mIdlePath.AddBezierSegment({0, 0, 0}, {2 * r, 0, 0}, {r, 2 * r, 0}, KamikazeCircleTime);
    flyer.mIdlePath.AddBezierSegment({2 * r, 0, 0}, {0, 0, 0}, {r, -2 * r, 0}, KamikazeCircleTime);
    return kamikaze;
}

GameObject* AddArcher(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at)
{
    GameObject* archer = AddEnemy(level, parent, name, "Archer", "Idle", at);
    JoinArchetype(level, parent, archer, "Archer");
    UseCrewSounds(level);
    if (parent)
        level.UseArchetype("ArcherBullet");
    Archer& bow = level.Add<Archer>(archer);
    bow.mActiveRange = ArcherActiveRange;
    bow.mToIdleVel = ArcherToIdleVel;
    bow.mPeriodToGoToIdle = ArcherWobble;
    bow.mBulletSpeed = ArcherBulletSpeed;
    bow.mAttackAngle = ArcherAttackAngle;
    bow.mIdleTime = ArcherIdleTime;
    bow.mIdleVel = ArcherIdleVel;
    bow.mDeceleratingVel = ArcherDeceleratingVel;
    bow.mReactionVelocity = ArcherReactionVelocity;
    bow.mReactionTime = ArcherReactionTime;
    bow.mDistanceToShip = ArcherFromShip;
    // A slow drift up and back down again.
    bow.mIdlePath.AddBezierSegment({0, 0, 0}, {0, ArcherSway, 0}, {-ArcherSway, ArcherSway * 0.5f, 0}, ArcherSwayTime);
    bow.mIdlePath.AddBezierSegment({0, ArcherSway, 0}, {0, 0, 0}, {ArcherSway, ArcherSway * 0.5f, 0}, ArcherSwayTime);
    return archer;
}

void AddArrowScript(LevelDraft& level, GameObject* arrow)
{
    level.Tag(arrow, "EnemyBullet");
    level.Add<EnemyBullet>(arrow);
}

void AddMineScripts(LevelDraft& level, GameObject* parent, GameObject* mine, GameObject* balloon, GameObject* blast)
{
    JoinArchetype(level, parent, mine, mine->mName == "bgMine" ? "bgMine" : "Mine");
    for (const char* sound : MineSounds)
        level.UseSound(sound);
    Mine& fuse = level.Add<Mine>(mine);
    fuse.mShakeMagnitude = MineShakeMagnitude;
    fuse.mShakeTime = MineShakeTime;
    fuse.mShakeType = MineShakeType;
    fuse.mTimeToExplode = MineTimeToExplode;
    fuse.mTimeToHeat = MineTimeToHeat;
    level.Add<MineBalloons>(balloon);
    GameObject* shreds = level.Object(balloon, "BalloonShreds", {0.0f, 1.0f});
    ParticleSystem& burst = level.Particles(shreds, "Assets/Sprites/Particles/Confetti.png", "Landmarks", false);
    burst.mInfinite = false;
    burst.mAmountOfParticles = 12;
    level.Add<MineExplosion>(blast);
}
