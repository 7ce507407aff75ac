/*
 * Drives a mine through its held, falling and exploded states, with mHitsLeft as the shared
 * trigger. Bullets lower the count, while a burnt-out fuse or enough flame heat sets it straight
 * to 0; the next call of Glow then sets off the explosion. A hull contact, or a rock met while
 * falling, calls Explode directly. Explode changes the body, sprite, children and camera at once
 * and requests the Exploded state, which counts down to the object's removal.
 */
#include "game/enemies/Mine.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/enemies/EnemyContacts.h"
#include "game/enemies/MineExplosion.h"
#include "game/presentation/CameraShake.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/DespawnLogic.h"
#include "game/ship/FlameColScript.h"
#include "game/ship/Sonar.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/RigidBody.h"

#include <algorithm>
#include <cmath>

DORVEL_REGISTER_COMPONENT(Mine, Script)

namespace
{
    constexpr float GlowRate = 0.85f;
    constexpr float HeatTint = 0.7f;
    constexpr float LostBelow = -150.0f;

    // The flame heats the mines it touches.
    const bool FlameHookSet = [] {
        // Installed when the constant is initialised, so no mine has to exist first. Objects
        // without a Mine are ignored, and the heat only adds up here; Heat turns it into an
        // effect.
        FlameColScript::HeatMine = [](GameObject& mine, float heat) {
            if (Mine* script = mine.GetComponent<Mine>())
                script->mHeat += heat;
        };
        return true;
    }();
}

Mine::Mine()
{
    const auto bind = [this](void (Mine::*member)()) -> State::Callback {
        if (!member)
            return {};
        return [this, member] { (this->*member)(); };
    };
    // The machine points into this vector and CurrentState counts from its start, so it must not
    // reallocate, and the order has to match StateId.
    mStates.reserve(StateCount);
    mStates.emplace_back(nullptr, bind(&Mine::Glow), nullptr);
    mStates.emplace_back(bind(&Mine::FallingEnter), bind(&Mine::FallingUpdate), nullptr);
    mStates.emplace_back(nullptr, bind(&Mine::ExplodedUpdate), nullptr);
    mStateMachine.mNext = &mStates[Held];
}

Mine::StateId Mine::CurrentState() const
{
    // Reads the running state only: one that is requested but not yet entered does not show.
    // Before the first state is entered the mine counts as Held.
    const State* state = mStateMachine.mCurrent;
    return state ? static_cast<StateId>(state - mStates.data()) : Held;
}

void Mine::Initialize()
{
    mCollider = mOwnerObj->GetOrAddComponent<CircleCollider>();
    mBody = mOwnerObj->GetOrAddComponent<RigidBody>();
}

void Mine::OnAwake()
{
    GameObject* player = Manager::FindObject("Player");
    mShipController = player ? player->GetComponent<StationInterface>() : nullptr;
    GameObject* camera = Manager::FindObject("Camera");
    mCameraShake = camera ? camera->GetComponent<CameraShake>() : nullptr;
    GameObject* sonar = Manager::FindObject("Sonar");
    mSonar = sonar ? sonar->GetComponent<Sonar>() : nullptr;
    mSpine = mOwnerObj->GetComponent<SpineAnimation>();
    // Mines do not bob in step.
    if (mSpine)
        mSpine->Advance(5.0f * Random::Unit());
    // Scatters the fuses so that mines do not go off together; a Unit() of 0.5 leaves the time as
    // it was.
    mTimeToExplode *= 0.85f + 0.3f * Random::Unit();
}

void Mine::Update()
{
    mStateMachine.Update();
}

void Mine::Hit()
{
    // Stops at 0, the exact value Glow tests for.
    if (mHitsLeft > 0)
        --mHitsLeft;
}

void Mine::Glow()
{
    if (mHitsLeft == 0)
    {
        Explode();
        return;
    }
    // The fuse burns only with a single hit left; with more, the mine does not glow.
    if (mHitsLeft != 1)
        return;
    if (mSpine && mTimeToExplode > 0.0f)
    {
        // The sine's argument runs from 0 to 18 over the whole fuse, so any fuse length shows just
        // under three pulses. Green and blue sink in the positive half, turning the mine redder,
        // and recover in the negative half.
        const float pulse = std::sin(18.0f / mTimeToExplode * mHeatTimer);
        mSpine->mColor.g -= GlowRate * pulse * DeltaTime;
        mSpine->mColor.b -= GlowRate * pulse * DeltaTime;
    }
    mHeatTimer += DeltaTime;
    if (mHeatTimer > mTimeToExplode)
        mHitsLeft = 0;
}

void Mine::Heat()
{
    // The share is capped at 1, and a heat time of 0 gives the full tint without dividing. Heat 1
    // of 2 gives 0.5, so green and blue become 0.65.
    const float heat = mTimeToHeat > 0.0f ? std::min(1.0f, mHeat / mTimeToHeat) : 1.0f;
    if (mSpine)
        mSpine->mColor = Color(1.0f, 1.0f - HeatTint * heat, 1.0f - HeatTint * heat, 1.0f);
    if (mHeat > mTimeToHeat)
        mHitsLeft = 0;
}

void Mine::FallingEnter()
{
    mBody->mIsStatic = false;
    mBody->mHasGrav = true;
}

