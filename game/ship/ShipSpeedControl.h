#pragma once
// The one place that changes the ship's forward speed. Scripts that want the ship faster,
// slower or stopped broadcast a ShipSpeedControlEvent; this script sets the speed at once
// or eases it to the target (quadratic in and out), keeps the propeller's animation rate in
// step and starts the ship's rocking when it sets off from standing still, and stops it
// when an ease ends at rest. The component is active exactly while an ease runs.
#include "core/Script.h"

class SpineAnimation;
class StationInterface;
struct ResetShipSpeedEvent;
struct ShipSpeedControlEvent;

class ShipSpeedControl : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(ShipSpeedControl)

    ShipSpeedControl();
    ~ShipSpeedControl() override;

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void ToJson(Json::Value& componentMap) const override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // The share of an ease done after elapsed of duration seconds (not clamped past its end).
    static float Ease(float elapsed, float duration);

    float mStartSpeed = 0.0f;
    float mTargetSpeed = 0.0f;
    float mDuration = 0.0f;
    float mElapsed = 0.0f;

private:
    void OnSpeed(const ShipSpeedControlEvent* event);
    void OnReset(const ResetShipSpeedEvent* event);
    void SetBalancing(bool on);
    void SetPropeller(float speed);

    StationInterface* mShip = nullptr;
    SpineAnimation* mPropeller = nullptr;
};
