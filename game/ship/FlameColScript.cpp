/*
 * A flame tongue is reused rather than created anew: Launch switches its circle collider on and
 * sets position, velocity, life and growth, and Update counts the life down and switches the
 * collider off again. The collider's active flag doubles as the tongue's state, which Burning
 * reads. While it is on, a first touch kills an enemy or pops a balloon, and a lasting touch heats
 * a mine.
 */
#include "game/ship/FlameColScript.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/Settings.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/DespawnLogic.h"
#include "graphics/SpriteComponent.h"
#include "physics/CircleCollider.h"
#include "physics/RigidBody.h"

DORVEL_REGISTER_COMPONENT(FlameColScript, Script)

namespace
{
    // Heat a mine gains per second of touching the flames.
    constexpr float MineHeatRate = 0.4f;
    constexpr float StartScale = 0.01f;
}

// Both hooks start null, so the collision handlers test them before calling.
void (*FlameColScript::PopBalloon)(GameObject& balloon) = nullptr;
void (*FlameColScript::HeatMine)(GameObject& mine, float heat) = nullptr;

void FlameColScript::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mBody = mOwnerObj->GetOrAddComponent<RigidBody>();
    mCollider = mOwnerObj->GetOrAddComponent<CircleCollider>();
}

bool FlameColScript::Burning() const
{
    return mCollider && mCollider->mActive;
}

void FlameColScript::Launch(const glm::vec3& at, const glm::vec3& velocity, float life, float grow)
{
    const Settings* settings = Settings::Instance();
    // The sprite is shown only when particles are turned off and debug mode is not on.
    if (settings && settings->NoParticles && !settings->Debug)
        if (SpriteComponent* sprite = mOwnerObj->GetComponent<SpriteComponent>())
            sprite->mVisible = true;
    if (mCollider)
        mCollider->mActive = true;
    if (mTransform)
    {
        mTransform->SetWorldPos(at);
        // The scale restarts near zero because a reused tongue still carries the size of its last
        // flight.
        mTransform->mLocalTransform.mScale = glm::vec3(StartScale, StartScale, StartScale);
    }
    if (mBody)
        mBody->mVelocity = velocity;
    mLifeTimer = life;
    mGrowSpeed = grow;
}

void FlameColScript::Update()
{
    if (Burning())
    {
        // The timer is tested before it is reduced, so the tongue goes out in the update after the
        // one that used up its life.
        if (mLifeTimer > 0.0f)
            mLifeTimer -= DeltaTime;
        else
        {
            mCollider->mActive = false;
            if (SpriteComponent* sprite = mOwnerObj->GetComponent<SpriteComponent>())
                sprite->mVisible = false;
            return;
        }
    }
    if (mTransform)
    {
        mTransform->mLocalTransform.mScale.x += mGrowSpeed * DeltaTime;
        mTransform->mLocalTransform.mScale.y += mGrowSpeed * DeltaTime;
    }
}

void FlameColScript::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    if (!Burning())
        return;
    GameObject* other = CollisionPartner::Other(event);
    if (!other)
        return;
    // The enemy tag is checked first, so a tagged object without a DespawnLogic is left alone and
    // is not tried as a balloon.
    if (other->mTag.HasTag("Enemy"))
    {
        if (DespawnLogic* despawn = other->GetComponent<DespawnLogic>())
            despawn->KillEnemy();
    }
    else if (!other->mTag.HasTag("Rock") && other->mName == "MineBalloon" && PopBalloon)
        PopBalloon(*other);
}

void FlameColScript::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    // Scaling by the frame time makes one second of contact add 0.4 heat at any frame rate.
    if (other && other->mArchetype == "Mine" && HeatMine)
        HeatMine(*other, MineHeatRate * DeltaTime);
}

void FlameColScript::ToJson(Json::Value& componentMap) const
{
    componentMap["FlameColScript"] = Json::objectValue;
}
