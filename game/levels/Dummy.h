#pragma once
// The training dummy in the hangar. Dezira's attack knocks it over on its last life: it
// flies off away from her, spinning ever slower, and is gone after its destroy time. Its fall
// opens the blocked door, lets the chicken roam and wakes the market's shopkeeper.
#include "core/Script.h"

class SpriteComponent;

class Dummy : public Script
{
    DORVEL_COMPONENT(Dummy)

    void Initialize() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;

    int32_t mLives = 3;
    float mTimeToGoNormal = 0.0f;
    float mDestroyTimer = 0.0f;
    float mSpinSpeed = 0.0f;

private:
    // Everything the hit that took the last life sets going.
    void KnockOut(const EventSystem::CollisionEvent* event);

    SpriteComponent* mSprite = nullptr;
};
