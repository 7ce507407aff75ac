// The level "Lvl01.5": it starts held at the King's castle and sails on through a rougher
// stretch, kamikazes and bombers among the rocks, to the Dwarf's forge.
#include "Forge.h"
#include "LevelCatalog.h"

namespace
{
    constexpr float ForgeX = 300.0f;
}

DORVEL_LEVEL(2, "Lvl01.5")
{
    AddSeaLevel(level, SeaLevelOptions{});
    GameObject* castle = level.Picture(nullptr, "CastleBehind", "Assets/Sprites/Scenery/Castle.png", {768, 768},
                                       {-30.0f, SeaSurfaceY() + 5.6f}, 1.05f, "Landmarks", 2.0f);
    (void)castle;

    GameObject* stretch = level.Object(nullptr, "Stretch");
    const float rocks[] = {40.0f, 90.0f, 150.0f, 210.0f, 250.0f};
    for (int i = 0; i < 5; ++i)
        AddRock(level, stretch, "Rock" + std::to_string(i + 1), rocks[i], i + 1);
    AddMine(level, stretch, "Mine1", {120.0f, SeaSurfaceY() + 0.3f});
    AddEnemy(level, stretch, "Kamikaze1", "Kamikaze", "flight", {70.0f, 6.0f});
    AddEnemy(level, stretch, "Kamikaze2", "Kamikaze", "flight", {180.0f, 5.0f});
    AddEnemy(level, stretch, "Bomber1", "Bomber", "Idle", {160.0f, 4.0f});
    AddPowerUp(level, stretch, "PowerUp1", {230.0f, 3.0f});
    AddForgeEvent(level, ForgeX);
}
