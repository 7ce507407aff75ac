/*
 * Runs a flying archer as a state machine: it waits until the ship is near, turns, flies to a spot
 * at a set offset from the ship, then repeats aim, shoot, hold, turn back, idle and brake until it
 * dies. Update refreshes that spot and then runs the current state. The states share mStateTimer,
 * the start and target angles, and mAnchor, the point the idle path is laid around. One arrow
 * object is made ahead and fired for each shot. Death comes either from DespawnLogic's mDead, seen
 * in Update, or from a collision through Kill.
 */
#include "game/enemies/EnemyContacts.h"
#include "game/enemies/Archer.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyRangeDebug.h"
#include "game/enemies/FlyerMotion.h"
#include "game/levels/WorldMovement.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/DespawnLogic.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpineAnimation.h"
#include "physics/ColliderComponent.h"
#include "physics/RigidBody.h"

#include <imgui.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

DORVEL_REGISTER_COMPONENT(Archer, Script)

namespace
{
    constexpr float TurnToSpotTime = 0.6f;
    constexpr float AimTime = 1.1f;
    constexpr float HoldUntil = 2.6f; // since the aim began
    constexpr float TurnBackTime = 0.25f;
    constexpr float DeathTurnTime = 1.5f;
    constexpr float StopSpeed = 0.15f;
    constexpr float ApproachBraking = 0.75f;
    constexpr float HeightBand = 3.0f;
    constexpr float MinTurn = 0.004f;
    const glm::vec3 ParkedAt(-1000.0f, -1000.0f, 0.0f);


    bool Inside(const glm::vec3& d, float half)
    {
        // A square test that ignores z: with half = 1, an offset of (0.9, 0.9) is inside although
        // its length is about 1.27.
        return -half < d.x && d.x < half && -half < d.y && d.y < half;
    }
}

Archer::Archer()
{
    // Each callback captures this, so it stays tied to the object that made it. A null member
    // gives an empty callback.
    const auto bind = [this](void (Archer::*member)()) -> State::Callback {
        if (!member)
            return {};
        return [this, member] { (this->*member)(); };
    };
    mStates.reserve(StateCount);
    // The order of these entries must be that of StateId, because CurrentState turns a position in
    // the vector into the id. The three slots are enter, update and exit.
    mStates.emplace_back(nullptr, bind(&Archer::WaitUpdate), nullptr);
    mStates.emplace_back(bind(&Archer::TurnToSpotEnter), bind(&Archer::TurnToSpotUpdate), nullptr);
    mStates.emplace_back(nullptr, bind(&Archer::ApproachUpdate), bind(&Archer::ApproachExit));
    mStates.emplace_back(bind(&Archer::ResetStateTimer), bind(&Archer::IdleUpdate), bind(&Archer::IdleExit));
    mStates.emplace_back(bind(&Archer::AimEnter), bind(&Archer::AimUpdate), nullptr);
    mStates.emplace_back(bind(&Archer::ShootEnter), bind(&Archer::ShootUpdate), bind(&Archer::ShootExit));
    mStates.emplace_back(nullptr, bind(&Archer::HoldUpdate), bind(&Archer::HoldExit));
    mStates.emplace_back(bind(&Archer::TurnBackEnter), bind(&Archer::TurnBackUpdate), nullptr);
    mStates.emplace_back(bind(&Archer::ResetStateTimer), bind(&Archer::BrakeUpdate), nullptr);
    mStates.emplace_back(bind(&Archer::DeathEnter), bind(&Archer::DeathUpdate), nullptr);
    mStateMachine.mNext = &mStates[Wait];
}

Archer::StateId Archer::CurrentState() const
{
    // A pending state counts before the running one, so a Death requested earlier in the step is
    // already seen. The subtraction gives the index and needs both pointers to point into mStates.
    const State* state = mStateMachine.mNext ? mStateMachine.mNext : mStateMachine.mCurrent;
    return state ? static_cast<StateId>(state - mStates.data()) : Wait;
}

void Archer::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    // A working copy: the approach brakes mApproachSpeed, while mToIdleVel keeps the stored
    // setting.
    mApproachSpeed = mToIdleVel;
}

