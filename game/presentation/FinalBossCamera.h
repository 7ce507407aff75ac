#pragma once
// The boss fight's camera director. It holds one shot per moment of the fight and glides
// the camera to the shot the boss asks for; most shots keep the camera on a point between
// the ship and the boss's head, so the two stay in view as the boss moves. The director
// only computes the desired position: CameraShake places the camera there, shaken.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"
#include "game/presentation/CameraState.h"

#include <array>

class Camera;
class CameraShake;
class FinalBossPaths;
class Transform2D;

class FinalBossCamera : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(FinalBossCamera)

public:
    // One state per shot, in the order of the shots.
    enum StateId : int
    {
        Ship = 0,
        FightStart,
        BeforeFireAttack,
        FireAttack,
        AfterFireAttack,
        RushHull,
        GoBack,
        BeforeRushShip,
        RushShip,
        BackToFightStart,
        FightRestart,
        Death,
        StateCount,
    };

    // The shot after the return to the fight's start waits this long once it has arrived.
    static constexpr float RestartWait = 2.0f;

    FinalBossCamera();
    ~FinalBossCamera() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // Asks for a shot; the switch happens at the camera's next update.
    void Request(StateId state) { mStateMachine.mNext = &mStates[state]; }
    // The state running now, StateCount before the first update.
    StateId Current() const;
    // Starts the glide from the camera's position and width to shot i.
    void StartShot(int shot);

    // The follow rule's target for a shot: its offset from the ship, then pulled toward the
    // head by 1/k of their sum on each axis.
    static glm::vec3 FollowTarget(const glm::vec3& offset, const glm::vec3& ship, const glm::vec3& head, float k);

    // The JSON key of each shot.
    static const char* ShotKey(int shot);

    std::array<CameraState, StateCount> mShots;
    glm::vec3 mCameraPos{0.0f};
    CameraGlide mGlide;
    bool mFirstEntry = true;

private:
    void EnterShip();
    void EnterDeath();
    void UpdateShipLevel(int shot, bool eased);
    void UpdateBackToFightStart();
    void FollowShot(int shot, float k);
    void UpdateFireAttack();
    void UpdateDeath();
    glm::vec3 DeathTarget() const;
    glm::vec3 ShipPosition() const;
    glm::vec3 HeadPosition() const;
    void ApplyWidth(float factor);

    std::array<State, StateCount> mStates;
    StateMachine mStateMachine;
    Camera* mCamera = nullptr;
    Transform2D* mTransform = nullptr;
    CameraShake* mShake = nullptr;
    Transform2D* mShip = nullptr;
    Transform2D* mHead = nullptr;
    FinalBossPaths* mPaths = nullptr;
};
