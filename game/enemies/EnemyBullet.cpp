/*
 * Cycles one arrow through parked, hostile and reflected states. Fire brings it into play, Update
 * turns it along its movement, and Reflect aims it at its archer and makes it friendly.
 * OnCollisionStarted decides from mHostile what a hit does, and Park takes the arrow out until the
 * next Fire. The collision table is changed along with mHostile, so the two must stay in step.
 */
#include "game/enemies/EnemyBullet.h"

#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/DespawnLogic.h"
#include "game/ship/PlayerAttack.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpriteComponent.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"

#include <glm/geometric.hpp>

#include <cmath>

DORVEL_REGISTER_COMPONENT(EnemyBullet, Script)

namespace
{
    constexpr float ReflectSpeed = 50.0f;
    constexpr float ReflectLift = 0.15f;
    constexpr float MinTurn = 0.004f;
    const glm::vec3 ParkedAt(-1000.0f, -1000.0f, 0.0f);

    // Dezira's attack sends the arrows it meets in its hit phase back.
    const bool ReflectHookSet = [] {
        PlayerAttack::ReflectArrow = [](GameObject& arrow) {
            if (EnemyBullet* bullet = arrow.GetComponent<EnemyBullet>())
                bullet->Reflect();
        };
        return true;
    }();
}

float EnemyBullet::Elevate(float a, float e)
{
    // A positive e lifts a rightward shot and a negative one a leftward shot. For a = 0 and e =
    // 0.6 the cosine is still positive, so 0.6 is used; for a = 3.14 and e = -0.6 it is 2.54. With
    // e = 3 the shot would turn backward, so a = 0 is kept.
    const float raised = a + e;
    if (e > 0.0f)
        return std::cos(raised) > 0.0f ? raised : a;
    return std::cos(raised) < 0.0f ? raised : a;
}

void EnemyBullet::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mHostile = true;
}

void EnemyBullet::OnAwake()
{
    GameObject* player = Manager::FindObject("Player");
    mStationInterface = player ? player->GetComponent<StationInterface>() : nullptr;
    mActive = false;
}

OBBCollider* EnemyBullet::Collider() const
{
    return mOwnerObj->GetComponent<OBBCollider>();
}

void EnemyBullet::Fire(Transform2D* shooter)
{
    if (!shooter)
        return;
    // The id is kept for Reflect, which looks the archer up again.
    mShooterId = shooter->mOwnerObj->mId;
    mHasShooter = true;
    mTransform->mLocalTransform.mPosition = shooter->mWorldTransform.mPosition;
    // Refreshed at once because mPrevPosition is read from the world transform below. A stale one
    // would still hold the parked place and give the first Update a huge false step.
    mTransform->UpdateWorldTransform();
    if (SpriteComponent* sprite = mOwnerObj->GetComponent<SpriteComponent>())
        sprite->mVisible = true;
    mOwnerObj->Activate();
    mPrevPosition = mTransform->mWorldTransform.mPosition;
    mActive = true;
    mHostile = true;
    if (OBBCollider* collider = Collider())
        collider->ChangeCollisionTable("EnemyBullet");
}

void EnemyBullet::Update()
{
    const glm::vec3 position = mTransform->mLocalTransform.mPosition;
    const glm::vec3 d = position - mPrevPosition;
    const float length = glm::length(d);
    // Shorter steps keep the last angle: their direction means little, and a length of 0 would
    // divide by zero.
    if (length >= MinTurn)
        mTransform->mLocalTransform.mOrientation = std::atan2(d.y / length, d.x / length);
    mPrevPosition = position;
}

void EnemyBullet::Reflect()
{
    GameObject* shooter = mHasShooter ? Manager::FindObjectById(mShooterId) : nullptr;
    const Transform2D* shooterTransform = shooter ? shooter->GetComponent<Transform2D>() : nullptr;
    // Leaving before any change keeps the arrow hostile and on its course when the archer is gone.
    if (!shooterTransform)
        return; // nothing to send it back to
    if (OBBCollider* collider = Collider())
        collider->ChangeCollisionTable("player");
    mHostile = false;
    const glm::vec3 s = shooterTransform->mWorldTransform.mPosition;
    const glm::vec3 a = mTransform->mLocalTransform.mPosition;
    // The lift grows with the horizontal distance and carries its sign: an archer 4 to the right
    // gives 0.6, one 4 to the left gives -0.6.
    const float angle = Elevate(std::atan2(s.y - a.y, s.x - a.x), (s.x - a.x) * ReflectLift);
    if (RigidBody* body = mOwnerObj->GetComponent<RigidBody>())
        body->mVelocity = glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * ReflectSpeed;
}

void EnemyBullet::Park()
{
    mTransform->mLocalTransform.mPosition = ParkedAt;
    if (SpriteComponent* sprite = mOwnerObj->GetComponent<SpriteComponent>())
        sprite->mVisible = false;
    if (RigidBody* body = mOwnerObj->GetComponent<RigidBody>())
        body->mVelocity = glm::vec3(0.0f);
    mOwnerObj->Deactivate();
    mActive = false;
    // Undoes a reflection, together with the table below, so the next shot starts hostile.
    mHostile = true;
    if (OBBCollider* collider = Collider())
        collider->ChangeCollisionTable("EnemyBullet");
}

void EnemyBullet::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (!other || !mActive)
        return;
    // Tested before mHostile because both kinds of arrow break here.
    if (other->mTag.HasTag("Rock") || other->mTag.HasTag("Platform"))
    {
        // Only a hostile arrow hurts the ship; one sent back just breaks on it.
        if (mHostile && mStationInterface)
            mStationInterface->DamageShip(mDamage);
        Park();
        return;
    }
    // A hostile arrow flies on through whatever else it meets; the cases below are for reflected
    // ones.
    if (mHostile)
        return;
    if (other->mTag.HasTag("Enemy"))
    {
        if (DespawnLogic* despawn = other->GetComponent<DespawnLogic>())
            despawn->KillEnemy();
        // The arrow is spent even on an enemy without a DespawnLogic.
        Park();
    }
    else if (other->mName == "Player")
        Park();
}

void EnemyBullet::ToJson(Json::Value& componentMap) const
{
    componentMap["EnemyBullet"] = Json::Value(Json::objectValue);
}
