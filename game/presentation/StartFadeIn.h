#pragma once
// Fades the level in from black when it starts: two seconds from the colour to the scene
// through the fade layer. At the fade's end the shader shows the scene as it is, so the
// frame after it switches render to texture off again: the whole-screen composite would
// cost the software renderer a full-screen pass every frame for nothing.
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
