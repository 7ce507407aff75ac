#pragma once
// Runs the final boss fight as a state machine on the boss's head. Each state picks one of
// the boss's named paths, starts it and waits for it to end, switching the boss's looks on
// the way. The entrance and the return are played by FrontBoss and BackBoss while this
// script rests; they hand the fight back with ActivateMidBoss. The boss takes damage only
// through GetDamageBoss, so every hit box and the boss's own blast go through one handler.
// The fight so far: the entrance, the opening pass and the approach to the fire attack.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"

#include <array>
#include <cstdint>

class FinalBossPaths;
class SpineAnimation;
class Transform2D;
struct ActivateMidBoss;
struct GetDamageBoss;

class FinalBoss : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(FinalBoss)

public:
    enum StateId : int
    {
        Start = 0,
        FightStart,
        BeforeFireAttack,
        ChargingFireAttack,
        FireAttack,
        DashReaction,
        DashReactionPath,
        AfterFireAttack,
        BeforeEnemyCalling,
        EnemyCalling,
        RushHull,
        BeforeRushShip,
        RushShipAnticip,
        RushShip,
        BackToFightStart,
        Death,
        StateCount,
    };

    FinalBoss();
    ~FinalBoss() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    void GoTo(StateId state) { mStateMachine.mNext = &mStates[state]; }
    bool IsIn(StateId state) const { return mStateMachine.mCurrent == &mStates[state]; }

    float mSpawnOffsetXS = 0.0f;
    float mSpawnOffsetXE = 0.0f;
    float mSpawnOffsetYS = 0.0f;
    float mSpawnOffsetYE = 0.0f;
    int32_t mGruntRangeS = 0;
    int32_t mGruntRangeE = 0;
    int32_t mArcherRangeS = 0;
    int32_t mArcherRangeE = 0;
    int32_t mKamikazeRangeS = 0;
    int32_t mKamikazeRangeE = 0;
    int32_t mBomberRangeS = 0;
    int32_t mBomberRangeE = 0;
    float mHealth = 10.0f;
    float mDashReactionTime = 0.0f;

    float mStartTimer = 0.0f;
    float mStartDelay = 1.0f;
    float mHeadHits = 0.0f;

private:
    void OnMidBoss(const ActivateMidBoss* event);
    void OnDamage(const GetDamageBoss* event);

    void EnterStart();
    void EnterFightStart();
    void EnterBeforeFireAttack();
    // The update of every state that only waits for its path, then moves on.
    void WaitForPath(StateId next);
    void SetAllFlips(bool flip);

    std::array<State, StateCount> mStates;
    StateMachine mStateMachine;
    Transform2D* mTransform = nullptr;
    Transform2D* mRootTransform = nullptr;
    FinalBossPaths* mPaths = nullptr;
    SpineAnimation* mCharge = nullptr;
    SpineAnimation* mGrowl = nullptr;
    SpineAnimation* mExplosion = nullptr;
};
