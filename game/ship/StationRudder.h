#pragma once
// The rudder on "SRudder": the station of the ship controller's steering slot. Nobody mans
// it; it hands breaking, repairing, leaving and enabling to the wheel ("SWheel"), so that
// damage, enemies and cutscenes that work the slot act on the wheel.
#include "game/ship/Station.h"

class StationWheel;

class StationRudder : public Station
{
    DORVEL_COMPONENT(StationRudder)

    void Initialize() override;
    void OnAwake() override;
    void Update() override { RecoverSquash(); }
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    bool IsBroken() const override;
    bool CanBeUsed() const override { return mEnabled; }
    void SetEnabled(bool enabled) override;
    void Break() override;
    void Repair() override;
    void Leave() override;
    GameObject* GetTarget() override { return mOwnerObj; }
    int GetStationId() const override { return Rudder; }
    int GetWeight() const override { return mWeight; }

    StationWheel* mWheel = nullptr;
    int32_t mWeight = 0;

private:
};
