#pragma once
// The steering wheel on "SWheel", a child of "Ship". Manned, up and down raise and lower the
// ship (the wheel's parent) between two world heights, tilting it nose-up or nose-down and
// playing the hull parts' "up" and "down"; released, the ship coasts to a stop and levels
// out. The rudder ("SRudder") holds the ship controller's steering slot and passes breaking,
// repairing, leaving and enabling on to the wheel.
#include "game/ship/Station.h"

class CameraShake;
class FixingLogic;
class PlayerMovement;
class RigidBody;
class StationInterface;

class StationWheel : public Station
{
    DORVEL_COMPONENT(StationWheel)

    enum SteerState : int { SteerUp = 0, SteerDown = 1, SteerNeutral = 2 };

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    bool IsBroken() const override { return mBroken; }
    bool CanBeUsed() const override { return !mOccupied && !mBroken && mUsable; }
    void Break() override;
    void Repair() override { mBroken = false; }
    void Leave() override;
    GameObject* GetTarget() override { return nullptr; }
    int GetStationId() const override { return Rudder; }
    int GetWeight() const override { return mWeight; }

    float mUpperLimit = 0.0f;
    float mLowerLimit = 0.0f;
    int mSteerState = SteerNeutral;
    float mMaxClimbSpeed = 3.0f;
    float mClimbSpeed = 0.0f;
    float mTiltRate = 0.08f;
    float mMaxTilt = 0.19634955f;
    bool mSteeringUp = false;
    bool mSteeringDown = false;
    bool mUsable = true;
    bool mBroken = false;
    int32_t mWeight = 0;

private:
    void FindPartners();
    void Steer();
    void Level();
    void Coast();
    void BackToIdle();
    void PlayParts(const char* hull, const char* jaws);

    FixingLogic* mFixing = nullptr;
    GameObject* mPlayer = nullptr;
    PlayerMovement* mPlayerMovement = nullptr;
    RigidBody* mPlayerBody = nullptr;
    StationInterface* mShip = nullptr;
    Transform2D* mShipTransform = nullptr;
    CameraShake* mCameraShake = nullptr;
};
