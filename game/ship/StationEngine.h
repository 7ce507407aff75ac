#pragma once
// The ship's engine on "SEngine": nobody mans it, it only breaks and is repaired. While it
// is broken the ship eases down to mShipVelWhenBroken and bleeds life (the ship controller's
// bleed) and its fire burns; a repair brings back the normal speed. Enemies attack it at its
// child "target", made with a repair area when the level has none.
#include "game/ship/Station.h"

class StationEngine : public Station
{
    DORVEL_COMPONENT(StationEngine)

    void Initialize() override { Station::Initialize(); }
    void OnAwake() override;
    void Update() override { RecoverSquash(); }
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    bool IsBroken() const override { return mBroken; }
    bool CanBeUsed() const override { return false; }
    void Break() override;
    void Repair() override;
    GameObject* GetTarget() override { return mTarget; }
    int GetStationId() const override { return Engine; }
    int GetWeight() const override { return mWeight; }

    // The child "target", made (with a box and a repair watching slot) when it is missing.
    static GameObject* FindOrMakeTarget(GameObject& station, int slot);

    int32_t mWeight = 0;
    float mShipVelWhenBroken = 0.0f;
    bool mBroken = false;
    GameObject* mTarget = nullptr;

private:
    void SendSpeed(float target) const;
};