void Archer::OnAwake()
{
    mSpine = mOwnerObj->GetComponent<SpineAnimation>();
    // The player and the ship may be missing from the level; their pointers are then null, and the
    // states test them before use.
    GameObject* player = Manager::FindObject("Player");
    mStationInterface = player ? player->GetComponent<StationInterface>() : nullptr;
    mPlayerTransform = player ? player->GetComponent<Transform2D>() : nullptr;
    GameObject* ship = Manager::FindObject("Ship");
    mShipTransform = ship ? ship->GetComponent<Transform2D>() : nullptr;
    mWorldMovement = mOwnerObj->GetComponent<WorldMovement>();
    mAnimDelay = Random::Unit();
    if (mSpine)
        mSpine->mPaused = true;
    mAnimStarted = false;
    mRangeDebug = mOwnerObj->GetComponent<EnemyRangeDebug>();
    if (mRangeDebug)
        mRangeDebug->SetRange(mActiveRange, mActiveRangeRight, mActiveRangeY, mRectActiveRange);
}

glm::vec3 Archer::ShipPosition() const
{
    return mShipTransform ? mShipTransform->mLocalTransform.mPosition : glm::vec3(0.0f);
}

void Archer::MakeArrow()
{
    Archetype* source = FindArchetype("ArcherBullet");
    mBullet = source ? source->Instantiate(0.0f, 0.0f) : nullptr;
    if (!mBullet)
    {
        if (!mArrowMissingLogged)
            Log::Error(__FILE__, __func__, "no archetype \"ArcherBullet\": the archer has no arrow to shoot");
        mArrowMissingLogged = true;
        return;
    }
    mBullet->mTag.AddTag("DontSerialize");
    mBullet->Deactivate();
    if (Transform2D* transform = mBullet->GetComponent<Transform2D>())
        transform->mLocalTransform.mPosition = ParkedAt;
    mBulletBody = mBullet->GetComponent<RigidBody>();
    mArrow = mBullet->GetComponent<EnemyBullet>();
}

void Archer::Update()
{
    // Tried again on each update while there is no arrow, so an archetype that turns up later is
    // still used; the failure is logged once.
    if (!mBullet)
        MakeArrow();
    // Without a visible picture nothing below runs: the animation delay, the death check and the
    // states all stand still.
    if (!mSpine || !mSpine->mVisible)
        return;
    if (!mAnimStarted)
    {
        mAnimDelay -= DeltaTime;
        if (mAnimDelay < 0.0f)
        {
            mAnimStarted = true;
            mSpine->mPaused = false;
        }
    }
    // Killed from outside (a cannon shot, the flame, a mine): it dies its own way.
    const DespawnLogic* despawn = mOwnerObj->GetComponent<DespawnLogic>();
    if (despawn && despawn->mDead && CurrentState() != Death)
        SetNextState(Death);
    // Set before the machine runs, because the approach and the height correction measure against
    // it in the same step.
    mIdleSpot = ShipPosition() + mDistanceToShip;
    mStateMachine.Update();
    // Read after the machine has run, so DashDrift gets the state just asked for and not the one
    // the step began with.
    const StateId state = CurrentState();
    FlyerMotion::DashDrift(mStationInterface, mWorldMovement, mScrollSet,
                           state != Wait && state != TurnToSpot && state != Approach, state == Wait, mAnchor);
}

void Archer::AnchorHeight()
{
    // With the spot at y = 10, the anchor may rest anywhere from 7 to 13. Beyond that it moves
    // only after more than mReactionTime seconds outside the band without a break, and it stops
    // again on reaching the edge.
    const float direction = mAnchor.y < mIdleSpot.y - HeightBand ? 1.0f : mAnchor.y > mIdleSpot.y + HeightBand ? -1.0f : 0.0f;
    if (direction == 0.0f)
    {
        mReactionTimer = 0.0f;
        return;
    }
    mReactionTimer += DeltaTime;
    if (mReactionTimer > mReactionTime)
        mAnchor.y += direction * mReactionVelocity * DeltaTime;
}

void Archer::FollowIdlePath()
{
    mTransform->SetWorldPos(mAnchor + mIdlePath.GetPositionAtTime(mPathTime));
    // Looks one frame ahead along the path to find the heading. Both parts are negated, so
    // orientation 0 belongs to travel towards negative x. A step shorter than MinTurn keeps the
    // old angle, which also avoids dividing by a length near zero.
    const glm::vec3 d = mAnchor + mIdlePath.GetPositionAtTime(mPathTime + DeltaTime) - mTransform->mWorldTransform.mPosition;
    const float length = glm::length(d);
    if (length >= MinTurn)
        mTransform->mLocalTransform.mOrientation = std::atan2(-d.y / length, -d.x / length);
}

