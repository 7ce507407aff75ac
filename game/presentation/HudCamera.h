#pragma once
// The HUD scripts size themselves by the camera's view width: the "Camera" object's world
// scale x. One lookup for all of them, logged once per script when the camera is missing.
class Transform2D;

namespace HudCamera
{
    // The camera's transform, or null (with one log line the first time, through logged).
    Transform2D* Find(const char* script, bool& logged);
    // The view width of the camera transform (0 for null).
    float Width(const Transform2D* camera);
}
