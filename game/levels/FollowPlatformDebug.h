#pragma once
// A test-level probe: the object copies the position of whatever it last started touching,
// until that contact ends, to try carrying things on moving platforms.
#include "core/Script.h"

class Transform2D;

class FollowPlatformDebug : public Script
{
    DORVEL_COMPONENT(FollowPlatformDebug)

    void Initialize() override;
    void Update() override;
    void ToJson(Json::Value& componentMap) const override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionEnded(const EventSystem::CollisionEvent* event) override;

    Transform2D* mFollowed = nullptr;

private:
    Transform2D* mTransform = nullptr;
};
