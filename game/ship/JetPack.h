#pragma once
// Dezira's jetpack: while she flies and jump is held, it pushes her up for a limited fly
// time that every landing restores.
#include "core/Script.h"

class RigidBody;

class JetPack : public Script
{
    DORVEL_COMPONENT(JetPack)

    void Initialize() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Fly time back to full (a landing).
    void Refill() { mFlyTimeLeft = mFlyTime; }

    // Upward acceleration while thrusting, units per second per second.
    float mFlySpeed = 0.25f;
    // Thrust adds nothing while the vertical velocity is at or above this.
    float mFlySpeedLimit = 15.0f;
    float mFlyTime = 3.0f;
    float mFlyTimeLeft = 3.0f;

private:
    RigidBody* mBody = nullptr;
};