float Archer::ApproachStep(float t)
{
    const glm::vec3 toSpot = mIdleSpot - mTransform->mWorldTransform.mPosition;
    const FlyerMotion::Step step = FlyerMotion::Approach(toSpot, t, mPeriodToGoToIdle, mApproachSpeed, DeltaTime);
    // A step that would carry it past the spot lands it there instead.
    if (glm::length(step.move) >= glm::length(glm::vec3(toSpot.x, toSpot.y, 0.0f)))
        mTransform->mLocalTransform.mPosition += glm::vec3(toSpot.x, toSpot.y, 0.0f);
    else
        mTransform->mLocalTransform.mPosition += step.move;
    return step.facing;
}

void Archer::TurnBetween(float fraction)
{
    // A plain linear blend with no clamp or wrap. The last step of a turn can pass the target a
    // little: 1.12 seconds of an AimTime of 1.1 gives a fraction of about 1.02.
    mTransform->mLocalTransform.mOrientation = mStartAngle + (mTargetAngle - mStartAngle) * fraction;
}

void Archer::WaitUpdate()
{
    // Without a ship, or at mActiveRange exactly, the archer goes on waiting.
    if (!mShipTransform ||
        glm::length(mTransform->mWorldTransform.mPosition - mShipTransform->mWorldTransform.mPosition) >= mActiveRange)
        return;
    SetNextState(TurnToSpot);
    // The archer stops scrolling once it flies by itself; during a dash the flag is left as it is
    // here.
    if (mWorldMovement && !(mStationInterface && mStationInterface->mDashing))
        mWorldMovement->mScrolling = false;
}

void Archer::TurnToSpotEnter()
{
    // This call also moves the archer by one step; the facing it returns becomes the target of the
    // turn.
    mTargetAngle = ApproachStep(DeltaTime);
    mStartAngle = mTransform->mLocalTransform.mOrientation;
    mStateTimer = 0.0f;
}

void Archer::TurnToSpotUpdate()
{
    mStateTimer += DeltaTime;
    TurnBetween(mStateTimer / TurnToSpotTime);
    if (mStateTimer > TurnToSpotTime)
        SetNextState(Approach);
}

void Archer::ApproachUpdate()
{
    const glm::vec3 d = mIdleSpot - mTransform->mWorldTransform.mPosition;
    if (Inside(d, mSlowRadius))
        mApproachSpeed -= ApproachBraking * DeltaTime;
    if (Inside(d, mArriveTolerance))
    {
        SetNextState(Aim);
        return;
    }
    // Approach has no enter callback, so mStateTimer carries on from the turn and the first t is
    // just above 0.6.
    mTransform->mLocalTransform.mOrientation = ApproachStep(mStateTimer);
    mStateTimer += DeltaTime;
}

void Archer::ApproachExit()
{
    mIdleSpeed = mIdleVel;
    // ApproachStep changed the local transform only, so the world one is refreshed before the
    // anchor is taken from it. The idle path is laid around this anchor from now on.
    mTransform->UpdateWorldTransform();
    mAnchor = mTransform->mWorldTransform.mPosition;
}

void Archer::ResetStateTimer()
{
    mStateTimer = 0.0f;
}

void Archer::IdleUpdate()
{
    FollowIdlePath();
    mStateTimer += DeltaTime;
    mPathTime += DeltaTime;
    if (mPathTime >= FlyerMotion::PathEnd(mIdlePath))
        mPathTime = 0.0f; // the idle path loops
    AnchorHeight();
    if (mStateTimer > mIdleTime)
        SetNextState(Brake);
}

void Archer::IdleExit()
{
    mIdleSpeed = mIdleVel;
}

void Archer::AimEnter()
{
    mIdleSpeed = mIdleVel;
    mStateTimer = 0.0f;
    mStartAngle = mTransform->mLocalTransform.mOrientation;
    // The aim turns the body level, to angle 0, over AimTime.
    mTargetAngle = 0.0f;
    if (mSpine)
        mSpine->SetAnimation("Attack", false);
}

void Archer::AimUpdate()
{
    mStateTimer += DeltaTime;
    AnchorHeight();
    TurnBetween(mStateTimer / AimTime);
    if (mStateTimer > AimTime)
        SetNextState(Shoot);
    // Asked for on each aiming step; PlayOnce refuses while the voice still plays, so the calls do
    // not pile up.
    GameSound::PlayOnce(mSpinVoice, "sfx_archer_spin", 0.5f);
}

void Archer::ShootEnter()
{
    GameSound::PlayOnce(mAttackVoice, "sfx_archer_attack", 0.5f);
    // The picture is mirrored when the player is at the same x or further left. ShootExit undoes
    // it, so the flip lasts for the Shoot state alone.
    if (mSpine && mPlayerTransform &&
        mTransform->mWorldTransform.mPosition.x >= mPlayerTransform->mWorldTransform.mPosition.x)
        mSpine->mFlip = true;
}

