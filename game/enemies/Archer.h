#pragma once
// The archer: a flyer that waits until the ship comes near, turns and sways to a hovering
// spot beside it, then repeats its round: aim (turning upright), shoot one arrow at Dezira
// with a lift for the distance, hold, turn back, drift along its idle path, brake, aim
// again. Its hovering height follows the ship's after a delay. Dezira's attack, the hull
// while the ship dashes and its own arrow sent back kill it.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"
#include "game/ship/Path.h"

#include <glm/vec3.hpp>

#include <vector>

class EnemyBullet;
class EnemyRangeDebug;
class RigidBody;
class SpineAnimation;
class StationInterface;
class Transform2D;
class Voice;
class WorldMovement;

class Archer : public Script
{
    DORVEL_COMPONENT(Archer)

    enum StateId : int
    {
        Wait = 0, TurnToSpot, Approach, Idle, Aim, Shoot, Hold, TurnBack, Brake, Death, StateCount
    };

    Archer();

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;
    void Initialize() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;

    StateId CurrentState() const;
    void SetNextState(StateId state) { mStateMachine.mNext = &mStates[state]; }

    bool mRectActiveRange = false;
    float mActiveRange = 50.0f;
    float mActiveRangeY = 20.0f;
    float mActiveRangeRight = 10.0f;
    bool mAnimStarted = false;
    float mAnimDelay = 0.0f;
    GameObject* mBullet = nullptr;
    RigidBody* mBulletBody = nullptr;
    float mArriveTolerance = 3.0f;
    float mSlowRadius = 6.0f;
    glm::vec3 mIdleSpot{0.0f};
    StateMachine mStateMachine;
    float mPathTime = 0.0f;
    Path mIdlePath;
    float mStartAngle = 0.0f;
    float mTargetAngle = 0.0f;
    bool mScrollSet = false;
    float mBulletSpeed = 0.0f;
    float mAttackAngle = 0.04f;
    glm::vec3 mDistanceToShip{20.0f, 10.0f, 0.0f};
    float mIdleTime = 5.0f;
    float mIdleVel = 6.0f;
    float mIdleSpeed = 6.0f;
    float mDeceleratingVel = 2.0f;
    float mChargeTime = 1.5f;
    float mReactionVelocity = 2.0f;
    float mReactionTime = 3.0f;
    float mReactionTimer = 0.0f;
    glm::vec3 mAnchor{0.0f};
    float mToIdleVel = 20.0f;
    float mApproachSpeed = 20.0f;
    float mPeriodToGoToIdle = 1.0f;
    float mStateTimer = 0.0f;

private:
    void WaitUpdate();
    void TurnToSpotEnter();
    void TurnToSpotUpdate();
    void ApproachUpdate();
    void ApproachExit();
    void ResetStateTimer();
    void IdleUpdate();
    void IdleExit();
    void AimEnter();
    void AimUpdate();
    void ShootEnter();
    void ShootUpdate();
    void ShootExit();
    void HoldUpdate();
    void HoldExit();
    void TurnBackEnter();
    void TurnBackUpdate();
    void BrakeUpdate();
    void DeathEnter();
    void DeathUpdate();

    void MakeArrow();
    void AnchorHeight();
    void FollowIdlePath();
    // One approach step with time term t; returns the rotation it faces.
    float ApproachStep(float t);
    void TurnBetween(float fraction);
    void Kill();
    glm::vec3 ShipPosition() const;

    std::vector<State> mStates;
    Transform2D* mTransform = nullptr;
    Transform2D* mShipTransform = nullptr;
    Transform2D* mPlayerTransform = nullptr;
    SpineAnimation* mSpine = nullptr;
    StationInterface* mStationInterface = nullptr;
    WorldMovement* mWorldMovement = nullptr;
    EnemyRangeDebug* mRangeDebug = nullptr;
    EnemyBullet* mArrow = nullptr;
    Voice* mAttackVoice = nullptr;
    Voice* mDeathVoice = nullptr;
    Voice* mSpinVoice = nullptr;
    bool mArrowMissingLogged = false;
};
