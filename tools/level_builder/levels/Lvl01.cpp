// The level "Lvl01".
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

DORVEL_LEVEL(8, "Lvl01")
{
    AddStandardTables(level);
    AddSeaScenery(level, {SkyKind::Day});
    AddCameraRig(level);
}
