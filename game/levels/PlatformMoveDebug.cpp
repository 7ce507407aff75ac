/*
 * Moves a platform along x at a steady speed and turns it round at mMinX and mMaxX. The direction
 * is not saved, so a loaded platform sets off to the right.
 */
#include "game/levels/PlatformMoveDebug.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"

DORVEL_REGISTER_COMPONENT(PlatformMoveDebug, Script)

void PlatformMoveDebug::Initialize() { mTransform = mOwnerObj->GetComponent<Transform2D>(); }

void PlatformMoveDebug::Update()
{
    if (!mTransform)
        return;
    float& x = mTransform->mLocalTransform.mPosition.x;
    // Scaled by DeltaTime, so mSpeed is in units per second: at 0.1, the way from 0 to 2 takes 20
    // seconds.
    x += (mMovingLeft ? -mSpeed : mSpeed) * DeltaTime;
    // Putting x back on the limit stops an overshoot from adding up, and brings a platform placed
    // outside the range to its nearer end.
    if (x > mMaxX)
    {
        x = mMaxX;
        mMovingLeft = true;
    }
    if (x < mMinX)
    {
        x = mMinX;
        mMovingLeft = false;
    }
}

void PlatformMoveDebug::OnEditor()
{
    GamePanel::Float(*this, "min X", mMinX, 0.2f);
    GamePanel::Float(*this, "max X", mMaxX, 0.2f);
    GamePanel::Float(*this, "speed", mSpeed, 0.2f);
}

// Each key holds its own value, so a saved platform keeps its speed.
void PlatformMoveDebug::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["PlatformMoveDebug"];
    member["mMinX"] = mMinX;
    member["mMaxX"] = mMaxX;
    member["mSpeed"] = mSpeed;
}

void PlatformMoveDebug::FromJson(const Json::Value& value)
{
    JsonRead(mMinX, JsonMember(value, "mMinX"));
    JsonRead(mMaxX, JsonMember(value, "mMaxX"));
    JsonRead(mSpeed, JsonMember(value, "mSpeed"));
}
