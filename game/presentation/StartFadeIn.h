#pragma once
// Fades the level in from black when it starts: two seconds from the colour to the scene
// through the fade layer. Its work is done once the fade is; the fade shader keeps its
// last state until another fade or the next level load.
#include "core/Script.h"

class StartFadeIn : public Script
{
    DORVEL_COMPONENT(StartFadeIn)

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;

    static constexpr float Speed = 0.5f;
    static constexpr float IntensityStart = 3.0f;
    static constexpr float IntensityEnd = 1.0f;

    float mTimer = 0.0f;
};
