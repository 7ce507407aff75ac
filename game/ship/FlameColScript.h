#pragma once
// One invisible tongue of the flamethrower's fire: it flies from the nozzle, grows, and
// while it lives kills the enemies it touches, pops mine balloons and heats mines. The
// flamethrower keeps a pool of them and sends them out in volleys of three.
#include "core/Script.h"

#include <glm/vec3.hpp>

class CircleCollider;
class RigidBody;
class Transform2D;

class FlameColScript : public Script
{
    DORVEL_COMPONENT(FlameColScript)

    void Initialize() override;
    void Update() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override {}
    void ToJson(Json::Value& componentMap) const override;

    // Sends the tongue off from the point with that velocity for life seconds, growing.
    void Launch(const glm::vec3& at, const glm::vec3& velocity, float life, float grow);
    bool Burning() const;

    // What the flames do to the mines, set by the mines' scripts (until then, nothing).
    static void (*PopBalloon)(GameObject& balloon);
    static void (*HeatMine)(GameObject& mine, float heat);

    float mGrowSpeed = 0.0f;
    float mLifeTimer = 0.0f;

private:
    Transform2D* mTransform = nullptr;
    RigidBody* mBody = nullptr;
    CircleCollider* mCollider = nullptr;
};
