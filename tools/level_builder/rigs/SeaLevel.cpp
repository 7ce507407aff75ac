// What every ship level starts from, in one call: the shared tables, the camera with the
// HUD and the dialogue box, the sea scenery, the ship with Dezira, and the music. A level
// file then adds its own landmarks, obstacles and enemies.
#include "rigs/Rigs.h"

#include "LevelDraft.h"

#include "core/Manager.h"

namespace
{
    // The gameplay camera's start, before it settles on Dezira and the ship.
    const glm::vec2 CameraStart{4.0f, 0.0f};
    constexpr float CameraZoom = 9.0f;
}

SeaLevel AddSeaLevel(LevelDraft& level, const SeaLevelOptions& options)
{
    AddStandardTables(level);
    SeaLevel parts;
    CameraRigOptions camera;
    camera.position = CameraStart;
    camera.zoom = CameraZoom;
    camera.followShip = true;
    parts.camera = AddCameraRig(level, camera);
    AddShipHud(level, parts.camera);
    AddDialogueBox(level, parts.camera);
    AddSeaScenery(level, {options.sky, options.fromX, options.length, true, parts.camera, true});
    parts.ship = AddShipRig(level);
    AddShipFront(level, parts.ship);
    if (!options.playerArchetype.empty())
    {
        Manager::FindObject("Player", level.Root())->mArchetype = options.playerArchetype;
        level.UseArchetype(options.playerArchetype);
    }
    AddMusic(level, options.music);
    // The engine makes the pause menu at every start from its archetype; the HUD's life
    // markers come from theirs.
    level.UseArchetype("Pause");
    level.UseArchetype("Milestone");
    return parts;
}
