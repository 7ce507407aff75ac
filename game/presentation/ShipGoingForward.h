#pragma once
// Moves its object to the right at a steady speed through the end level: the ship that
// sails into the hangar, or (with mPlayer) Dezira riding on it. The ship also tells the
// camera when to start chasing it and when it has reached the hangar, each once.
#include "core/Script.h"

struct TranslateToHangarEvent;

class ShipGoingForward : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(ShipGoingForward)

    ShipGoingForward();
    ~ShipGoingForward() override;

    void Initialize() override { mChasing = false; }
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // In the hangar: it stops.
    void OnTranslateToHangar(const TranslateToHangarEvent*) { mActive = false; }

    float mVelocity = 0.0f;
    float mStartCamera = 0.0f;
    float mChangeToHangar = 0.0f;
    bool mPlayer = false;
    bool mChasing = false;
};
