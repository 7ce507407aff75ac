#pragma once
// The deck cannon on "SCannonUp". Dezira mans it with interact, aims it up and down within
// its limits and fires the ship controller's pooled bullets with attack while ammunition
// lasts; every shot recoils, shakes the camera, plays a sound and updates the HUD's
// ammunition counter (UpdateAmmoHUD). An empty cannon gives a blank puff instead. The
// reload station and the power-ups give shots back through AddAmmo and RefillAmmo.
#include "game/ship/Station.h"

#include <glm/vec2.hpp>

class CameraShake;
class FixingLogic;
class ParticleSystem;
class PlayerMovement;
class SpineAnimation;
class StationInterface;
class StationReload;
class Voice;

class StationCannonUp : public Station
{
    DORVEL_COMPONENT(StationCannonUp)

    // The looks SetCannonAnimation plays.
    enum CannonAnim : int { AnimIdle = 0, AnimNone = 1, AnimUnused = 2, AnimShooting = 3 };

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    bool IsBroken() const override { return mBroken; }
    bool CanBeUsed() const override { return !mBroken && !mOccupied && mEnabled; }
    void Break() override;
    void Repair() override;
    void Leave() override;
    GameObject* GetTarget() override { return mOwnerObj; }
    int GetStationId() const override { return CannonUp; }
    int GetWeight() const override { return mWeight; }

    void SetCannonAnimation(int anim);
    void Shoot();
    void AddAmmo();
    void RefillAmmo();
    bool Full() const { return mAmmo >= mAmmoStart; }

    // A held shot's deviation in whole degrees, from two random draws: in (-range, range),
    // and 0 when the range is not positive.
    static int Deviation(int range, int magnitudeDraw, int signDraw);

    // Tuning (stored).
    float mShootingSpeed = 0.0f;
    int32_t mDeviationRange = 0;
    float mRecoilTime = 0.0f;
    glm::vec2 mRotationLimit{0.0f};
    float mShakeMagnitude = 0.0f;
    float mShakeTime = 0.0f;
    int32_t mShakeType = 0;
    int32_t mAmmoStart = 0;
    float mRotationSpeed = 0.0f;
    float mBulletRange = 0.0f;
    float mOpDeviationTime = 0.0f;
    int32_t mWeight = 0;

    int32_t mAmmo = 0;
    float mShotTimer = 0.0f;
    float mDeviation = 0.0f;
    float mOpDeviationTimer = 0.0f;
    float mBlankTimer = 0.0f;
    int mNextBullet = 0;
    bool mBroken = false;

private:
    void Aim();
    void Fire();
    void ShowAmmo(bool show) const;

    FixingLogic* mFixing = nullptr;
    SpineAnimation* mSpine = nullptr;
    GameObject* mPlayer = nullptr;
    PlayerMovement* mPlayerMovement = nullptr;
    StationInterface* mShip = nullptr;
    CameraShake* mCameraShake = nullptr;
    ParticleSystem* mBlankShot = nullptr;
    StationReload* mReload = nullptr;
    Voice* mReloadVoice = nullptr;
    Voice* mOutOfAmmoVoice = nullptr;
    Voice* mShotVoice = nullptr;
    Voice* mEnterVoice = nullptr;
};
