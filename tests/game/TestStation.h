#pragma once
// A station for the tests: breaks and repairs, counts both, and tells its outline as the
// real stations do.
#include "game/ship/Station.h"

class TestStation : public Station
{
    DORVEL_COMPONENT(TestStation)

    bool IsBroken() const override { return mBroken; }
    bool CanBeUsed() const override { return !mBroken && mEnabled; }
    void Break() override;
    void Repair() override;
    GameObject* GetTarget() override { return mOwnerObj; }
    int GetStationId() const override { return mId; }
    int GetWeight() const override { return 1; }
    void FromJson(const Json::Value& value) override;
    void ToJson(Json::Value& componentMap) const override;

    bool mBroken = false;
    int mId = 0;
    int mBreaks = 0;
    int mRepairs = 0;
};