void Archer::ShootUpdate()
{
    // Requested before the checks, so an archer with no arrow or no player still moves on instead
    // of staying in Shoot.
    SetNextState(Hold);
    if (!mArrow || !mBulletBody || !mPlayerTransform)
        return; // no arrow to shoot
    const glm::vec3 d = mPlayerTransform->mWorldTransform.mPosition - mTransform->mWorldTransform.mPosition;
    // The lift grows with the horizontal distance and keeps its sign. With mAttackAngle at 0.02
    // and the player 10 units to the left it is -0.2, plus a random part that is 0 when Unit gives
    // 0.5.
    const float lift = mAttackAngle * d.x + (Random::Unit() * 0.2f - 0.1f);
    const float a = EnemyBullet::Elevate(std::atan2(d.y, d.x), lift);
    mArrow->Fire(mTransform);
    // Cosine and sine form a vector of length 1, so the arrow leaves at mBulletSpeed whatever its
    // angle.
    mBulletBody->mVelocity = glm::vec3(std::cos(a), std::sin(a), 0.0f) * mBulletSpeed;
}

void Archer::ShootExit()
{
    if (mSpine)
        mSpine->mFlip = false;
}

void Archer::HoldUpdate()
{
    mStateTimer += DeltaTime;
    AnchorHeight();
    // The timer has run since AimEnter, so the hold itself lasts about 2.6 - 1.1 = 1.5 seconds.
    if (mStateTimer > HoldUntil)
        SetNextState(TurnBack);
}

void Archer::HoldExit()
{
    if (mSpine)
        mSpine->SetAnimation("Idle", true);
}

void Archer::TurnBackEnter()
{
    const glm::vec3 d = mAnchor + mIdlePath.GetPositionAtTime(mPathTime + DeltaTime) - mTransform->mWorldTransform.mPosition;
    const float length = glm::length(d);
    // Aims at the heading FollowIdlePath will take up, so the switch to Idle shows no jump. When
    // the next path point is too close to give a direction, the target stays at the 0 set by
    // AimEnter.
    if (length >= MinTurn)
        mTargetAngle = std::atan2(-d.y / length, -d.x / length);
    mStartAngle = mTransform->mLocalTransform.mOrientation;
    mStateTimer = 0.0f;
}

void Archer::TurnBackUpdate()
{
    mStateTimer += DeltaTime;
    AnchorHeight();
    TurnBetween(mStateTimer / TurnBackTime);
    if (mStateTimer > TurnBackTime)
        SetNextState(Idle);
}

void Archer::BrakeUpdate()
{
    // mPathTime stands still here, so the archer keeps its place on the path, apart from height,
    // while mIdleSpeed runs down. From 1 at 0.5 per second it takes about 1.7 seconds to fall
    // below StopSpeed.
    if (mIdleSpeed < StopSpeed)
        SetNextState(Aim);
    FollowIdlePath();
    mIdleSpeed -= mDeceleratingVel * DeltaTime;
    AnchorHeight();
}

void Archer::DeathEnter()
{
    // The collider goes off first, so the falling body takes no further part in contacts while the
    // death turn plays.
    if (ColliderComponent* collider = mOwnerObj->GetDerivedComponent<ColliderComponent>())
        collider->mActive = false;
    if (mSpine)
    {
        mSpine->SetAnimation("Death", false);
        mSpine->mColor = Color(0.6f, 0.6f, 0.6f, 1.0f);
    }
    mStartAngle = mTransform->mLocalTransform.mOrientation;
    mTargetAngle = std::numbers::pi_v<float> * 0.5f;
    mStateTimer = 0.0f;
    GameSound::PlayOnce(mDeathVoice, "sfx_archer_dead", 0.5f);
}

void Archer::DeathUpdate()
{
    mStateTimer += DeltaTime;
    TurnBetween(mStateTimer / DeathTurnTime);
    if (mStateTimer <= DeathTurnTime)
        return;
    if (mSpine)
        mSpine->SetAnimation("Death Loop", true);
    // The script switches itself off once the turn is over; no state follows Death.
    mActive = false;
}

void Archer::Kill()
{
    if (DespawnLogic* despawn = mOwnerObj->GetComponent<DespawnLogic>())
        despawn->KillEnemy();
    SetNextState(Death);
}

