#pragma once
// Dezira's walk through the harbour, read from the trigger boxes she runs into: each named
// trigger picks a camera shot, opens or closes a lesson's dialogue, or switches a layer or
// the ship's front cover. At the wheel, with the hangar open and the rudder mended, the
// interact key sails the ship out of the hangar with Dezira riding at the wheel; the sail-out
// gathers speed until the ship reaches its post at sea ("SeaPost"), where she is given
// control again.
#include "core/Script.h"

class BoxCollider;
class ColliderComponent;
class GameObject;

class UpdateCameraTutorial : public Script
{
    DORVEL_COMPONENT(UpdateCameraTutorial)

    void Initialize() override;
    void Update() override;
    void ToJson(Json::Value& componentMap) const override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionEnded(const EventSystem::CollisionEvent* event) override;

    bool mSailingOut = false;
    // Units per second of the sail-out; it starts from rest on every level load.
    float mSailOutSpeed = 0.0f;

private:
    void CameraTrigger(GameObject& trigger, ColliderComponent& collider);
    void PlainTrigger(GameObject& trigger, ColliderComponent& collider);
    void StartSailOut(ColliderComponent& wheelTrigger);
    bool RudderWorks() const;
    // The ship has reached its post: the sail-out ends and Dezira may move again.
    void ArriveAtSea(float postX);
};
