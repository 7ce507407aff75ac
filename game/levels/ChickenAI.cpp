/*
 * Runs the chicken as four states that move its transform directly. Update first turns the sprite
 * towards the player, then lets the state machine run; a state asks for a change by setting
 * mMachine.mNext. Waiting and following alternate on the player's distance, while leaving the
 * dummy depends on mAtDummy and boarding on a call to BoardShip, both set from outside. No
 * boarding step asks for another state, so boarding lasts until something else does.
 */
#include "game/levels/ChickenAI.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/levels/LevelLinks.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/RigidBody.h"

#include <cmath>

DORVEL_REGISTER_COMPONENT(ChickenAI, Script)

ChickenAI::ChickenAI()
    : mAtDummyState(nullptr, [this] { AtDummyUpdate(); }, nullptr),
      mWaiting([this] { Stand(); }, [this] { WaitingUpdate(); }, nullptr),
      mFollow([this] { FollowEnter(); }, [this] { FollowUpdate(); }, nullptr),
      mBoardShip([this] { BoardShipEnter(); }, [this] { BoardShipUpdate(); }, nullptr)
{
    mMachine.mNext = &mAtDummyState;
}

void ChickenAI::OnAwake()
{
    mTransform = mOwnerObj->GetComponent<Transform2D>();
    mSprite = mOwnerObj->GetComponent<SpriteComponent>();
    mAnimation = mOwnerObj->GetOrAddComponent<SpriteAnimation>();
    mPlayer = LevelLinks::Get<Transform2D>("Player", "ChickenAI");
    if (mEndLevel)
    {
        // Replaces the start state chosen in the constructor before the machine has run, so an end
        // level chicken never snaps to a dummy.
        mActive = false;
        mMachine.mNext = &mWaiting;
    }
}

void ChickenAI::Update()
{
    if (!mTransform)
        return;
    FacePlayer();
    mMachine.Update();
}

float ChickenAI::PlayerGap() const
{
    // Signed: positive when the player is to the right. Without a player the gap is 0, which
    // leaves a waiting chicken where it is.
    return mPlayer ? mPlayer->mLocalTransform.mPosition.x - mTransform->mLocalTransform.mPosition.x : 0.0f;
}

void ChickenAI::FacePlayer()
{
    if (mSprite && mPlayer)
        mSprite->mFlip = PlayerGap() < 0.0f;
}

void ChickenAI::Stand()
{
    if (!mAnimation)
        return;
    mAnimation->ShowFirstFrame();
    mAnimation->mbAnimPlaying = false;
}

const Transform2D* ChickenAI::Marker(const char* name) const { return LevelLinks::Get<Transform2D>(name, "ChickenAI"); }

void ChickenAI::AtDummyUpdate()
{
    // This state has no enter step, so the pose is set on each update instead.
    Stand();
    if (!mAtDummy)
    {
        mMachine.mNext = &mWaiting;
        return;
    }
    if (const Transform2D* dummy = Marker("Dummy"))
        mTransform->mLocalTransform.mPosition.x = dummy->mLocalTransform.mPosition.x;
}

void ChickenAI::WaitingUpdate()
{
    // Both this test and the one in FollowUpdate are strict, so a gap of exactly mDist changes
    // neither state.
    if (std::fabs(PlayerGap()) > mDist)
        mMachine.mNext = &mFollow;
}

void ChickenAI::FollowEnter()
{
    if (mAnimation)
        mAnimation->mbAnimPlaying = true;
}

// The step is proportional to the gap, so the chicken slows as it closes in: with mSpeedX 0.5, a
// gap of 200 and a DeltaTime of 0.02 it moves 2 units. The animation slows with it: for mDist 10,
// a gap of 20 gives a speed of 20 / 100 = 0.2.
void ChickenAI::FollowUpdate()
{
    const float gap = PlayerGap();
    if (std::fabs(gap) < mDist)
    {
        mMachine.mNext = &mWaiting;
        return;
    }
    // A chicken tuned with no distance still walks, at its animation's own pace.
    if (mAnimation)
        mAnimation->mAnimSpeed = mDist > 0.0f ? std::fabs(gap) / (mDist * mDist) : 1.0f;
    // The sign of the gap gives the direction, so the same line walks left and right.
    mTransform->mLocalTransform.mPosition.x += mSpeedX * DeltaTime * gap;
}

void ChickenAI::BoardShipEnter()
{
    if (!mAnimation)
        return;
    mAnimation->mbAnimPlaying = true;
    mAnimation->mAnimSpeed = 2.0f;
}

void ChickenAI::BoardShipUpdate()
{
    // The route writes the position itself, so the body is made static to keep physics from moving
    // it as well.
    if (RigidBody* body = mOwnerObj->GetComponent<RigidBody>())
        body->mIsStatic = true;
    glm::vec3& at = mTransform->mLocalTransform.mPosition;
    // A missing route marker counts as reached, so the chicken still ends up riding along.
    switch (mRouteStep)
    {
    // Each leg moves first and then tests with >=, so the route advances only with a positive
    // mSpeedX. This first leg is twice as fast as the other two.
    case 1:
        at.x += mSpeedX * 20.0f * DeltaTime;
        if (const Transform2D* marker = Marker("path1"); !marker || at.x >= marker->mLocalTransform.mPosition.x)
            mRouteStep = 2;
        break;
    case 2:
        at.y += mSpeedX * 10.0f * DeltaTime;
        if (const Transform2D* marker = Marker("path2"); !marker || at.y >= marker->mLocalTransform.mPosition.y)
            mRouteStep = 3;
        break;
    case 3:
        at.x += mSpeedX * 10.0f * DeltaTime;
        if (const Transform2D* marker = Marker("path3"); !marker || at.x >= marker->mLocalTransform.mPosition.x)
        {
            const Transform2D* ship = Marker("Ship");
            // Taken once, on arrival: a chicken at 130 with the ship at 100 keeps 30, and stands
            // at 280 when the ship reaches 250.
            mShipOffset = at.x - (ship ? ship->mLocalTransform.mPosition.x : 0.0f);
            mRouteStep = 4;
        }
        break;
    default:
        Stand();
        // Only x follows the ship; y stays as the second leg left it.
        if (const Transform2D* ship = Marker("Ship"))
            at.x = ship->mLocalTransform.mPosition.x + mShipOffset;
        break;
    }
}

void ChickenAI::OnEditor()
{
    GamePanel::Float(*this, "Chicken gotta run fast", mSpeedX, 3.0f);
    GamePanel::Float(*this, "They are close <3", mDist, 3.0f);
    GamePanel::Check(*this, "End Level UwU", mEndLevel);
}

void ChickenAI::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["ChickenAI"];
    member["mSpeedX"] = mSpeedX;
    member["mDist"] = mDist;
    member["mEndLevel"] = mEndLevel;
}

void ChickenAI::FromJson(const Json::Value& value)
{
    JsonRead(mSpeedX, JsonMember(value, "mSpeedX"));
    JsonRead(mDist, JsonMember(value, "mDist"));
    JsonRead(mEndLevel, JsonMember(value, "mEndLevel"));
}
