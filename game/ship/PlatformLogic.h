#pragma once
// A one-way platform: Dezira jumps up through it from below and lands on top; holding down
// on it drops her through (briefly invincible, without blinking). Frame by frame it decides
// whether its oriented box is solid for her by switching the box's ghost flag.
#include "core/Script.h"

class BoxCollider;
class OBBCollider;
class PlayerMovement;
class RigidBody;
class Transform2D;

class PlatformLogic : public Script
{
    DORVEL_COMPONENT(PlatformLogic)

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionEnded(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;

    float mDropInvincibleTime = 0.75f;

private:
    bool PlayerWithin() const;

    Transform2D* mTransform = nullptr;
    OBBCollider* mBox = nullptr;
    GameObject* mPlayer = nullptr;
    BoxCollider* mPlayerBox = nullptr;
    PlayerMovement* mPlayerMovement = nullptr;
};
