#pragma once
// The balloons a mine hangs from: a cannon shot, Dezira's attack, the flame, a falling mine
// or the hull pop them, and the mine falls.
#include "core/Script.h"

class Voice;

class MineBalloons : public Script
{
    DORVEL_COMPONENT(MineBalloons)

    void Initialize() override {}
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;

    // Bursts the balloons (sound, particles) and lets the mine fall.
    void Pop();

private:
    // Everything of a pop but switching the balloons' own collider off.
    void Burst();

    Voice* mBalloonVoice = nullptr;
};
