/*
 * Counts hits by "Attack" and, when the last life goes, throws the dummy and its head away from
 * the attacker. OnCollisionStarted calls KnockOut, which sets the velocities and spin and changes
 * the chicken, door and shopkeeper. Update does nothing while lives remain; after that it turns
 * the two parts, slows the spin and counts down to removal. The head is taken to be the first
 * child, and may be missing.
 */
#include "game/levels/Dummy.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/levels/ChickenAI.h"
#include "game/levels/LevelLinks.h"
#include "game/levels/NPC.h"
#include "game/ship/CollisionPartner.h"
#include "graphics/SpriteComponent.h"
#include "physics/ColliderComponent.h"
#include "physics/RigidBody.h"

DORVEL_REGISTER_COMPONENT(Dummy, Script)

void Dummy::Initialize() { mSprite = mOwnerObj->GetComponent<SpriteComponent>(); }

void Dummy::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    if (!CollisionPartner::Named(event, "Attack"))
        return;
    // The test is for exactly zero, so later hits, which take the count below it, do not knock the
    // dummy out again.
    if (--mLives == 0)
        KnockOut(event);
}

void Dummy::KnockOut(const EventSystem::CollisionEvent* event)
{
    if (ChickenAI* chicken = LevelLinks::Get<ChickenAI>("Chicken", "Dummy"))
        chicken->mAtDummy = false;
    mActive = true;
    if (GameObject* door = LevelLinks::Find("BlockingDoor1", "Dummy"))
        if (ColliderComponent* collider = door->GetDerivedComponent<ColliderComponent>())
            collider->mGhost = true;
    if (ColliderComponent* own = mOwnerObj->GetDerivedComponent<ColliderComponent>())
        own->mGhost = true;

    mSpinSpeed = 1.0f + 1.3f * Random::Unit();
    const Transform2D* attacker = event->mOther->mOwnerObj->GetComponent<Transform2D>();
    const Transform2D* own = mOwnerObj->GetComponent<Transform2D>();
    // A third of the distance in x, positive when the attacker is on the left: with the dummy at
    // 130 and the attacker at 100 it is 10, which the factor of 5 or more below turns into a push
    // of at least 50. With either transform missing it is 0 and nothing is thrown sideways.
    const float away = attacker && own ? (own->mLocalTransform.mPosition.x - attacker->mWorldTransform.mPosition.x) / 3.0f : 0.0f;
    GameObject* head = mOwnerObj->mChildList.empty() ? nullptr : mOwnerObj->mChildList.front();
    if (RigidBody* body = mOwnerObj->GetComponent<RigidBody>())
    {
        // A static body would not move under the velocity set next.
        body->mIsStatic = false;
        body->mVelocity.x = (5.0f + 3.0f * Random::Unit()) * away;
    }
    if (RigidBody* headBody = head ? head->GetComponent<RigidBody>() : nullptr)
        headBody->mVelocity.x = (3.0f + 3.0f * Random::Unit()) * away;

    if (mSprite)
    {
        mSprite->SetRenderLayer("FrontTerm");
        mSprite->SetZ(-20.0f);
    }
    if (SpriteComponent* headSprite = head ? head->GetComponent<SpriteComponent>() : nullptr)
    {
        headSprite->SetZ(-10.0f);
        headSprite->SetRenderLayer("FrontTerm");
    }
    LevelLinks::Close("Attacking", true, "Dummy");
    if (NPC* keeper = LevelLinks::Get<NPC>("TalkShopKeeper", "Dummy"))
        keeper->mActivated = true;
}

void Dummy::Update()
{
    if (mLives > 0)
        return;
    // Tested before the countdown, so a timer of 0 still gives one full update; the next one marks
    // the object dead.
    if (mDestroyTimer < 0.0f)
        mOwnerObj->mAlive = false;
    mDestroyTimer -= DeltaTime;
    // The spin speed goes on falling below zero, and this guard stops the turn there instead of
    // letting it reverse.
    if (mSpinSpeed > 0.0f)
    {
        if (Transform2D* own = mOwnerObj->GetComponent<Transform2D>())
            own->mLocalTransform.mOrientation -= mSpinSpeed * DeltaTime;
        GameObject* head = mOwnerObj->mChildList.empty() ? nullptr : mOwnerObj->mChildList.front();
        // The head turns the other way at twice the rate.
        if (Transform2D* headTransform = head ? head->GetComponent<Transform2D>() : nullptr)
            headTransform->mLocalTransform.mOrientation += 2.0f * mSpinSpeed * DeltaTime;
    }
    // Loses 0.75 each second, so a spin of 1.5 comes to rest after 2 seconds.
    mSpinSpeed -= 0.75f * DeltaTime;
}

void Dummy::OnEditor()
{
    GamePanel::Float(*this, "Cool down", mTimeToGoNormal);
    GamePanel::Int(*this, "Lives", mLives);
    GamePanel::Float(*this, "Destroy timmer", mDestroyTimer);
}

void Dummy::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Dummy"];
    member["mTimeToGoNormal"] = mTimeToGoNormal;
    member["mDestroyTimer"] = mDestroyTimer;
    member["mLives"] = mLives;
}

void Dummy::FromJson(const Json::Value& value)
{
    JsonRead(mTimeToGoNormal, JsonMember(value, "mTimeToGoNormal"));
    JsonRead(mDestroyTimer, JsonMember(value, "mDestroyTimer"));
    JsonRead(mLives, JsonMember(value, "mLives"));
}
