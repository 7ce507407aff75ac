// The level "TestLevel": a short stretch of calm sea for trying scripts out, with the
// target object the debug scripts look for, and every skeleton of the game on show so that
// a look at the level shows how each one draws.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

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
        {"Grunt", "walking Cycle", -4.0f, 1.2f}, {"Bomber", "Walk", -2.6f, 1.2f}, {"Archer", "Idle", -1.2f, 1.2f},
        {"ScaredGrunt", "Idle", 0.0f, 1.2f},    {"King", "talk", 1.2f, 1.2f},    {"Dwarf", "idle", 2.4f, 1.2f},
        {"CityNPC", "idle", 3.4f, 1.2f},        {"ShopKeeper", "idle", 4.4f, 1.2f}, {"Mecanica", "talk", 5.4f, 1.2f},
        {"Kamikaze", "flight", 6.5f, 3.0f},     {"Bocata", "idle", 1.3f, 3.2f},
    };
}

DORVEL_LEVEL(5, "TestLevel")
{
    AddStandardTables(level);
    AddSeaScenery(level, {SkyKind::Day, -20.0f, 40.0f, false});
    AddCameraRig(level, {{1.0f, 1.0f}});
    GameObject* target = level.Object(nullptr, "checkTarget", {-7.0f, -1.6f}, {0.8f, 0.8f});
    level.Sprite(target, "Assets/Sprites/WhiteCircle.png", "Characters", 1.0f, Color(0.85f, 0.30f, 0.20f));
    level.Box(target, "trigger", true);

    GameObject* ship = level.Object(nullptr, "ShowShip", {0.0f, -2.0f});
    float z = 6.0f;
    for (const Showing& part : ShipParts)
        level.Spine(level.Object(ship, part.source, {part.x, part.y}), part.source, part.animation, "Ship", z -= 1.0f);
    for (const Showing& figure : Characters)
        level.Spine(level.Object(nullptr, figure.source, {figure.x, figure.y - 2.0f}), figure.source, figure.animation,
                    "Characters", 1.0f);
}
