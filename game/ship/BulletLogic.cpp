/*
 * Flies a cannon bullet from Launch until its time runs out or it hits something, then hides it
 * for reuse. The box collider's active flag is the one record of whether the bullet is in flight,
 * and both Update and the collision handler do nothing without it. Launch sets only the timer and
 * the drag, so the caller has to switch on the collider and the sprite and set the velocity.
 */
#include "game/ship/BulletLogic.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/DespawnLogic.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

DORVEL_REGISTER_COMPONENT(BulletLogic, Script)

namespace
{
    // A timer of exactly this value never expires: Update neither counts it down nor returns the
    // bullet, which then flies until it hits something.
    constexpr float NoFlight = -5.0f;
    constexpr float SlowDrag = 0.9f;
    // The part of the nominal life at the end of a flight in which the bullet slows.
    constexpr float SlowShare = 0.25f;
}

void BulletLogic::Initialize()
{
    mBody = mOwnerObj->GetOrAddComponent<RigidBody>();
    mBox = mOwnerObj->GetComponent<BoxCollider>();
    mSprite = mOwnerObj->GetComponent<SpriteComponent>();
}

bool BulletLogic::InFlight() const
{
    return mBox && mBox->mActive;
}

void BulletLogic::Launch(float flightTime)
{
    mLifeTimer = flightTime;
    if (mBody)
        mBody->mDrag = 1.0f;
}

// The timer keeps its old value, which does no harm because the inactive collider stops Update
// first. Drag and velocity are reset so the next shot does not inherit a slowed flight.
void BulletLogic::ReturnToPool()
{
    if (mBox)
        mBox->mActive = false;
    if (mSprite)
        mSprite->mVisible = false;
    if (mBody)
    {
        mBody->mDrag = 1.0f;
        mBody->mVelocity = glm::vec3(0.0f);
    }
}

void BulletLogic::Update()
{
    if (!InFlight())
        return;
    if (mLifeTimer > 0.0f)
    {
        // With a nominal life of 1 the drag sets in once less than 0.25 s is left, however long
        // the flight given to Launch was. Testing for a drag of 1 makes the change happen once per
        // flight.
        if (SlowShare * mNominalLife > mLifeTimer && mBody && mBody->mDrag == 1.0f)
            mBody->mDrag = SlowDrag;
        mLifeTimer -= DeltaTime;
    }
    else if (mLifeTimer != NoFlight)
        ReturnToPool();
}

void BulletLogic::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    if (!InFlight())
        return;
    GameObject* other = CollisionPartner::Other(event);
    if (!other)
        return;
    if (other->mTag.HasTag("Enemy"))
    {
        // Grunts and bombers shrug the cannon off; the flying crew dies of it.
        if (other->mArchetype != "Grunt" && other->mArchetype != "Bomber")
            if (DespawnLogic* despawn = other->GetComponent<DespawnLogic>())
                despawn->KillEnemy();
        // The bullet is spent on any enemy, including those it cannot kill.
        ReturnToPool();
    }
    else if (other->mTag.HasTag("Rock") || other->mTag.HasTag("Platform") || other->mName == "MineBalloon")
        ReturnToPool();
}

void BulletLogic::OnEditor()
{
    GamePanel::Int(*this, "Deviation Range", mDeviationRange);
}

void BulletLogic::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mDeviationRange, componentMap["BulletLogic"]["mDeviationRange"]);
}

void BulletLogic::FromJson(const Json::Value& value)
{
    JsonRead(mDeviationRange, JsonMember(value, "mDeviationRange"));
}
