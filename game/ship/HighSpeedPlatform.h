#pragma once
// A platform that catches Dezira only when she comes down onto it fast (from a jump or a
// fall from above), and lets her through otherwise: its box is switched on for the frames
// in which she was above its top the frame before and falls faster than speedLim.
#include "core/Script.h"

class OBBCollider;
class RigidBody;
class Transform2D;

class HighSpeedPlatform : public Script
{
    DORVEL_COMPONENT(HighSpeedPlatform)

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Whether the box is solid this frame, for a player above it last frame falling at that
    // vertical velocity.
    static bool Solid(bool playerWasAbove, float verticalVelocity, float speedLimit);

    float speedLim = 3.0f;
    bool mPlayerAbove = true;

private:
    Transform2D* mTransform = nullptr;
    OBBCollider* mBox = nullptr;
    Transform2D* mPlayer = nullptr;
    RigidBody* mPlayerBody = nullptr;
};
