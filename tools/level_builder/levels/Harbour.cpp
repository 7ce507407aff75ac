// The level "Harbour": the starter scene, a steamer in the harbour.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

DORVEL_LEVEL(9, "Harbour")
{
    AddStandardTables(level);
    AddSeaScenery(level, {SkyKind::Day, -20.0f, 30.0f});
    AddCameraRig(level);
    GameObject* boat = level.Object(nullptr, "Boat", {-2.0f, -1.6f}, {4.4f, 2.2f});
    level.Sprite(boat, "Assets/Sprites/Harbour/Steamer.png", "Ship", 1.0f);
}
