#pragma once
// Spins a cone of the boss's dash destruction at its own random speed, either way round,
// so that a spray of cones never turns in step.
#include "core/Script.h"

class Transform2D;

class ConeRotation : public Script
{
    DORVEL_COMPONENT(ConeRotation)

public:
    void Initialize() override;
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;

    // A random speed of 0.4 to 1.0 either way, drawn from two draws.
    static float SpinSpeed(int parityDraw, float unitDraw);

    float mSpinSpeed = 0.0f;

private:
    Transform2D* mTransform = nullptr;
};
