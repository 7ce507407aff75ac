/*
 * Turns the up and down actions into the ship's height and tilt. A press while the player touches
 * the wheel toggles mWheelManned on the shared StationInterface. When manned, Update runs Steer,
 * which changes the climb speed and sets mSteeringUp or mSteeringDown; Level then reads those
 * flags to tilt the ship, or to level and brake it. Level runs unmanned too, so a released ship
 * still coasts. Limits are compared with the world height, while movement goes into the parent's
 * local position.
 */
#include "game/ship/StationWheel.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/presentation/CameraShake.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/FixingLogic.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpineAnimation.h"
#include "physics/RigidBody.h"
#include "platform/InputActions.h"

DORVEL_REGISTER_COMPONENT(StationWheel, Station)

namespace
{
    // Used for speeding up and for braking: from rest to the default mMaxClimbSpeed of 3 takes 1.5
    // seconds.
    constexpr float ClimbAcceleration = 2.0f;
    constexpr float LevelWithin = 0.004f;
    // The ship levels out faster than it tilts.
    constexpr float LevelRate = 1.4f;
    constexpr float LimitShakeMagnitude = 3.0f;
    constexpr float LimitShakeTime = 0.5f;

    void Play(SpineAnimation* part, const char* animation)
    {
        if (part)
            part->SetAnimation(animation, true);
    }
}

void StationWheel::Initialize()
{
    Station::Initialize();
    mFixing = mOwnerObj->GetComponent<FixingLogic>();
    mSteerState = SteerNeutral;
}

void StationWheel::OnAwake()
{
    if (GameObject* camera = Manager::FindObject("Camera"))
        mCameraShake = camera->GetComponent<CameraShake>();
}

// Looks the partners up on first need, since a collision may come before the first Update.
// mShipTransform is tried again until the wheel has a parent with a transform.
void StationWheel::FindPartners()
{
    if (!mPlayer)
    {
        mPlayer = Manager::FindObject("Player");
        if (!mPlayer)
        {
            Log::Error("StationWheel", "Update", "no object \"Player\": nobody can steer");
            // Using the wheel's own object keeps mPlayer set, so the search and the error are not
            // repeated every frame.
            mPlayer = mOwnerObj;
        }
        mPlayerMovement = mPlayer->GetComponent<PlayerMovement>();
        mPlayerBody = mPlayer->GetComponent<RigidBody>();
        mShip = mPlayer->GetComponent<StationInterface>();
    }
    if (!mShipTransform && mOwnerObj->mParent)
        mShipTransform = mOwnerObj->mParent->GetComponent<Transform2D>();
}

void StationWheel::Break()
{
    SendOutline(OutlineWheel, 0.2f);
    SendOutline(OutlineRudder, 0.2f);
    // Only the flag is set here; a manned wheel is let go at the end of the next Steer, after that
    // frame's movement.
    mBroken = true;
}

void StationWheel::Leave()
{
    if (mShip)
        mShip->mWheelManned = false;
    if (mPlayerMovement)
        mPlayerMovement->SetNextState(PlayerMovement::Idle);
}

void StationWheel::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (!CollisionPartner::Named(event, "Player") || !ActionInteract(KeyStates::Pressed))
        return;
    FindPartners();
    if (!mShip || !mPlayerMovement)
        return;
    // The same press mans or leaves the wheel, so the manning branch must return before Leave.
    // Leaving does not ask CanBeUsed: a wheel disabled meanwhile can still be let go.
    if (!mShip->mWheelManned)
    {
        if (!CanBeUsed() || !mPlayerMovement->CanManStation())
            return;
        SendOutline(OutlineWheel, -1.0f);
        mShip->mWheelManned = true;
        mPlayerMovement->SetNextState(PlayerMovement::Manning);
        Squash();
        return;
    }
    Leave();
    if (mPlayerBody)
        mPlayerBody->mVelocity.y = 0.0f;
    SendOutline(OutlineWheel, HoldHighlight);
}

void StationWheel::PlayParts(const char* hull, const char* jaws)
{
    ShipParts& parts = mShip->mShipParts;
    Play(parts.back, hull);
    Play(parts.front, hull);
    Play(parts.rearSails, hull);
    Play(parts.jaws, jaws);
}

// Called every frame without steering, so it acts only on the first one after SteerUp or
// SteerDown; otherwise the idle animations would be set again each frame. Needs mShip, which
// Update checks.
void StationWheel::BackToIdle()
{
    if (mSteerState != SteerUp && mSteerState != SteerDown)
        return;
    ShipParts& parts = mShip->mShipParts;
    // The helixes are touched only if something else has changed mShipAnimState since Steer set
    // it.
    if (mShip->mShipAnimState != StationInterface::AnimUp && mShip->mShipAnimState != StationInterface::AnimDown)
        Play(parts.helixes, "idle");
    PlayParts("idle", "idle");
    mShip->mShipAnimState = StationInterface::AnimIdle;
    mSteerState = SteerNeutral;
}

