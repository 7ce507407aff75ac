#pragma once
// The reload station on "SReload". Holding interact at it adds one shot to the cannon every
// mReloadTime seconds until the cannon is full; letting go early, or mAutoReload, hands over
// to a slow automatic refill that waits mStartAutoReloadTime and then adds one shot per
// mAutoReloadTime. Its "Reload" animation runs while shots are added. Five states: Idle,
// Reloading, AutoReloading, Broken and Full (the counter shows a full cannon for a moment).
#include "core/State.h"
#include "core/StateMachine.h"
#include "game/ship/Station.h"

#include <vector>

class PlayerMovement;
class SpineAnimation;
class StationCannonUp;
class StationInterface;

class StationReload : public Station
{
    DORVEL_COMPONENT(StationReload)

    enum StateId : int { Idle, Reloading, AutoReloading, BrokenState, Full, StateCount };

    StationReload();

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    bool IsBroken() const override { return CurrentState() == BrokenState; }
    bool CanBeUsed() const override;
    void Break() override;
    void Repair() override;
    GameObject* GetTarget() override { return mOwnerObj; }
    int GetStationId() const override { return Station::Reload; }
    int GetWeight() const override { return mWeight; }

    StateId CurrentState() const;
    StateId NextState() const;
    // The cannon fired: an automatic reload starts its wait again.
    void RestartAutoReload();

    float mReloadTime = 0.2f;
    bool mAutoReload = false;
    float mStartAutoReloadTime = 2.0f;
    float mAutoReloadTime = 0.7f;
    int32_t mWeight = 0;

    float mReloadTimer = -20.0f;
    float mFullHoldTime = 0.75f;
    float mFullTimer = -20.0f;

private:
    bool CannonFull() const;
    bool CannonBroken() const;
    void ShowAmmo(bool show) const;
    void SetSpineSpeed(float speed, float per);

    void IdleEnter();
    void IdleUpdate();
    void ReloadingEnter();
    void ReloadingUpdate();
    void ReloadingExit();
    void AutoEnter();
    void AutoUpdate();
    void AutoExit();
    void BrokenEnter();
    void FullEnter();
    void FullUpdate();
    void FullExit();

    std::vector<State> mStates;
    StateMachine mMachine;
    StationCannonUp* mCannon = nullptr;
    PlayerMovement* mPlayerMovement = nullptr;
    StationInterface* mShip = nullptr;
    SpineAnimation* mSpine = nullptr;
};
