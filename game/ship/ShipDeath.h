#pragma once
// The ship's sinking, on "Ship": inactive until the ship controller switches it on at zero
// life. Then it tints the picture through the render-to-texture layer's "RivazUziv" shader,
// hides the HUD, switches off the colliders of objects tagged "DeathDeactivate", shakes the
// camera and lets the ship sink and tilt for mTimeToDeath seconds, after which the world
// stops scrolling.
#include "core/Script.h"

class Balancing;
class CameraLogic;
class CameraShake;
class StationInterface;
class StationWheel;
class Transform2D;

class ShipDeath : public Script
{
    DORVEL_COMPONENT(ShipDeath)

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Back afloat: the sinking can run again and the ship has its full life.
    void Reset();

    float mTimeToDeath = 0.0f;
    float mDeathTimer = 0.0f;
    bool mRampDone = false;
    float mVelocityLayer = 1.0f;
    float mShaderTime = 0.0f;
    float mShakeMagnitude = 0.0f;
    float mShakeTime = 0.0f;
    bool mStarted = false;

private:
    void Start();
    void RampShader();
    void Sink();
    void SetShaderTime(float time) const;

    Transform2D* mTransform = nullptr;
    StationInterface* mShip = nullptr;
    Balancing* mBalancing = nullptr;
    CameraLogic* mCameraLogic = nullptr;
    CameraShake* mCameraShake = nullptr;
    StationWheel* mWheel = nullptr;
};
