// The level "FinalLevel".
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

DORVEL_LEVEL(7, "FinalLevel")
{
    AddStandardTables(level);
    AddSeaScenery(level, {SkyKind::Night});
    AddCameraRig(level);
}
