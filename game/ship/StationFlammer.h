#pragma once
// The flamethrower on "SCannonDown". One press of interact runs a whole cycle: the barrel
// heats up (the heat effect turns from the cool to the hot colour, the camera shake rises),
// four flame phases follow, each with its own length of time and flame, fuel use,
// animation speed and shake, then the barrel cools down (the fuel bar refills) and the
// station is ready again. During the flames the fire particles burn and, every
// mRecoilTime, a fan of three flame colliders (FlameColScript) leaves the nozzle. Seven
// states: Idle, HeatUp, the four flames and Cooling.
#include "core/State.h"
#include "core/StateMachine.h"
#include "game/ship/Station.h"
#include "graphics/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

class CameraShake;
class FixingLogic;
class ParticleSystem;
class PlayerMovement;
class SpineAnimation;
class StationInterface;
class Voice;
namespace Rig
{
    class Bone;
}

class StationFlammer : public Station
{
    DORVEL_COMPONENT(StationFlammer)

    enum StateId : int { Idle, HeatUp, FirstFlame, BigFlame, PreFinalFlame, LastFlame, Cooling, StateCount };
    static constexpr int FlameColCount = 300;
    static constexpr float NoTimer = -10.0f;

    StationFlammer();
    ~StationFlammer() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    bool IsBroken() const override { return mBroken; }
    bool CanBeUsed() const override;
    void Break() override;
    void Repair() override;
    GameObject* GetTarget() override { return mTarget; }
    int GetStationId() const override { return Flammer; }
    int GetWeight() const override { return mWeight; }

    StateId CurrentState() const;
    // Starts a cycle when the station can be used now (what Dezira's press of interact does).
    void Ignite();
    // A colour one frame closer to to, moving at (to - from) per duration seconds and
    // stopping at to; a duration that is not positive reaches to at once.
    static Color HeatStep(const Color& current, const Color& from, const Color& to, float duration, float seconds);

    // What a flame phase is made of.
    struct Phase
    {
        int shakeType;
        float shakeMagnitude;
        float time, length, fuel, animSpeed;
        StateId next;
    };
    Phase PhaseOf(StateId state) const;

    float mShakeMagnitude = 0.0f;
    float mFlameSpeed = 0.0f;
    float mRecoilTime = 0.0f;
    float mAngleCorrection = 1.0f;
    float mAngle = 0.1f;
    float mFireLenVar = 0.5f;
    float mHeatUpTime = 2.0f;
    float mFirstFlameTime = 2.0f, mBigFlameTime = 4.0f, mPreFinalFlameTime = 1.0f, mLastFlameTime = 2.0f;
    float mCoolingTime = 4.0f;
    float mFirstFlameLen = 5.0f, mBigFlameLen = 10.0f, mPreFinalFlameLen = 7.5f, mLastFlameLen = 5.0f;
    float mFirstFlameConsumption = 0.3f, mBigFlameConsumption = 0.5f, mPreFinalFlameConsumption = 0.1f,
          mLastFlameConsumption = 0.1f;
    float mFirstFlameAnimSpeed = 1.0f, mBigFlameAnimSpeed = 1.0f, mPreFinalFlameAnimSpeed = 1.0f,
          mLastFlameAnimSpeed = 1.0f;
    Color mCoolColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color mHotColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 mCoolingSmokeLifetimeRange{1.4f, 1.6f};
    std::string mSpineObjName;
    std::string mBoneName;
    int32_t mWeight = 0;

    float mPhaseTimer = NoTimer;
    float mVolleyTimer = NoTimer;
    GameObject* mFlameCols[FlameColCount] = {};
    int mNextFlameCol = 0;
    glm::vec3 mFuelBarRestPosition{0.0f};
    glm::vec3 mFuelBarRestScale{1.0f};
    bool mBroken = false;
    bool mInert = false;

private:
    bool CheckPointers();
    void FillPool();
    void MakeTarget();
    void StopFlames();
    void SpawnFlameColliders(float spread, float length);
    void SetAnimSpeed(float speed);
    void PlayHeatAndBarrel(const char* animation, bool loop);
    void Shake(int type, float magnitude, float time);
    void Go(StateId state) { mMachine.mNext = &mStates[state]; }

    void IdleEnter();
    void HeatUpEnter();
    void HeatUpUpdate();
    void HeatUpExit();
    void FlameEnter(StateId phase);
    void FlameUpdate(StateId phase);
    void FlameExit(StateId phase);
    void CoolingEnter();
    void CoolingUpdate();
    void CoolingExit();

    std::vector<State> mStates;
    StateMachine mMachine;
    FixingLogic* mFixing = nullptr;
    PlayerMovement* mPlayerMovement = nullptr;
    StationInterface* mShip = nullptr;
    CameraShake* mCameraShake = nullptr;
    SpineAnimation* mHeatEffect = nullptr;
    SpineAnimation* mBarrel = nullptr;
    SpineAnimation* mExhaust = nullptr;
    ParticleSystem* mFire = nullptr;
    ParticleSystem* mCoolingSmoke = nullptr;
    Transform2D* mFuelBar = nullptr;
    SpineAnimation* mNozzleSpine = nullptr;
    Rig::Bone* mNozzleBone = nullptr;
    GameObject* mTarget = nullptr;
    Voice* mFireVoice = nullptr;
    bool mWarned = false;
};
