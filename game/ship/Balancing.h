#pragma once
// Rocks the object it sits on (the ship) about its rotation while it sails: a swing that
// slows to a turn at each side and picks a slightly different speed at each crossing of
// level. It leaves the rotation to the wheel while the wheel is manned, and holds the ship
// level during a dash.
#include "core/Script.h"

class StationInterface;
class Transform2D;

class Balancing : public Script
{
    DORVEL_COMPONENT(Balancing)

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    float mRotationVel = 0.3f;
    float mAngularSpeed = 0.0f;
    float mDirection = 1.0f;
    float mAmplitude = 0.1f;
    bool mSkipFirst = true;
    float mAcceleration = 0.0f;
    bool mAccelerating = false;
    bool mAfterWheel = false;

private:
    void Swing(float& rotation);

    Transform2D* mTransform = nullptr;
    StationInterface* mShip = nullptr;
};
