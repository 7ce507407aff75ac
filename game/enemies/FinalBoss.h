#pragma once
// Runs the final boss fight as a state machine on the boss's head. Each state picks one of
// the boss's named paths, starts it and waits for it to end, switching the boss's looks,
// the screen's tint, the sounds and the boss camera's shot on the way. The entrance and the
// return are played by FrontBoss and BackBoss while this script rests; they hand the fight
// back with ActivateMidBoss. The boss takes damage only through GetDamageBoss, so every hit
// box and the boss's own blast go through one handler, also while this script rests.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"
#include "graphics/Color.h"

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

class FinalBossCamera;
class FinalBossPaths;
class GameObject;
class SpineAnimation;
class Transform2D;
class Voice;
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

    // The charge's length: the flame comes this long before the charging path ends.
    static constexpr float ChargeTime = 4.7667f;
    // The reaction to a head hit always lasts this long ("mDashReactionTime" is kept only).
    static constexpr float DashReactionTime = 2.0f;
    // How much the charge darkens the screen.
    static constexpr float ChargeDarkening = 0.3f;
    static constexpr int MaxHullHits = 2;
    static constexpr float DeathHold = 8.0f;
    // The death fade's speed: its "time" runs from 0 to 1 in 4 s.
    static constexpr float DeathFadeSpeed = 0.25f;

    FinalBoss();
    ~FinalBoss() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    void GoTo(StateId state) { mStateMachine.mNext = &mStates[state]; }
    bool IsIn(StateId state) const { return mStateMachine.mCurrent == &mStates[state]; }
    // The state the machine runs now, StateCount before the first.
    StateId Current() const;

    // How many of a kind one call brings: from start to end inclusive; an end below the start
    // gives the start.
    static int DrawCount(int32_t start, int32_t end);
    // Spawns the four kinds' waves around the ship, as the enemy call does.
    void SpawnWaves();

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
    bool mEffectStarted = false;
    int mHullHitsLeft = 0;
    bool mFireSoundsOn = false;
    float mTimer = 0.0f;
    float mFadeTimer = 0.0f;

private:
    void OnMidBoss(const ActivateMidBoss* event);
    void OnDamage(const GetDamageBoss* event);

    void EnterStart();
    void EnterFightStart();
    void EnterBeforeFireAttack();
    void EnterChargingFireAttack();
    void UpdateChargingFireAttack();
    void ExitChargingFireAttack();
    void EnterFireAttack();
    void UpdateFireAttack();
    void ExitFireAttack();
    void EnterDashReaction();
    void UpdateDashReaction();
    void EnterDashReactionPath();
    void UpdateDashReactionPath();
    void EnterAfterFireAttack();
    void EnterBeforeEnemyCalling();
    void UpdateBeforeEnemyCalling();
    void EnterEnemyCalling();
    void UpdateEnemyCalling();
    void EnterRushHull();
    void UpdateRushHull();
    void ExitRushHull();
    void EnterBeforeRushShip();
    void EnterRushShipAnticip();
    void ExitRushShipAnticip();
    void EnterRushShip();
    void ExitRushShip();
    void EnterBackToFightStart();
    void EnterDeath();
    void UpdateDeath();

    // The update of every state that only waits for its path, then moves on.
    void WaitForPath(StateId next);
    // The current path's time still to run.
    float Remaining() const;
    void SetAllFlips(bool flip);
    void Shot(int cameraState);
    void PlayIdle();
    void StartCharge();
    void PlayFireAndWind();
    void SpawnWave(const char* archetype, int count, const glm::vec3& ship);
    // The local position of "Ship", reported once when it is missing.
    bool ShipPosition(glm::vec3& position);

    std::array<State, StateCount> mStates;
    StateMachine mStateMachine;
    Transform2D* mTransform = nullptr;
    Transform2D* mRootTransform = nullptr;
    FinalBossPaths* mPaths = nullptr;
    FinalBossCamera* mCamera = nullptr;
    SpineAnimation* mCharge = nullptr;
    SpineAnimation* mGrowl = nullptr;
    SpineAnimation* mExplosion = nullptr;
    GameObject* mChargeObject = nullptr;
    Color mSavedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Voice* mCallVoice = nullptr;
    Voice* mFireVoice = nullptr;
    Voice* mWindVoice = nullptr;
    Voice* mAnticipationVoice = nullptr;
    Voice* mExplosionVoice = nullptr;
    bool mShipMissingLogged = false;
    bool mFinalLevelMissingLogged = false;
};
