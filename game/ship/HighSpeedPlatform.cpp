/*
 * Each Update decides whether the platform's box is active from the player's fall speed and from
 * where she was at the previous Update, then records her position for the next one. OnAwake must
 * have found her transform and body, or Update leaves the box as it is.
 */
#include "game/ship/HighSpeedPlatform.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"

DORVEL_REGISTER_COMPONENT(HighSpeedPlatform, Script)

void HighSpeedPlatform::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mBox = mOwnerObj->GetOrAddComponent<OBBCollider>();
}

void HighSpeedPlatform::OnAwake()
{
    GameObject* player = Manager::FindObject("Player");
    if (!player)
    {
        Log::Error("HighSpeedPlatform", "OnAwake", "can't find player");
        return;
    }
    mPlayer = player->GetComponent<Transform2D>();
    if (!mPlayer)
        Log::Error("HighSpeedPlatform", "OnAwake", "player doesn't have a Transform2D component");
    mPlayerBody = player->GetComponent<RigidBody>();
    if (!mPlayerBody)
        Log::Error("HighSpeedPlatform", "OnAwake", "player doesn't have a RigidBody component");
}

bool HighSpeedPlatform::Solid(bool playerWasAbove, float verticalVelocity, float speedLimit)
{
    // Upward speed is positive, so with a limit of 3 a velocity of -3.5 makes the box solid, while
    // exactly -3 does not.
    return playerWasAbove && verticalVelocity < -speedLimit;
}

void HighSpeedPlatform::Update()
{
    if (!mPlayer || !mPlayerBody || !mBox || !mTransform)
        return;
    // This has to come before mPlayerAbove is refreshed: a fast fall can carry her below the top
    // within one frame, and the older answer still counts her as above.
    mBox->mActive = Solid(mPlayerAbove, mPlayerBody->mVelocity.y, speedLim);
    const TransformData& world = mTransform->mWorldTransform;
    mPlayerAbove = world.mPosition.y + 0.5f * world.mScale.y <= mPlayer->mWorldTransform.mPosition.y;
}

void HighSpeedPlatform::OnEditor()
{
    GamePanel::Float(*this, "speedLim", speedLim, 1.0f);
}

void HighSpeedPlatform::ToJson(Json::Value& componentMap) const
{
    JsonWrite(speedLim, componentMap["HighSpeedPlatform"]["speedLim"]);
}

void HighSpeedPlatform::FromJson(const Json::Value& value)
{
    JsonRead(speedLim, JsonMember(value, "speedLim"));
}
