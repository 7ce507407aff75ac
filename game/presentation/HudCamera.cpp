/*
 * Finds the transform the HUD scripts measure by, reporting failure through a flag the caller
 * keeps.
 */
#include "game/presentation/HudCamera.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"

Transform2D* HudCamera::Find(const char* script, bool& logged)
{
    GameObject* camera = Manager::FindObject("Camera");
    Transform2D* transform = camera ? camera->GetComponent<Transform2D>() : nullptr;
    if (!transform && !logged)
        Log::Error(script, "OnAwake", "no object \"Camera\": the HUD element keeps its size");
    // Set on success too, so a later failed lookup with the same flag stays silent.
    logged = true;
    return transform;
}

float HudCamera::Width(const Transform2D* camera)
{
    return camera ? camera->mWorldTransform.mScale.x : 0.0f;
}
