// The level "TestLevel": a short stretch of calm sea for trying scripts out, with the
// target object the debug scripts look for, and every skeleton of the game on show so that
// a look at the level shows how each one draws.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "game/levels/FollowPlatformDebug.h"
#include "game/levels/PlatformMoveDebug.h"
#include "game/levels/checkingActivate.h"

namespace
{
    struct Showing
    {
        const char* source;
        const char* animation;
        float x, y;
    };

    // The ship's parts share one origin; the crew stands on its deck.
    const Showing ShipParts[] = {
        {"HelixesShip", "idle", 0, 0}, {"RearSailsShip", "idle", 0, 0}, {"BackOfShip", "idle", 0, 0},
        {"MidOfShip", "idle", 0, 0},   {"JawsBackShip", "idle", 0, 0},  {"FrontOfShip", "idle", 0, 0},
    };
    const Showing Characters[] = {
        {"Grunt", "walking Cycle", -8.0f, -0.8f}, {"Bomber", "Walk", -6.6f, -0.8f}, {"Archer", "Idle", -5.2f, -0.8f},
        {"ScaredGrunt", "Idle", -4.0f, -0.8f},   {"King", "talk", -2.8f, -0.8f},   {"Dwarf", "idle", -1.6f, -0.8f},
        {"CityNPC", "idle", -0.6f, -0.8f},       {"ShopKeeper", "idle", 0.4f, -0.8f}, {"Mecanica", "talk", 1.4f, -0.8f},
        {"Kamikaze", "flight", 3.0f, 1.5f},      {"Bocata", "idle", -2.7f, 1.2f},
    };
    // On the pier in front: the stations and the hangar pieces.
    const Showing Pier[] = {
        {"StationCannon", "idle", -12.0f, -6.0f},      {"StationEngine", "idle", -10.2f, -6.0f},
        {"StationReload", "idle", -8.4f, -6.0f},       {"StationRudder", "idle", -6.8f, -6.0f},
        {"StationWheel", "idle", -5.4f, -6.0f},        {"StationDash", "Green", -3.9f, -6.0f},
        {"StationFlamethrower", "idle", -2.3f, -6.0f}, {"FlameBarrel", "extend", -1.0f, -5.4f},
        {"Lever", "idle", 0.6f, -6.0f},                {"HangarFront", "idle", 3.2f, -6.0f},
        {"HangarMid", "idle", 3.2f, -6.0f},
    };
    // The boss comes at the ship from the right; effects hang in the sky.
    const Showing Boss[] = {
        {"BossSegmentEnd", "Idle", 15.5f, 0.3f}, {"BossSegment", "Idle", 14.0f, 0.4f}, {"BossSegment", "Idle", 12.4f, 0.6f},
        {"BossHead", "Idle", 10.2f, 1.2f},
    };
    const Showing Effects[] = {
        {"Explosionred", "animation", 6.0f, 6.0f}, {"BombBlast", "animation", 8.0f, 6.0f}, {"BossCharge", "Carga", 10.0f, 6.0f},
        {"BossGrowl", "animation", 12.0f, 6.0f},   {"BossFire", "animation", 14.5f, 6.0f}, {"BossExplosion", "animation", 4.0f, 6.0f},
        {"PowerUp", "idle", 7.0f, 3.5f},           {"Mine", "idle", 9.0f, -2.2f},         {"MineBalloon", "idle", 9.0f, -1.6f},
        {"Auspoa", "flame", 6.0f, -1.5f},          {"FlameHeat", "shoot", -0.2f, -5.2f},
    };

    void Show(LevelDraft& level, GameObject* parent, const Showing& item, const std::string& layer, float z)
    {
        level.Spine(level.Object(parent, item.source, {item.x, item.y}), item.source, item.animation, layer, z);
    }
}

DORVEL_LEVEL(5, "TestLevel")
{
    AddStandardTables(level);
    AddSeaScenery(level, {SkyKind::Day, -20.0f, 40.0f, false});
    AddCameraRig(level, {{1.5f, 0.0f}, 8.0f});
    GameObject* target = level.Object(nullptr, "checkTarget", {-14.0f, -1.6f}, {0.8f, 0.8f});
    level.Sprite(target, "Assets/Sprites/WhiteCircle.png", "Characters", 1.0f, Color(0.85f, 0.30f, 0.20f));
    level.Box(target, "trigger", true);
    // The probes: one switches the target on and off, a platform sways under a box that
    // rides on whatever it touches.
    level.Add<checkingActivate>(level.Object(nullptr, "ActivateProbe"));
    GameObject* platform = level.Object(nullptr, "DebugPlatform", {-14.0f, -3.2f}, {2.4f, 0.4f});
    level.Sprite(platform, "Assets/Sprites/WhiteRect.png", "Characters", 1.0f, Color(0.35f, 0.55f, 0.85f));
    level.Box(platform, "platform");
    PlatformMoveDebug& sway = level.Add<PlatformMoveDebug>(platform);
    sway.mMinX = -16.0f;
    sway.mMaxX = -12.0f;
    sway.mSpeed = 1.0f;
    GameObject* rider = level.Object(nullptr, "DebugRider", {-14.0f, -2.8f}, {0.5f, 0.5f});
    level.Sprite(rider, "Assets/Sprites/WhiteRect.png", "Characters", 0.9f, Color(0.95f, 0.85f, 0.3f));
    level.Box(rider, "enemy", true);
    level.Add<FollowPlatformDebug>(rider);

    GameObject* ship = level.Object(nullptr, "ShowShip", {-4.0f, -2.0f});
    float z = 6.0f;
    for (const Showing& part : ShipParts)
        Show(level, ship, part, "Ship", z -= 1.0f);
    for (const Showing& figure : Characters)
        Show(level, nullptr, figure, "Characters", 1.0f);
    GameObject* pier = level.Object(nullptr, "Pier", {-5.0f, -6.6f}, {19.0f, 1.2f});
    level.Sprite(pier, "Assets/Sprites/WhiteRect.png", "Characters", 3.0f, Color(0.45f, 0.30f, 0.18f));
    z = 2.0f;
    for (const Showing& item : Pier)
        Show(level, nullptr, item, "Characters", z -= 0.01f);
    z = 2.0f;
    for (const Showing& segment : Boss)
        Show(level, nullptr, segment, "Characters", z -= 0.1f);
    for (const Showing& effect : Effects)
        Show(level, nullptr, effect, "Characters", 0.5f);
}
