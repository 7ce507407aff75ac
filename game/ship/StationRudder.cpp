/*
 * Passes the work of the steering slot on to the StationWheel that OnAwake looks up, and keeps no
 * broken state of its own. Until that lookup succeeds, Break and Repair only send their outline,
 * and the other forwarded calls do nothing.
 */
#include "game/ship/StationRudder.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/ship/StationWheel.h"

DORVEL_REGISTER_COMPONENT(StationRudder, Station)

void StationRudder::Initialize()
{
    Station::Initialize();
    // The rudder itself is never used: its area lights up only to repair the wheel.
    mEnabled = false;
}

void StationRudder::OnAwake()
{
    GameObject* wheel = Manager::FindObject("SWheel");
    mWheel = wheel ? wheel->GetComponent<StationWheel>() : nullptr;
    if (!mWheel)
        Log::Error("StationRudder", "OnAwake", "no object \"SWheel\" with its wheel: the rudder steers nothing");
}

bool StationRudder::IsBroken() const
{
    return mWheel && mWheel->IsBroken();
}

// Sets the wheel's mUsable, which its CanBeUsed checks before a player may man it; a player
// already steering stays on.
void StationRudder::SetEnabled(bool enabled)
{
    if (mWheel)
        mWheel->mUsable = enabled;
}

void StationRudder::Break()
{
    // The wheel's Break sends this outline too, so sending it here matters when no wheel was
    // found.
    SendOutline(OutlineRudder, 0.2f);
    if (mWheel)
        mWheel->Break();
}

void StationRudder::Repair()
{
    SendOutline(OutlineRudder, -1.0f);
    if (mWheel)
        mWheel->Repair();
}

void StationRudder::Leave()
{
    if (mWheel)
        mWheel->Leave();
}

void StationRudder::OnEditor()
{
    GamePanel::Int(*this, "mWeight", mWeight);
}

void StationRudder::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mWeight, componentMap["StationRudder"]["mWeight"]);
}

void StationRudder::FromJson(const Json::Value& value)
{
    JsonRead(mWeight, JsonMember(value, "mWeight"));
}
