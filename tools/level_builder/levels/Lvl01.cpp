// The level "Lvl01": the boat's first stretch of open sea. Buoys and beacons stand in the
// water along the way, scrolling past with the world, so the voyage shows; rocks, mines and
// the first of the enemy crew come at it (a scared grunt gives their coming away), and at
// the end stands the King's castle, where the ship stops and the King talks.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include "game/levels/WorldMovement.h"
#include "game/ship/DespawnLogic.h"
#include "graphics/SpriteComponent.h"

#include <iterator>
#include <string>

namespace
{
    constexpr float StretchStart = 24.0f;
    constexpr float StretchEnd = 1000.0f;
    constexpr float CastleX = StretchEnd + 30.0f;
    constexpr float MarkSpacing = 12.0f;
    constexpr float SeaSurface = -2.0f;

    // A buoy or, every fourth mark, a beacon on a post, riding with the world.
    void AddSeaMark(LevelDraft& level, GameObject* parent, int index, float x)
    {
        const bool beacon = index % 4 == 3;
        GameObject* mark = level.Object(parent, (beacon ? "Beacon" : "Buoy") + std::to_string(index), {x, SeaSurface});
        WorldMovement& movement = level.Add<WorldMovement>(mark);
        movement.mSpeed = 1.0f;
        level.Add<DespawnLogic>(mark);
        const Color red(0.80f, 0.18f, 0.14f);
        const Color white(0.95f, 0.93f, 0.88f);
        if (beacon)
        {
            level.Sprite(level.Object(mark, "Post", {0.0f, 1.6f}, {0.35f, 4.0f}), "Assets/Sprites/WhiteRect.png",
                         "Sea", 2.6f, Color(0.35f, 0.25f, 0.18f));
            level.Sprite(level.Object(mark, "Light", {0.0f, 3.8f}, {0.8f, 0.8f}), "Assets/Sprites/WhiteCircle.png",
                         "Sea", 2.5f, Color(1.0f, 0.85f, 0.4f));
        }
        else
        {
            level.Sprite(level.Object(mark, "Float", {0.0f, 0.2f}, {1.2f, 1.0f}), "Assets/Sprites/WhiteCircle.png",
                         "Sea", 2.6f, index % 2 == 0 ? red : white);
            level.Sprite(level.Object(mark, "Top", {0.0f, 0.95f}, {0.2f, 0.9f}), "Assets/Sprites/WhiteRect.png",
                         "Sea", 2.7f, Color(0.2f, 0.2f, 0.22f));
        }
    }

    // The gameplay camera widens when Dezira flies high: more sky above the scenery's and
    // more water below it, in the day palette's top sky and front-water colours.
    void AddViewMargins(LevelDraft& level)
    {
        GameObject* margins = level.Object(nullptr, "ViewMargins");
        level.Sprite(level.Object(margins, "HighSky", {15.0f, 19.0f}, {200.0f, 20.5f}), "Assets/Sprites/WhiteRect.png",
                     "Sky", 10.5f, Color(0.36f, 0.58f, 0.86f));
        level.Sprite(level.Object(margins, "DeepWater", {15.0f, -19.0f}, {200.0f, 20.5f}),
                     "Assets/Sprites/WhiteRect.png", "SeaFront", 1.0f, Color(0.136f, 0.352f, 0.526f));
    }

    void AddHazards(LevelDraft& level)
    {
        GameObject* hazards = level.Object(nullptr, "Hazards");
        const float rocks[] = {60.0f, 130.0f, 210.0f, 300.0f, 380.0f, 470.0f, 540.0f, 640.0f, 720.0f, 800.0f, 880.0f, 950.0f};
        for (size_t k = 0; k < std::size(rocks); ++k)
            AddRock(level, hazards, "Rock" + std::to_string(k + 1), rocks[k], static_cast<int>(k + 1));
        const float mines[] = {90.0f, 260.0f, 430.0f, 610.0f, 760.0f, 910.0f};
        int i = 0;
        for (float x : mines)
            AddMine(level, hazards, "Mine" + std::to_string(++i), {x, SeaSurface + 0.3f});
        AddPowerUp(level, hazards, "PowerUp1", {230.0f, 3.0f});
        AddPowerUp(level, hazards, "PowerUp2", {600.0f, 5.0f});
        // One grunt for each height of entry: the bow's deck, the upper deck, the stern.
        AddGrunt(level, hazards, "Grunt1", {330.0f, 4.0f});
        AddGrunt(level, hazards, "Grunt2", {410.0f, 9.0f});
        AddGrunt(level, hazards, "Grunt3", {500.0f, -2.0f});
        AddGrunt(level, hazards, "Grunt4", {680.0f, 6.0f});
        AddGrunt(level, hazards, "Grunt5", {840.0f, 3.0f});
        AddBomber(level, hazards, "Bomber1", {290.0f, 5.0f});
        AddBomber(level, hazards, "Bomber2", {590.0f, -3.0f});
        AddKamikaze(level, hazards, "Kamikaze1", {350.0f, 6.0f});
        AddKamikaze(level, hazards, "Kamikaze2", {650.0f, 2.0f});
        AddArcher(level, hazards, "Archer1", {470.0f, 8.0f});
        AddArcher(level, hazards, "Archer2", {780.0f, 7.0f});
    }
}

DORVEL_LEVEL(8, "Lvl01")
{
    AddSeaLevel(level, SeaLevelOptions{});
    AddViewMargins(level);
    GameObject* marks = level.Object(nullptr, "SeaMarks");
    int index = 0;
    for (float x = StretchStart; x < StretchEnd; x += MarkSpacing)
        AddSeaMark(level, marks, index++, x);
    AddHazards(level);
    // The crew's first coming: a lookout grunt startles and calls them up around the ship.
    AddScaredCrew(level, "FirstCrew", 160.0f, 3);
    AddScaredCrew(level, "SecondCrew", 560.0f, 4);
    AddCastleEvent(level, CastleX);
    AddDialogueChain(level, {
        {"KingTalk1", {"Welcome, captain Dezira! My lookouts saw your boat fight its way through the reef.",
         "Ongi etorri, Dezira kapitaina! Zaintzaileek ikusi dute zure itsasontzia arrezifeen artean borrokan.",
         "¡Bienvenida, capitana Dezira! Mis vigías han visto a tu barco abrirse paso entre los arrecifes."}},
        {"KingTalk2", {"The raiders grow bolder every day. They answer to something that sleeps beyond the city.",
         "Erasotzaileak gero eta ausartagoak dira. Hiriaz haraindi lo dagoen zerbaiti egiten diote men.",
         "Los saqueadores son cada día más osados. Obedecen a algo que duerme más allá de la ciudad."}},
        {"KingTalk3", {"Your boat needs teeth. Sail east to the Dwarf's forge: tell him the King sends you.",
         "Zure itsasontzak hortzak behar ditu. Joan ekialdera, Ipotxaren burdinolara: esan Erregeak bidaltzen zaituela.",
         "Tu barco necesita dientes. Navega hacia el este, a la forja del Enano: dile que te envía el Rey."}},
        {"KingTalk4", {"Go with the wind, captain. The kingdom's hopes sail with you.",
         "Zoaz haizearekin, kapitaina. Erresumaren itxaropenak zurekin doaz.",
         "Ve con el viento, capitana. Las esperanzas del reino navegan contigo."}},
    });
}