void StationWheel::Steer()
{
    if (mPlayerMovement && mPlayerMovement->CurrentState() == PlayerMovement::Stunned)
        mShip->mWheelManned = false;
    glm::vec3& position = mShipTransform->mLocalTransform.mPosition;
    const float y = mShipTransform->mWorldTransform.mPosition.y;
    if (MoveUp() && y < mUpperLimit)
    {
        // Speed carries over from the opposite direction: from -3, holding up takes 1.5 seconds
        // before the ship stops sinking.
        if (mClimbSpeed < mMaxClimbSpeed)
            mClimbSpeed += ClimbAcceleration * DeltaTime;
        if (mClimbSpeed >= mMaxClimbSpeed)
            mClimbSpeed = mMaxClimbSpeed;
        position.y += mClimbSpeed * DeltaTime;
        mSteeringUp = true;
        // Only a change of direction starts the animations and clears mShipLevel, which lets Level
        // turn the tilt back later.
        if (mSteerState != SteerUp)
        {
            PlayParts("up", "idle");
            mShip->mShipAnimState = StationInterface::AnimUp;
            mShip->mShipLevel = false;
            mSteerState = SteerUp;
        }
    }
    else if (MoveDown() && y > mLowerLimit)
    {
        if (mClimbSpeed > -mMaxClimbSpeed)
            mClimbSpeed -= ClimbAcceleration * DeltaTime;
        if (mClimbSpeed <= -mMaxClimbSpeed)
            mClimbSpeed = -mMaxClimbSpeed;
        position.y += mClimbSpeed * DeltaTime;
        mSteeringDown = true;
        if (mSteerState != SteerDown)
        {
            PlayParts("down", "idle");
            mShip->mShipAnimState = StationInterface::AnimDown;
            mShip->mShipLevel = false;
            mSteerState = SteerDown;
        }
    }
    else
    {
        BackToIdle();
        // Holding a direction against its limit adds a shake every frame.
        if ((MoveDown() && y <= mLowerLimit) || (MoveUp() && y >= mUpperLimit))
            if (mCameraShake)
                mCameraShake->AddShake(ShakeRecord::RampDown, LimitShakeMagnitude, LimitShakeTime);
    }
    if (IsBroken())
    {
        mShip->mWheelManned = false;
        if (mPlayerMovement)
            mPlayerMovement->SetNextState(PlayerMovement::Idle);
    }
}

// A coasting ship stops at the limits it is steered between.
void StationWheel::Coast()
{
    const float y = mShipTransform->mWorldTransform.mPosition.y;
    float step = mClimbSpeed * DeltaTime;
    // With an upper limit of 10, y at 9.98 and a step of 0.048, the step is cut to 0.02. Once y is
    // at the limit the step becomes 0, which clears the speed.
    if (y + step > mUpperLimit && step > 0.0f)
        step = y < mUpperLimit ? mUpperLimit - y : 0.0f;
    else if (y + step < mLowerLimit && step < 0.0f)
        step = y > mLowerLimit ? mLowerLimit - y : 0.0f;
    if (step == 0.0f)
        mClimbSpeed = 0.0f;
    mShipTransform->mLocalTransform.mPosition.y += step;
}

void StationWheel::Level()
{
    float& tilt = mShipTransform->mLocalTransform.mOrientation;
    if (mSteeringUp && !mSteeringDown)
    {
        if (tilt < mMaxTilt)
            tilt += mTiltRate * DeltaTime;
    }
    else if (mSteeringDown && !mSteeringUp)
    {
        if (tilt > -mMaxTilt)
            tilt -= mTiltRate * DeltaTime;
    }
    else if (tilt < -LevelWithin)
    {
        if (!mShip->mShipLevel)
            tilt += mTiltRate * DeltaTime * LevelRate;
        Coast();
        mClimbSpeed += ClimbAcceleration * DeltaTime;
        if (mClimbSpeed > 0.0f)
        {
            mClimbSpeed = 0.0f;
            mTransform->mLocalTransform.mOrientation = 0.0f;
        }
    }
    else if (tilt > LevelWithin && tilt > mTiltRate * DeltaTime)
    {
        if (!mShip->mShipLevel)
            tilt -= mTiltRate * DeltaTime * LevelRate;
        Coast();
        mClimbSpeed -= ClimbAcceleration * DeltaTime;
        if (mClimbSpeed < 0.0f)
        {
            mClimbSpeed = 0.0f;
            mTransform->mLocalTransform.mOrientation = 0.0f;
        }
    }
    else
    {
        mShip->mShipLevel = true;
        mClimbSpeed = 0.0f;
    }
}

void StationWheel::Update()
{
    FindPartners();
    RecoverSquash();
    if (!mShip || !mShipTransform)
        return;
    if (mShip->mWheelManned)
        Steer();
    else
    {
        if (mSteeringUp)
            mSteeringUp = false;
        else
            mSteeringDown = false;
        BackToIdle();
    }
    Level();
    // Cleared last, because Level reads them; Steer sets them afresh each frame.
    mSteeringUp = mSteeringDown = false;
}

void StationWheel::OnEditor()
{
    GamePanel::Float(*this, "Upper Limit", mUpperLimit, 0.5f);
    GamePanel::Float(*this, "Lower Limit", mLowerLimit, 0.5f);
}

// Only the limits are saved. With both left at 0 the ship can be steered only towards height 0.
void StationWheel::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["StationWheel"];
    JsonWrite(mUpperLimit, member["mUpperLimit"]);
    JsonWrite(mLowerLimit, member["mLowerLimit"]);
}

void StationWheel::FromJson(const Json::Value& value)
{
    JsonRead(mUpperLimit, JsonMember(value, "mUpperLimit"));
    JsonRead(mLowerLimit, JsonMember(value, "mLowerLimit"));
}
