#pragma once
// An archer's arrow, one per archer and reused for every shot: parked far off and inactive
// until fired, it points along its flight, and when it strikes a rock or a platform while
// hostile it takes a little of the ship's life. Dezira's attack can send it back toward its
// archer; a reflected arrow kills the first enemy it meets.
#include "core/Script.h"

#include <glm/vec3.hpp>

#include <cstdint>

class OBBCollider;
class StationInterface;
class Transform2D;

class EnemyBullet : public Script
{
    DORVEL_COMPONENT(EnemyBullet)

    void Update() override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;
    void OnAwake() override;
    void Initialize() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;

    // Places the arrow at the shooter and sets it flying (the archer sets its velocity).
    void Fire(Transform2D* shooter);
    // Sends the arrow back toward its archer, friendly.
    void Reflect();
    // Back out of play, far off and inactive.
    void Park();

    // The shot's angle a raised by e: kept only when the raise does not turn the shot past
    // the vertical (rightward shots stay rightward, leftward ones leftward).
    static float Elevate(float a, float e);

    float mDamage = 0.1f;
    bool mHostile = true;
    glm::vec3 mPrevPosition{0.0f};

private:
    OBBCollider* Collider() const;

    Transform2D* mTransform = nullptr;
    StationInterface* mStationInterface = nullptr;
    // The archer is found again by id: it may be gone while its arrow still flies.
    uint32_t mShooterId = 0;
    bool mHasShooter = false;
};
