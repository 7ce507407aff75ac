#pragma once
// A help arrow shown with the help view: its length is a share of the camera's width and
// it grows outward from its parent's origin along its own direction, so it points from a
// station's label toward the station whatever the zoom.
#include "core/Script.h"

class SpriteComponent;
class Transform2D;

class ScalingArrow : public Script
{
    DORVEL_COMPONENT(ScalingArrow)

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    float mLenFactor = 1.0f;

private:
    Transform2D* mTransform = nullptr;
    SpriteComponent* mSprite = nullptr;
    Transform2D* mCamera = nullptr;
    bool mCameraLogged = false;
};
