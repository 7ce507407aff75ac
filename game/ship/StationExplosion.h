#pragma once
// The blast shown when a station breaks: an explosion skeleton plays once and, for a short
// time, its circle kills the enemies it touches.
#include "core/Script.h"

class CircleCollider;
class SpineAnimation;
class Voice;

class StationExplosion : public Script
{
    DORVEL_COMPONENT(StationExplosion)

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Starts the blast (again): animation, killing circle and, unless still playing, its sound.
    void Explode();

    static constexpr float AtRest = -5.0f;

    float mExplosionTime = 0.0f;
    float mExplosionTimer = AtRest;

private:
    SpineAnimation* mSpine = nullptr;
    CircleCollider* mCollider = nullptr;
    Voice* mVoice = nullptr;
};
