#pragma once
// The dash station on "SDash": a press of interact charges (the ship backs off at half its
// normal speed), then the ship dashes, accelerating up to a limit for mDashingTime with
// camera shake, fast smoke and wind and the ship's dash effect, and then the station cools
// down for mRecoilTime, its light going red, orange, yellow and back to green. Cutscenes
// end a dash at once with ResetDash.
#include "game/ship/Station.h"

#include <vector>

class CameraShake;
class FixingLogic;
class ParticleSystem;
class PlayerMovement;
class SpineAnimation;
class StationInterface;
class Voice;

class StationDash : public Station
{
    DORVEL_COMPONENT(StationDash)

    enum DashColour : int { Green = 0, Yellow = 1, Orange = 2, Red = 3 };
    static constexpr float NoTimer = -5.0f;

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
    GameObject* GetTarget() override { return mOwnerObj; }
    int GetStationId() const override { return Station::Dash; }
    int GetWeight() const override { return mWeight; }

    void StartDash();
    // Ends a dash at once and starts the cool-down; a charge in progress is left alone.
    void ResetDash();
    void UpdateCooldownLook();

    // The colour the light shows for a cool-down timer, from the colour it shows now: green
    // stays green; a finished cool-down (or none to wait for) turns green; below two thirds
    // of the cool-down orange, below one third yellow; otherwise it stays.
    static int CooldownColour(int current, float cooldownTimer, float recoilTime);

    float mDashingTime = 0.0f;
    float mRecoilTime = 0.0f;
    float mChargeTime = 0.0f;
    float mShakeMagnitude = 0.0f;
    float mShakeTime[3] = {0.0f, 0.0f, 0.0f};
    float mDashAcceleration = 90.0f;
    float mDashSpeedLimit = 30.0f;
    int32_t mWeight = 0;

    float mChargeTimer = NoTimer;
    float mDashTimer = NoTimer;
    float mCooldownTimer = NoTimer;
    int mDashColour = Green;
    bool mBroken = false;

private:
    void Charge();
    void Dash();
    void PlayParts(const char* animation);
    void ScaleWorldParticles(float initial, float final, float windPeriod1, float windPeriod2);
    void SetEffects(bool on);
    void SendSpeed(float target) const;

    bool mChargeSoundAllowed = true;
    bool mDashSoundAllowed = true;
    Voice* mChargeVoice = nullptr;
    Voice* mDashVoice = nullptr;
    std::vector<ParticleSystem*> mDashEffects;
    FixingLogic* mFixing = nullptr;
    SpineAnimation* mSpine = nullptr;
    PlayerMovement* mPlayerMovement = nullptr;
    StationInterface* mShip = nullptr;
    CameraShake* mCameraShake = nullptr;
};
