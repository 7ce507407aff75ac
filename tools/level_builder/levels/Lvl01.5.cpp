// The level "Lvl01.5".
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

DORVEL_LEVEL(2, "Lvl01.5")
{
    AddStandardTables(level);
    AddSeaScenery(level, {SkyKind::Day});
    AddCameraRig(level);
}
