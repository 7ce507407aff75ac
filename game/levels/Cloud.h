#pragma once
// A cloud that drifts left at its own speed and wraps back to the right end of a fixed
// loop once it has passed the left end, so a few clouds keep the sky moving all level.
#include "core/Script.h"

class Transform2D;

class Cloud : public Script
{
    DORVEL_COMPONENT(Cloud)

    void Initialize() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // The loop's ends in x: left of LeftEnd a cloud reappears at RightEnd.
    static constexpr float LeftEnd = -280.0f;
    static constexpr float RightEnd = 1320.0f;

    // Units per second to the left.
    float mSpeed = 0.0f;

private:
    Transform2D* mTransform = nullptr;
};
