// The level "Tutorial".
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

DORVEL_LEVEL(4, "Tutorial")
{
    AddStandardTables(level);
    AddSeaScenery(level, {SkyKind::Day});
    AddCameraRig(level);
}
