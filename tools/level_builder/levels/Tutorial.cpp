// The level "Tutorial": the home harbour with the main menu over it, Dezira's workshop,
// the market and the hangar where the tutorial plays, and "ActualLvl1", the first stretch of
// sea beyond the harbour mouth.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

DORVEL_LEVEL(4, "Tutorial")
{
    SeaLevelOptions options;
    options.music = "music_hub";
    options.length = 330.0f;
    options.fromX = TutorialSeaFromX();
    const SeaLevel sea = AddSeaLevel(level, options);
    AddHub(level, sea.camera);
    AddTutorial(level, sea);
}
