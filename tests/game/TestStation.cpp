/*
 * Break and Repair set one flag and count each call, even repeated ones. Break also sends an
 * outline event, which numbers the station mId + 1.
 */
#include "game/TestStation.h"

#include "game/GameEvents.h"

DORVEL_REGISTER_COMPONENT(TestStation, Station)

void TestStation::Break()
{
    mBroken = true;
    ++mBreaks;
    StationOutlineEvent outline;
    outline.duration = 0.2f;
    outline.station = mId + 1;
    GameEvents::Send(outline);
}

void TestStation::Repair()
{
    mBroken = false;
    ++mRepairs;
}

void TestStation::FromJson(const Json::Value& value)
{
    // A value that isn't an object gives id 0.
    mId = value.isObject() ? value["mId"].asInt() : 0;
}

void TestStation::ToJson(Json::Value& componentMap) const
{
    componentMap["TestStation"]["mId"] = mId;
}
