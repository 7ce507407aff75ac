#pragma once
// The kamikaze: a flyer that waits out of reach until the ship comes near, sways to a
// hovering spot beside it, circles there along its idle path, winds up for 1.5 s and then
// charges straight at the ship. Striking the hull in the charge costs the ship a point of
// damage and ends it; Dezira's attack kills it at any time, and while the ship dashes any
// hull contact kills it harmlessly.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"
#include "game/ship/Path.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

class EnemyRangeDebug;
class ParticleSystem;
class SpineAnimation;
class StationInterface;
class Transform2D;
class Voice;
class WorldMovement;

class Kamikaze : public Script
{
    DORVEL_COMPONENT(Kamikaze)

    enum StateId : int { Wait = 0, Approach = 1, Idle = 2, Anticipation = 3, Attack = 4, StateCount = 5 };
    static constexpr float WindUpTime = 1.5f;

    Kamikaze();

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;
    void Initialize() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;

    StateId CurrentState() const;
    // Stops the trail and the wind-up sparks (its death).
    void StopParticles();

    std::string mAttackAnimName;
    bool mAnimStarted = false;
    float mAnimDelay = 0.0f;
    float mStateTimer = 0.0f;
    glm::vec3 mIdleSpot{0.0f};
    float mArriveTolerance = 3.0f;
    StateMachine mStateMachine;
    Path mIdlePath;
    bool mRectActiveRange = false;
    float mActiveRange = 50.0f;
    float mActiveRangeY = 20.0f;
    float mActiveRangeRight = 10.0f;
    float mIdleTime = 5.0f;
    float mIdleVel = 2.0f;
    float mReactionVelocity = 2.0f;
    float mReactionTime = 3.0f;
    float mReactionTimer = 0.0f;
    glm::vec3 mAnchor{0.0f};
    float mAttackVelocity = 2.0f;
    float mToIdleVel = 20.0f;
    float mPeriodToGoToIdle = 1.0f;
    float mStartAngle = 0.0f;
    float mTargetAngle = 0.0f;
    bool mScrollSet = false;
    glm::vec3 mAttackDir{0.0f};
    glm::vec3 mDistanceToShip{10.0f, 10.0f, 0.0f};

private:
    void WaitUpdate();
    void ApproachUpdate();
    void ApproachExit();
    void IdleEnter();
    void IdleUpdate();
    void AnticipationEnter();
    void AnticipationUpdate();
    void AttackEnter();
    void AttackUpdate();
    void AdjustAnchorHeight();
    void Kill();
    glm::vec3 ShipPosition() const;

    std::vector<State> mStates;
    Transform2D* mTransform = nullptr;
    Transform2D* mShipTransform = nullptr;
    SpineAnimation* mSpine = nullptr;
    ParticleSystem* mTrailParticles = nullptr;
    ParticleSystem* mChargingParticles = nullptr;
    StationInterface* mStationInterface = nullptr;
    WorldMovement* mWorldMovement = nullptr;
    EnemyRangeDebug* mRangeDebug = nullptr;
    Voice* mAttackVoice = nullptr;
    Voice* mAnticipationVoice = nullptr;
};
