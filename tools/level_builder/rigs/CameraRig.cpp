// The camera rig: the object "Camera" every level has, made from the archetype
// "DefaultCamera" (written from this same rig, so new levels start with it). The game's
// camera scripts, its HUD and its dialogue box join here as they land.
#include "rigs/Rigs.h"

#include "ArchetypeCatalog.h"
#include "LevelDraft.h"

#include "graphics/Camera.h"

namespace
{
    // Half the view's height in world units: 10 units from top to bottom, so a character of
    // 1.6 units and a ship of 10 fit with the sea around them.
    constexpr float Zoom = 5.0f;

    GameObject* AddCameraObject(LevelDraft& level, glm::vec2 position, float zoom)
    {
        GameObject* camera = level.Object(nullptr, "Camera", position, {zoom, zoom});
        camera->mArchetype = "DefaultCamera";
        Camera& view = level.Add<Camera>(camera);
        view.mActive = true;
        view.mClearBack = true;
        level.UseArchetype("DefaultCamera");
        return camera;
    }
}

float CameraRigZoom()
{
    return Zoom;
}

GameObject* AddCameraRig(LevelDraft& level, const CameraRigOptions& options)
{
    return AddCameraObject(level, options.position, options.zoom > 0.0f ? options.zoom : Zoom);
}

DORVEL_ARCHETYPE("DefaultCamera")
{
    return AddCameraObject(level, {0.0f, 0.0f}, Zoom);
}
