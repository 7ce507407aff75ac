#pragma once
// A test-level moving platform: it travels back and forth along x between two turning points.
#include "core/Script.h"

class Transform2D;

class PlatformMoveDebug : public Script
{
    DORVEL_COMPONENT(PlatformMoveDebug)

    void Initialize() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    float mMinX = 0.0f;
    float mMaxX = 2.0f;
    float mSpeed = 0.1f;
    bool mMovingLeft = false;

private:
    Transform2D* mTransform = nullptr;
};
