#pragma once
// Makes its object follow the mouse pointer in world space, for debugging and for
// pointer-driven objects: every update the pointer's window position goes through the
// camera of the object named "Camera" into the object's local position.
#include "core/Component.h"

class Camera;
class Transform2D;

class MousePosChecker : public Component
{
    DORVEL_COMPONENT(MousePosChecker)

    // Takes (or adds) the own transform and looks up the camera once.
    void Init() override;
    // Local position = the world point under the pointer.
    void Update() override;
    // Writes "MousePosChecker": null; there is nothing to store.
    void ToJson(Json::Value& componentMap) const override;

    Transform2D* mTransform = nullptr;
    Camera* mCamera = nullptr;
};
