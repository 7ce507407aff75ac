// The level "Lvl02".
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

DORVEL_LEVEL(0, "Lvl02")
{
    AddStandardTables(level);
    AddSeaScenery(level, {SkyKind::Dusk});
    AddCameraRig(level);
}
