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
#include "game/enemies/Bomb.h"
#include "game/enemies/EnemyPaths.h"
#include "game/enemies/Grunt.h"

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

GameObject* AddGrunt(LevelDraft& level, GameObject* parent, const std::string& name, glm::vec2 at)
{
    GameObject* grunt = AddEnemy(level, parent, name, "Grunt", "flying_Idle", at);
    EnemyPaths& paths = level.Add<EnemyPaths>(grunt);
    paths.mSpeedOffShip = GruntSpeedOffShip;
    paths.mSpeedOnShip = GruntSpeedOnShip;
    paths.mChasingSpeed = GruntChasingSpeed;
    paths.mSlowSpeed = GruntSlowSpeed;
    paths.mActiveRange = GruntActiveRange;
    Grunt& hits = level.Add<Grunt>(grunt);
    hits.mHitTime = GruntHitTime;
    hits.mHitDamage = GruntHitDamage;
    return grunt;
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
