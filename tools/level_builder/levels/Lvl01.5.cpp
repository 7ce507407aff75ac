// The level "Lvl01.5": it starts held at the King's castle and sails on through a rougher
// stretch, kamikazes and bombers among the rocks (a bomber shows how it drops its bombs),
// to the Dwarf's forge, where the ship stops again and the Dwarf talks.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

#include <iterator>
#include <string>

namespace
{
    // The castle's left edge just ahead of the standing ship's front, its landing stage
    // from the bow wall on.
    constexpr float CastleX = 21.0f;
    constexpr float ForgeX = 960.0f;
}

DORVEL_LEVEL(2, "Lvl01.5")
{
    SeaLevelOptions rough;
    rough.sky = SkyKind::Storm;
    rough.music = "music_storm";
    AddSeaLevel(level, rough);
    AddCastleEvent(level, CastleX);

    GameObject* stretch = level.Object(nullptr, "Stretch");
    const float rocks[] = {80.0f, 150.0f, 240.0f, 330.0f, 420.0f, 500.0f, 590.0f, 680.0f, 760.0f, 850.0f, 910.0f};
    for (size_t k = 0; k < std::size(rocks); ++k)
        AddRock(level, stretch, "Rock" + std::to_string(k + 1), rocks[k], static_cast<int>(k + 1));
    const float mines[] = {120.0f, 280.0f, 460.0f, 640.0f, 800.0f};
    int i = 0;
    for (float x : mines)
        AddMine(level, stretch, "Mine" + std::to_string(++i), {x, SeaSurfaceY() + 0.3f});
    AddKamikaze(level, stretch, "Kamikaze1", {370.0f, 6.0f});
    AddKamikaze(level, stretch, "Kamikaze2", {560.0f, 5.0f});
    AddKamikaze(level, stretch, "Kamikaze3", {820.0f, 7.0f});
    AddBomber(level, stretch, "Bomber1", {450.0f, 8.0f});
    AddBomber(level, stretch, "Bomber2", {700.0f, 9.0f});
    AddGrunt(level, stretch, "Grunt1", {300.0f, 5.0f});
    AddGrunt(level, stretch, "Grunt2", {620.0f, 8.0f});
    AddPowerUp(level, stretch, "PowerUp1", {230.0f, 3.0f});
    AddPowerUp(level, stretch, "PowerUp2", {740.0f, 4.0f});
    AddBomberPresentation(level, 300.0f);
    AddScaredCrew(level, "HarbourCrew", 520.0f, 4);
    AddForgeEvent(level, ForgeX);
    AddDialogueChain(level, {
        {"DwarfTalk1", {"Hmph. Another captain sent by the King, and another boat with nothing to bite with.",
         "Hm. Erregeak bidalitako beste kapitain bat, eta hozkatzeko ezer ez duen beste itsasontzi bat.",
         "Ejem. Otra capitana enviada por el Rey, y otro barco sin nada con qué morder."}},
        {"DwarfTalk2", {"Take this flamethrower. I forged it for the day the deep-sea beast wakes up.",
         "Hartu su-jaurtigailu hau. Itsas hondoko piztia esnatzen den egunerako forjatu nuen.",
         "Llévate este lanzallamas. Lo forjé para el día en que despierte la bestia de las profundidades."}},
        {"DwarfTalk3", {"Man it from the bow and keep the fire short: it needs time to cool down.",
         "Erabili brankatik eta eman su labur: hozteko denbora behar du.",
         "Manéjalo desde la proa y no alargues el fuego: necesita tiempo para enfriarse."}},
        {"DwarfTalk4", {"Now off with you. The city lies past the great arch, and the raiders are waiting there.",
         "Eta orain, alde hemendik. Hiria arku handiaz haraindi dago, eta han zain daude erasotzaileak.",
         "Y ahora, en marcha. La ciudad está pasado el gran arco, y allí te esperan los saqueadores."}},
    });
}
