#pragma once
// A laser-like blast meant for the boss's dash, kept on its animation but switched off: the
// fight never calls for it, so it rests from the start and draws its skeleton plainly.
#include "core/Script.h"

class SpineAnimation;
class Transform2D;

class DashDestruction : public Script
{
    DORVEL_COMPONENT(DashDestruction)

public:
    void Initialize() override;
    void OnAwake() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;

    float mEffectTime = 0.0f;
    float mConeTimer = 0.0f;
    float mConeInterval = 0.2f;

private:
    SpineAnimation* mSpine = nullptr;
    Transform2D* mTransform = nullptr;
};