void Archer::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    const GameObject* other = CollisionPartner::Other(event);
    if (!other || CurrentState() == Death)
        return;
    // The hull kills only while the ship is dashing, and only if the player's StationInterface was
    // found; an object named "Attack" kills without that condition.
    if ((EnemyContacts::IsHull(other) && mStationInterface && mStationInterface->mDashing) || other->mName == "Attack")
        Kill();
}

void Archer::OnEditor()
{
    FlyerMotion::EditRange(*this, mRectActiveRange, mActiveRange, mActiveRangeY);
    ImGui::Separator();
    GamePanel::Float(*this, "Bullet Speed", mBulletSpeed, 1.0f);
    GamePanel::Float(*this, "Shoot Angle", mAttackAngle, 0.01f);
    ImGui::Separator();
    // Keeps the period away from zero: an entry of 0.003 becomes 1. The undo record was made
    // inside Float, so it still holds the value from before the entry.
    if (GamePanel::Float(*this, "Period to go to idle", mPeriodToGoToIdle, 1.0f) && std::fabs(mPeriodToGoToIdle) < 0.004f)
        mPeriodToGoToIdle = 1.0f;
    ImGui::Separator();
    // Before Initialize has set mTransform, the path is edited around the origin.
    FlyerMotion::EditPath(*this, mIdlePath, mTransform ? mTransform->mLocalTransform.mPosition : glm::vec3(0.0f));
    GamePanel::Float(*this, "Idle Time", mIdleTime, 1.0f);
    GamePanel::Float(*this, "To Idle Velocity", mToIdleVel, 1.0f);
    GamePanel::Float(*this, "Idle Velocity", mIdleVel, 1.0f);
    GamePanel::Float(*this, "Decelerating Velocity", mDeceleratingVel, 1.0f);
    ImGui::Separator();
    GamePanel::Float(*this, "Reaction Velocity", mReactionVelocity, 1.0f);
    GamePanel::Float(*this, "Reaction Time", mReactionTime, 1.0f);
    ImGui::Separator();
    // Float2 works on this local pair, so the member still has to be written after it returns
    // true; z is kept.
    glm::vec2 offset(mDistanceToShip);
    if (GamePanel::Float2(*this, "Position from ship", offset))
        mDistanceToShip = glm::vec3(offset, mDistanceToShip.z);
    GamePanel::Float(*this, "Charging Time", mChargeTime);
}

void Archer::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Archer"];
    JsonWrite(mIdleTime, member["mIdleTime"]);
    JsonWrite(mIdleVel, member["mIdleVel"]);
    JsonWrite(mPeriodToGoToIdle, member["mPeriodToGoToIdle"]);
    JsonWrite(mDistanceToShip, member["mDistanceToShip"]);
    JsonWrite(mToIdleVel, member["mToIdleVel"]);
    JsonWrite(mReactionVelocity, member["mReactionVelocity"]);
    JsonWrite(mReactionTime, member["mReactionTime"]);
    JsonWrite(mChargeTime, member["mChargeTime"]);
    JsonWrite(mBulletSpeed, member["mBulletSpeed"]);
    JsonWrite(mAttackAngle, member["mAttackAngle"]);
    JsonWrite(mDeceleratingVel, member["mDeceleratingVel"]);
    JsonWrite(mActiveRange, member["mActiveRange"]);
    mIdlePath.ToJson(member["mIdlePath"]);
}

// The keys must match those of ToJson. Initialize copies mToIdleVel into mApproachSpeed, so a
// value read after that does not change the speed of the approach.
void Archer::FromJson(const Json::Value& value)
{
    JsonRead(mIdleTime, JsonMember(value, "mIdleTime"));
    JsonRead(mIdleVel, JsonMember(value, "mIdleVel"));
    JsonRead(mPeriodToGoToIdle, JsonMember(value, "mPeriodToGoToIdle"));
    JsonRead(mDistanceToShip, JsonMember(value, "mDistanceToShip"));
    JsonRead(mToIdleVel, JsonMember(value, "mToIdleVel"));
    JsonRead(mReactionVelocity, JsonMember(value, "mReactionVelocity"));
    JsonRead(mReactionTime, JsonMember(value, "mReactionTime"));
    JsonRead(mChargeTime, JsonMember(value, "mChargeTime"));
    JsonRead(mBulletSpeed, JsonMember(value, "mBulletSpeed"));
    JsonRead(mAttackAngle, JsonMember(value, "mAttackAngle"));
    JsonRead(mDeceleratingVel, JsonMember(value, "mDeceleratingVel"));
    JsonRead(mActiveRange, JsonMember(value, "mActiveRange"));
    mIdlePath.FromJson(JsonMember(value, "mIdlePath"));
}
