#pragma once
// Pulses the alpha of its object's text between 0 and 1 (about once every five seconds),
// to draw the eye to a prompt that waits for the player. It owns no state worth saving.
#include "core/Script.h"

class BlinkingText : public Script
{
    DORVEL_COMPONENT(BlinkingText)

    void Initialize() override {}
    void Update() override;
    void ToJson(Json::Value& componentMap) const override;

    static constexpr float Pace = 1.3f;

    float mElapsed = 0.0f;
};
