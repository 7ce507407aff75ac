#pragma once
// A mine's blast area: switched on by the explosion for a single frame, it kills the
// enemies it touches, breaks rocks and counts as a hit on the other mines it reaches.
#include "core/Script.h"

class MineExplosion : public Script
{
    DORVEL_COMPONENT(MineExplosion)

    void Initialize() override {}
    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;

    bool mTriggered = false;
    bool mOneFrame = false;
};
