// The level "FinalBoss".
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

DORVEL_LEVEL(6, "FinalBoss")
{
    AddStandardTables(level);
    AddSeaScenery(level, {SkyKind::Storm});
    AddCameraRig(level);
}
