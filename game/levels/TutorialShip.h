#pragma once
// The tutorial's ship on "Player": the rudder starts broken, so the first job aboard is a
// repair; once it works, holding interact at the wheel trigger ("Wheel") pushes the ship
// forward (ShipForward, every frame the key is held).
#include "core/Script.h"

#include <glm/vec2.hpp>

class StationInterface;
class Transform2D;

class TutorialShip : public Script
{
    DORVEL_COMPONENT(TutorialShip)

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;

    // Stored and edited for the level's designer; no behaviour reads them.
    glm::vec2 mShipLimits[2] = {glm::vec2(0.0f), glm::vec2(0.0f)};

private:
    Transform2D* mTransform = nullptr;
    StationInterface* mShip = nullptr;
    bool mRudderToBreak = false;
};