void Mine::FallingUpdate()
{
    const Transform2D* transform = mOwnerObj->GetComponent<Transform2D>();
    // A mine that has dropped out of the level is removed without an explosion.
    if (transform && transform->mWorldTransform.mPosition.y < LostBelow)
        mOwnerObj->mAlive = false;
    // Heat sets the colour outright, which would wipe out the fuse's pulses, so only one of the
    // two runs in a frame. At a count of 0 it is Glow that explodes the mine.
    if (mHitsLeft == 2)
        Heat();
    else
        Glow();
}

void Mine::ExplodedUpdate()
{
    mBody->mVelocity.y += DeltaTime;
    mLifeTimer -= DeltaTime;
    if (mLifeTimer <= 0.0f)
        mOwnerObj->mAlive = false;
}

void Mine::Explode()
{
    GameSound::PlayOnce(mExplosionVoice, "sfx_mine_explosion", 1.0f);
    mBody->mIsStatic = false;
    mBody->mVelocity.x = -5.0f;
    mBody->mVelocity.y = 10.0f;
    // The mine's own collider goes off; the blast child's circle is switched on below.
    mCollider->mActive = false;
    mLifeTimer = mLifeTime;
    const std::vector<GameObject*>& children = mOwnerObj->mChildList;
    // Child order matters: the first child is the balloons, the last the blast. The balloons are
    // hidden only if the mine was still held, so this test comes before the new state is
    // requested.
    if (CurrentState() == Held && !children.empty())
    {
        GameObject* balloons = children.front();
        if (BoxCollider* box = balloons->GetComponent<BoxCollider>())
            box->mActive = false;
        if (SpineAnimation* spine = balloons->GetComponent<SpineAnimation>())
            spine->mVisible = false;
    }
    if (mSpine)
    {
        mSpine->SetSpine("Explosionred");
        mSpine->SetAnimation("animation", false);
        // Clears the tint left by the fuse or the heat, which would colour the explosion.
        mSpine->mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    GameObject* blast = children.empty() ? nullptr : children.back();
    if (MineExplosion* explosion = blast ? blast->GetComponent<MineExplosion>() : nullptr)
    {
        explosion->mTriggered = true;
        if (CircleCollider* circle = blast->GetComponent<CircleCollider>())
            circle->mActive = true;
    }
    // The danger it warned of is gone.
    if (mSonar)
        mSonar->mDetecting = false;
    if (mCameraShake)
        mCameraShake->AddShake(mShakeType, mShakeMagnitude, mShakeTime);
    SetNextState(Exploded);
    if (Transform2D* transform = mOwnerObj->GetComponent<Transform2D>())
        transform->mLocalTransform.mOrientation = static_cast<float>(Random::Next() % 35);
}

void Mine::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    // A mine already in its exploded state ignores contacts, so it neither hurts the ship again
    // nor restarts its life timer.
    if (!other || CurrentState() == Exploded)
        return;
    if (EnemyContacts::IsHull(other) && !mCollider->mGhost)
    {
        if (mShipController)
        {
            // Two separate blows, each able to break a station.
            mShipController->DamageShip(mDamage);
            mShipController->DamageShip(mDamage);
        }
        Explode();
        if (mShipController && mShipController->mOutline && !mShipController->mDashing)
        {
            mShipController->mOutline->mVisible = true;
            mShipController->mOutlineTimer = mShipController->mOutlineTime;
        }
    }
    else if (other->mArchetype == "Bullet")
        Hit();
    else if (CurrentState() == Falling)
    {
        // Other mines are excluded here, so a falling mine does not go off on touching one. An
        // enemy is killed by the contact while the mine falls on.
        if (other->mTag.HasTag("Rock") && other->mArchetype != "Mine")
            Explode();
        else if (other->mTag.HasTag("Enemy"))
            if (DespawnLogic* despawn = other->GetComponent<DespawnLogic>())
                despawn->KillEnemy();
    }
}

void Mine::OnEditor()
{
    GamePanel::Float(*this, "Shake Magnitude", mShakeMagnitude);
    GamePanel::Float(*this, "Shake Time", mShakeTime);
    GamePanel::Int(*this, "Shake Type", mShakeType);
    GamePanel::Float(*this, "Time to explode", mTimeToExplode);
    GamePanel::Float(*this, "Time to heat", mTimeToHeat);
}

void Mine::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Mine"];
    JsonWrite(mShakeMagnitude, member["mShakeMagnitude"]);
    JsonWrite(mShakeTime, member["mShakeTime"]);
    JsonWrite(mShakeType, member["mShakeType"]);
    // The two time keys lack the m prefix of their fields; FromJson reads the same spelling, so
    // both have to change together.
    JsonWrite(mTimeToExplode, member["timeToExplode"]);
    JsonWrite(mTimeToHeat, member["timeToHeat"]);
}

void Mine::FromJson(const Json::Value& value)
{
    JsonRead(mShakeMagnitude, JsonMember(value, "mShakeMagnitude"));
    JsonRead(mShakeTime, JsonMember(value, "mShakeTime"));
    JsonRead(mShakeType, JsonMember(value, "mShakeType"));
    JsonRead(mTimeToExplode, JsonMember(value, "timeToExplode"));
    JsonRead(mTimeToHeat, JsonMember(value, "timeToHeat"));
}
