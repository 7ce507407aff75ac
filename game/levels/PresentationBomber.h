#pragma once
// The bomber's first appearance, told as a short cinematic: once the bomber comes into
// view the player's control is held, the camera frames the ship and the bomber, the bomber
// flies to its marks over a rock, drops its bomb there, is caught by its own blast and
// falls into the sea; then control comes back. It sits in a group that scrolls with the
// world, beside the marks "target1", "finalTarget" and the rock "Rock".
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"

#include <deque>

class CameraLogic;
class SpineAnimation;
class StationDash;
class Transform2D;

class PresentationBomber : public Script
{
    DORVEL_COMPONENT(PresentationBomber)

    PresentationBomber();

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;

    enum StateId : int { Waiting, Holding, Flying, Aiming, WaitingForBlast, Falling, Exiting, StateCount };
    StateId CurrentState() const;

    // Seconds the bomber aims over the target before the bomb falls.
    float mDropTime = 0.0f;
    float mTimer = 0.0f;

private:
    void Go(StateId state);
    GameObject* Group() const;
    void Frame();
    // One step towards the front target; true once the queue is empty.
    bool FlyToTargets();
    void DropBomb();
    void HoldEnter();
    void HoldUpdate();
    void FlyUpdate();
    void AimEnter();
    void AimUpdate();
    void BlastEnter();
    void BlastUpdate();
    void BlastExit();
    // Caught by the blast (or given up waiting for it): it drops into the sea.
    void StartFall();
    void FallEnter();
    void FallUpdate();
    void FallExit();
    void ExitUpdate();
    void SetFloating(bool on);

    State mStates[StateCount];
    StateMachine mMachine;
    std::deque<Transform2D*> mTargets;
    Transform2D* mTransform = nullptr;
    SpineAnimation* mSpine = nullptr;
    GameObject* mFinalTarget = nullptr;
    GameObject* mCamera = nullptr;
    CameraLogic* mCameraLogic = nullptr;
    Transform2D* mShip = nullptr;
    StationDash* mDash = nullptr;
};
