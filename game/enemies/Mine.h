#pragma once
// A sea mine hanging under its balloons (first child, MineBalloons) with its blast area as
// last child (MineExplosion). Two hits set it off: the first makes it glow and pulse until
// it explodes; the balloons popped, it falls, explodes on rocks and kills the enemies it
// meets, and the flame heats it until it explodes. The hull sets it off at once and takes
// two points of damage.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"

#include <cstdint>
#include <vector>

class CameraShake;
class CircleCollider;
class RigidBody;
class Sonar;
class SpineAnimation;
class StationInterface;
class Voice;

class Mine : public Script
{
    DORVEL_COMPONENT(Mine)

    enum StateId : int { Held = 0, Falling = 1, Exploded = 2, StateCount = 3 };

    Mine();

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    void Explode();
    StateId CurrentState() const;
    void SetNextState(StateId state) { mStateMachine.mNext = &mStates[state]; }
    // One hit taken off what is left (never below 0).
    void Hit();

    float mShakeMagnitude = 0.0f;
    float mShakeTime = 0.0f;
    int32_t mShakeType = 0;
    float mTimeToExplode = 2.0f;
    float mTimeToHeat = 2.0f;
    uint8_t mHitsLeft = 2;
    float mHeatTimer = 0.0f;
    float mHeat = 0.0f;
    float mDamage = 1.0f;
    float mLifeTimer = 2.0f;
    float mLifeTime = 2.0f;

private:
    void Glow();
    void Heat();
    void FallingEnter();
    void FallingUpdate();
    void ExplodedUpdate();

    std::vector<State> mStates;
    StateMachine mStateMachine;
    RigidBody* mBody = nullptr;
    CircleCollider* mCollider = nullptr;
    SpineAnimation* mSpine = nullptr;
    StationInterface* mShipController = nullptr;
    CameraShake* mCameraShake = nullptr;
    Sonar* mSonar = nullptr;
    Voice* mExplosionVoice = nullptr;
};
