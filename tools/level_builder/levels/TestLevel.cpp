// The level "TestLevel": a short stretch of calm sea for trying scripts out, with the
// target object the debug scripts look for.
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "rigs/Rigs.h"

DORVEL_LEVEL(5, "TestLevel")
{
    AddStandardTables(level);
    AddSeaScenery(level, {SkyKind::Day, -20.0f, 40.0f, false});
    AddCameraRig(level);
    GameObject* target = level.Object(nullptr, "checkTarget", {6.0f, -1.6f}, {0.8f, 0.8f});
    level.Sprite(target, "Assets/Sprites/WhiteCircle.png", "Characters", 1.0f, Color(0.85f, 0.30f, 0.20f));
    level.Box(target, "trigger", true);
}
