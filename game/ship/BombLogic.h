#pragma once
// A bomb obstacle lying on the ship. Left unarmed (as a level places it) it only keeps its
// settings: a visible one clears itself away at once, it stops Dezira when she presses
// interact on it and it removes the enemies that touch it. Armed (Arm), it counts down on
// the station it lies on, flashing red ever faster, and explodes: two bursts, damage
// aimed at that station, a camera shake; once the bursts have played out it is removed
// with them. Dezira defuses an armed bomb by holding interact
// on it for the defuse time; letting go cancels it.
#include "core/Script.h"

class CameraShake;
class CircleCollider;
class PlayerMovement;
class RigidBody;
class SpriteComponent;
class Station;
class StationInterface;
class Transform2D;

class BombLogic : public Script
{
    DORVEL_COMPONENT(BombLogic)

    static constexpr float Unarmed = -5.0f;
    static constexpr float FirstFlash = 1.5f;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Starts the countdown (mExplodeTime; a countdown of 0 or less explodes on the next frame).
    void Arm();
    bool Armed() const { return mExplodeTimer != Unarmed; }

    float mExplodeTime = 0.0f;
    float mExplodeTimer = Unarmed;
    float mFlashThreshold = FirstFlash;
    float mShakeMagnitude = 0.0f;
    float mShakeTime = 0.0f;
    int32_t mShakeType = 0;
    float mDesactiveTime = 0.0f;
    float mDefuseTimer = Unarmed;
    float mDamage = 1.0f;
    bool mDefusing = false;
    bool mExploded = false;
    int32_t mStation = -1;
    GameObject* mExplosions[2] = {};

private:
    // Parks the bursts that have played out; whether all have.
    bool ParkSpentExplosions();
    void CountDown();
    void Explode();
    void Defuse();
    void HoldOnStation();
    Station* LyingOn() const;

    Transform2D* mTransform = nullptr;
    SpriteComponent* mSprite = nullptr;
    CameraShake* mCameraShake = nullptr;
    GameObject* mPlayer = nullptr;
    RigidBody* mPlayerBody = nullptr;
    PlayerMovement* mPlayerMovement = nullptr;
    StationInterface* mShip = nullptr;
};
