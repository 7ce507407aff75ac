#pragma once
// A pooled cannon bullet. The cannon shows it, gives it a speed and a flight time; it slows
// for the last quarter of a second of a flight, kills the flying enemies it touches and
// goes back to the pool (hidden, collider off) when it hits something or its time is up.
// The ship controller keeps the pool, so bullets are never made or destroyed in play.
#include "core/Script.h"

class BoxCollider;
class RigidBody;
class SpriteComponent;

class BulletLogic : public Script
{
    DORVEL_COMPONENT(BulletLogic)

    void Initialize() override;
    void Update() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Starts a flight of that many seconds.
    void Launch(float flightTime);
    // Hides the bullet and switches its collider off until the cannon fires it again.
    void ReturnToPool();
    bool InFlight() const;

    float mLifeTimer = 0.0f;
    float mNominalLife = 1.0f;
    int32_t mDeviationRange = 0;

private:
    RigidBody* mBody = nullptr;
    BoxCollider* mBox = nullptr;
    SpriteComponent* mSprite = nullptr;
};
