/*
 * While jump is held and fly time remains, Update adds upward velocity to the owner's body and
 * uses up the time. Refill or loading a stored fly time fills it again.
 */
#include "game/ship/JetPack.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "physics/RigidBody.h"
#include "platform/InputActions.h"

DORVEL_REGISTER_COMPONENT(JetPack, Script)

void JetPack::Initialize()
{
    mBody = mOwnerObj->GetOrAddComponent<RigidBody>();
}

void JetPack::Update()
{
    if (!mBody || mFlyTimeLeft <= 0.0f || !ActionJump(KeyStates::Held))
        return;
    // The limit is tested before the push, so the last push may end slightly above it, and a body
    // already rising faster is not slowed here.
    if (mFlySpeedLimit > mBody->mVelocity.y)
    {
        mBody->mDrag = 0.99f;
        mBody->mVelocity.y += mFlySpeed * DeltaTime;
    }
    // Time runs down even when the speed limit held back the push, because holding jump is what
    // costs fly time.
    mFlyTimeLeft -= DeltaTime;
}

void JetPack::OnEditor()
{
    GamePanel::Float(*this, "Fly Speed", mFlySpeed, 3.0f);
    GamePanel::Float(*this, "Fly Speed Limit", mFlySpeedLimit, 3.0f);
    GamePanel::Float(*this, "Fly Time", mFlyTime, 0.1f);
}

void JetPack::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["JetPack"];
    JsonWrite(mFlySpeed, member["mFlySpeed"]);
    JsonWrite(mFlySpeedLimit, member["mFlySpeedLimit"]);
    JsonWrite(mFlyTime, member["mFlyTime"]);
}

void JetPack::FromJson(const Json::Value& value)
{
    JsonRead(mFlySpeed, JsonMember(value, "mFlySpeed"));
    JsonRead(mFlySpeedLimit, JsonMember(value, "mFlySpeedLimit"));
    // Files written before the fly time was stored keep the default.
    if (JsonTryRead(mFlyTime, JsonMember(value, "mFlyTime")))
        mFlyTimeLeft = mFlyTime;
}
