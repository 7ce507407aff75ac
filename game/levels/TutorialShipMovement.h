#pragma once
// Pushes its object forward with a constant acceleration, from the first ShipForward on
// (the ship leaving under Dezira's hand at the wheel); idle until then.
#include "core/Script.h"

class Transform2D;
struct ShipForward;

class TutorialShipMovement : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(TutorialShipMovement)

    TutorialShipMovement();
    ~TutorialShipMovement() override;

    void Initialize() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    void ActivateOnEvent(const ShipForward* event);

    float mAcceleration = 0.0f;
    float mCurrentSpeed = 0.0f;

private:
    Transform2D* mTransform = nullptr;
};
