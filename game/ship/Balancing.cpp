/*
 * Rocks an object by changing its local angle. Update first keeps the angle within MaxRock, then
 * takes the first case that fits: wheel manned, waiting after the wheel, dash, or the free motion
 * in Swing. mDirection carries the sign of the motion across these cases, and the ship's state is
 * read from the player's StationInterface.
 */
#include "game/ship/Balancing.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/ship/StationInterface.h"

#include <cmath>

DORVEL_REGISTER_COMPONENT(Balancing, Script)

namespace
{
    constexpr float MaxRock = 0.261799f;
    constexpr float LevelWithin = 0.004f;
}

void Balancing::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void Balancing::OnAwake()
{
    GameObject* player = Manager::FindObject("Player");
    mShip = player ? player->GetComponent<StationInterface>() : nullptr;
}

void Balancing::Update()
{
    if (mSkipFirst)
    {
        mSkipFirst = false;
        return;
    }
    if (!mTransform || !mShip)
        return;
    float& rotation = mTransform->mLocalTransform.mOrientation;
    if (rotation > MaxRock || rotation < -MaxRock)
    {
        // Put exactly on the limit, the angle no longer passes the test above, so one overshoot
        // flips the direction once.
        rotation = rotation > 0.0f ? MaxRock : -MaxRock;
        mDirection = -mDirection;
    }
    if (mShip->mWheelManned)
    {
        mAfterWheel = true;
        // The angle is left alone here; only the direction is set, toward level, for later motion.
        mDirection = rotation > LevelWithin ? -1.0f : 1.0f;
        return;
    }
    if (mAfterWheel)
    {
        // Waits without turning anything until the angle is within 0.004 of level; dashes are
        // passed over until then.
        if (std::fabs(rotation) < LevelWithin)
            mAfterWheel = false;
        return;
    }
    if ((mShip->mDashing || mShip->mDashCharging) && std::fabs(rotation) >= LevelWithin)
    {
        mDirection = rotation > 0.0f ? -1.0f : 1.0f;
        rotation += mDirection * mRotationVel * DeltaTime;
        return;
    }
    Swing(rotation);
}

// Works like a pendulum: slows on the way out from level, turns when the speed reaches 0, and
// speeds up on the way back.
void Balancing::Swing(float& rotation)
{
    if (std::fabs(rotation) < LevelWithin)
    {
        mAccelerating = false;
        // With Unit between 0 and 1 the speed lands within mAmplitude of mRotationVel: 0.10 and
        // 0.02 give 0.08 to 0.12.
        mAngularSpeed = mRotationVel + (2.0f * Random::Unit() - 1.0f) * mAmplitude;
    }
    mAngularSpeed += (mAccelerating ? 1.0f : -1.0f) * mAcceleration * DeltaTime;
    if (mShip->mShipLevel)
        rotation += mDirection * mAngularSpeed * DeltaTime;
    if (rotation > 0.0f && mAngularSpeed <= 0.0f)
    {
        mDirection = -1.0f;
        mAccelerating = true;
    }
    else if (rotation < 0.0f && mAngularSpeed <= 0.0f)
    {
        mDirection = 1.0f;
        mAccelerating = true;
    }
}

void Balancing::OnEditor()
{
    GamePanel::Float(*this, "Rotation Velocity", mRotationVel);
    GamePanel::Float(*this, "Rotation Acceleration", mAcceleration);
    GamePanel::Float(*this, "Amplitude", mAmplitude);
}

void Balancing::ToJson(Json::Value& componentMap) const
{
    // Only the tuning values are saved; the current direction and speed are not.
    Json::Value& member = componentMap["Balancing"];
    JsonWrite(mAmplitude, member["mAmplitude"]);
    JsonWrite(mRotationVel, member["mRotationVel"]);
    JsonWrite(mAcceleration, member["mAcceleration"]);
}

void Balancing::FromJson(const Json::Value& value)
{
    JsonRead(mAmplitude, JsonMember(value, "mAmplitude"));
    JsonRead(mRotationVel, JsonMember(value, "mRotationVel"));
    JsonRead(mAcceleration, JsonMember(value, "mAcceleration"));
}
