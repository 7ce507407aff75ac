#pragma once
// The help view's picture: toggled by the help action together with a dimming filter over
// the whole view, and kept at a tenth of the camera's width with its own aspect.
#include "core/Script.h"

#include <glm/vec3.hpp>

class SpriteComponent;
class Transform2D;

class StationHelpOverlay : public Script
{
    DORVEL_COMPONENT(StationHelpOverlay)

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;

    static constexpr float WidthShare = 0.1f;

private:
    void SetUpFilter();

    Transform2D* mTransform = nullptr;
    SpriteComponent* mSprite = nullptr;
    SpriteComponent* mFilter = nullptr;
    Transform2D* mCamera = nullptr;
    float mAspect = 1.0f;
    glm::vec3 mStartScale{1.0f};
    float mStartCameraWidth = 0.0f;
    bool mCameraLogged = false;
};
