/*
 * Runs the flyer as a five-state machine whose updates request the next state through mNext. Each
 * frame Update first refreshes the hovering spot from the ship, then runs the state, then lets
 * DashDrift act on the state that results. mStateTimer is shared by the approach, idle and wind-up
 * states, and mAnchor, taken when the approach ends, is the point the idle path is laid around.
 * Collisions arrive outside the machine and can end the flyer in any state.
 */
#include "game/enemies/EnemyContacts.h"
#include "game/enemies/Kamikaze.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/enemies/EnemyRangeDebug.h"
#include "game/enemies/FlyerMotion.h"
#include "game/levels/WorldMovement.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/DespawnLogic.h"
#include "game/ship/StationInterface.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"

#include <imgui.h>

#include <glm/geometric.hpp>

#include <cmath>

DORVEL_REGISTER_COMPONENT(Kamikaze, Script)

namespace
{
    constexpr float HeightBand = 3.0f;
    constexpr float WindUpDrift = 4.0f;
    // A damage of 6 or more asks the ship for one point without a chosen station.
    constexpr int32_t AnyStation = 10;

}

Kamikaze::Kamikaze()
{
    // Wraps a member function as a state callback, or gives an empty one for null. The callbacks
    // capture this, so they hold only while the object stays at its address.
    const auto bind = [this](void (Kamikaze::*member)()) -> State::Callback {
        if (!member)
            return {};
        return [this, member] { (this->*member)(); };
    };
    // The machine keeps pointers into mStates and CurrentState subtracts from its start, so the
    // vector must not reallocate or be reordered. The states are added in StateId order.
    mStates.reserve(StateCount);
    mStates.emplace_back(nullptr, bind(&Kamikaze::WaitUpdate), nullptr);
    mStates.emplace_back(nullptr, bind(&Kamikaze::ApproachUpdate), bind(&Kamikaze::ApproachExit));
    mStates.emplace_back(bind(&Kamikaze::IdleEnter), bind(&Kamikaze::IdleUpdate), nullptr);
    mStates.emplace_back(bind(&Kamikaze::AnticipationEnter), bind(&Kamikaze::AnticipationUpdate), nullptr);
    mStates.emplace_back(bind(&Kamikaze::AttackEnter), bind(&Kamikaze::AttackUpdate), nullptr);
    mStateMachine.mNext = &mStates[Wait];
}

Kamikaze::StateId Kamikaze::CurrentState() const
{
    // A requested state counts before the running one, so the dash drift and the collision test
    // see a change as soon as it is asked for. The offset from the first element is the id: a
    // pointer to the third state gives 2, Idle.
    const State* state = mStateMachine.mNext ? mStateMachine.mNext : mStateMachine.mCurrent;
    return state ? static_cast<StateId>(state - mStates.data()) : Wait;
}

void Kamikaze::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mTrailParticles = mOwnerObj->GetOrAddComponent<ParticleSystem>();
    mAttackAnimName = "attack anticipation";
}

void Kamikaze::OnAwake()
{
    mSpine = mOwnerObj->GetComponent<SpineAnimation>();
    GameObject* ship = Manager::FindObject("Ship");
    mShipTransform = ship ? ship->GetComponent<Transform2D>() : nullptr;
    GameObject* player = Manager::FindObject("Player");
    mStationInterface = player ? player->GetComponent<StationInterface>() : nullptr;
    GameObject* charging = mOwnerObj->FindChild("ChargingParticle");
    mChargingParticles = charging ? charging->GetComponent<ParticleSystem>() : nullptr;
    mWorldMovement = mOwnerObj->GetComponent<WorldMovement>();
    // Each kamikaze holds its animation paused for a random delay, so a group that wakes together
    // does not move in step.
    mAnimDelay = Random::Unit();
    mAnimStarted = false;
    if (mSpine)
        mSpine->mPaused = true;
    mRangeDebug = mOwnerObj->GetComponent<EnemyRangeDebug>();
    if (mRangeDebug)
        mRangeDebug->SetRange(mActiveRange, mActiveRangeRight, mActiveRangeY, mRectActiveRange);
}

glm::vec3 Kamikaze::ShipPosition() const
{
    return mShipTransform ? mShipTransform->mLocalTransform.mPosition : glm::vec3(0.0f);
}

void Kamikaze::Update()
{
    // While the sprite is missing or hidden the whole flyer stands still, state machine included.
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
    // Must come before the state update, which steers by this spot; refreshed each frame, it
    // follows a moving ship.
    mIdleSpot = ShipPosition() + mDistanceToShip;
    mStateMachine.Update();
    const StateId state = CurrentState();
    FlyerMotion::DashDrift(mStationInterface, mWorldMovement, mScrollSet, state != Wait && state != Approach,
                           state == Wait, mAnchor);
}

void Kamikaze::WaitUpdate()
{
    if (!mShipTransform || glm::length(ShipPosition() - mTransform->mWorldTransform.mPosition) > mActiveRange)
        return;
    mStateMachine.mNext = &mStates[Approach];
    // During a dash the scrolling is left alone, since DashDrift switches it on and off around
    // one.
    if (mWorldMovement && !(mStationInterface && mStationInterface->mDashing))
        mWorldMovement->mScrolling = false;
}

void Kamikaze::ApproachUpdate()
{
    const glm::vec3 toSpot = mIdleSpot - mTransform->mWorldTransform.mPosition;
    // Arrival is tested per axis and ignores z, so the tolerance is a square. With the default 3,
    // an offset of (2.9, -2.9) has arrived although it is about 4.1 units away.
    if (std::fabs(toSpot.x) < mArriveTolerance && std::fabs(toSpot.y) < mArriveTolerance)
    {
        mStateMachine.mNext = &mStates[Idle];
        return;
    }
    // The forward speed grows with time; a step that would carry it past the spot lands it
    // there, so a fast approach cannot circle the spot for ever.
    const FlyerMotion::Step step = FlyerMotion::Approach(toSpot, mStateTimer, mPeriodToGoToIdle, mToIdleVel, DeltaTime);
    // Compared in the plane only, and the landing keeps the flyer's own z.
    if (glm::length(step.move) >= glm::length(glm::vec3(toSpot.x, toSpot.y, 0.0f)))
    {
        mTransform->SetWorldPos(glm::vec3(mIdleSpot.x, mIdleSpot.y, mTransform->mWorldTransform.mPosition.z));
        mStateMachine.mNext = &mStates[Idle];
        return;
    }
    mTransform->mLocalTransform.mPosition += step.move;
    // The timer is also the forward speed factor, so the approach starts from rest: with
    // mToIdleVel at 20 the forward speed is 20 units a second after 1 s and 40 after 2 s.
    mStateTimer += DeltaTime;
}

void Kamikaze::ApproachExit()
{
    // ApproachUpdate may just have changed the local position, so the world transform is refreshed
    // before the anchor is read from it.
    mTransform->UpdateWorldTransform();
    mAnchor = mTransform->mWorldTransform.mPosition;
}

void Kamikaze::IdleEnter()
{
    // The timer still holds the approach time, which would start the idle path partway through.
    mStateTimer = 0.0f;
}

void Kamikaze::AdjustAnchorHeight()
{
    // Within 3 units of the spot's height the anchor rests: for a spot at y 10, anywhere from 7 to
    // 13. Leaving the band starts the reaction delay, and the timer is not cleared until the
    // anchor is back inside, so a correction runs on without a new wait.
    if (mIdleSpot.y - HeightBand <= mAnchor.y && mAnchor.y <= mIdleSpot.y + HeightBand)
    {
        mReactionTimer = 0.0f;
        return;
    }
    if (mReactionTimer <= mReactionTime)
    {
        mReactionTimer += DeltaTime;
        return;
    }
    const float dy = mIdleSpot.y - mAnchor.y;
    // With the spot's z at 0 the quotient below is just the sign of dy, so the anchor moves at the
    // full reaction velocity.
    const float length = std::sqrt(dy * dy + mIdleSpot.z * mIdleSpot.z);
    if (length > 0.0f)
        mAnchor.y += dy / length * mReactionVelocity * DeltaTime;
}

void Kamikaze::IdleUpdate()
{
    AdjustAnchorHeight();
    mStateTimer += DeltaTime;
    // The position is set outright from anchor and path, so height corrections and dash drift
    // reach the flyer only through the anchor.
    mTransform->SetWorldPos(mAnchor + mIdlePath.GetPositionAtTime(mStateTimer));
    // An empty path ends at 0, so the wind-up is requested in the first idle frame.
    if (mStateTimer >= FlyerMotion::PathEnd(mIdlePath))
        mStateMachine.mNext = &mStates[Anticipation];
}

void Kamikaze::AnticipationEnter()
{
    mStateTimer = 0.0f;
    mStartAngle = mTransform->mLocalTransform.mOrientation;
    const glm::vec3 at = mTransform->mWorldTransform.mPosition;
    const glm::vec3 ship = ShipPosition();
    // The angle points from the ship to the flyer, so 0 means the ship lies straight to the left.
    // A flyer 10 units right of the ship and 10 above it gets 45 degrees.
    mTargetAngle = std::atan2(at.y - ship.y, at.x - ship.x);
    if (mChargingParticles)
        mChargingParticles->mActive = true;
    GameSound::PlayOnce(mAnticipationVoice, "sfx_kamikaze_anticipation", 0.6f);
}

void Kamikaze::AnticipationUpdate()
{
    float& rotation = mTransform->mLocalTransform.mOrientation;
    // A straight blend from start to target angle over WindUpTime: half the turn is done at 0.75
    // s.
    rotation = mStartAngle + (mTargetAngle - mStartAngle) * mStateTimer / WindUpTime;
    const float c = std::cos(rotation), s = std::sin(rotation);
    // This is the vector (1, 1) turned by the rotation. At rotation 0 the flyer backs up and to
    // the right, away from a ship on its left, at 4 times the square root of 2, about 5.7 units a
    // second.
    mTransform->mLocalTransform.mPosition += glm::vec3(c - s, s + c, 0.0f) * WindUpDrift * DeltaTime;
    mStateTimer += DeltaTime;
    if (mStateTimer > WindUpTime)
        mStateMachine.mNext = &mStates[Attack];
}

void Kamikaze::AttackEnter()
{
    if (mSpine)
        mSpine->SetAnimation(mAttackAnimName, true);
    const glm::vec3 toShip = ShipPosition() - mTransform->mWorldTransform.mPosition;
    const float length = glm::length(toShip);
    // The direction is fixed here once, so the charge does not home in on a ship that moves.
    // Standing exactly on the ship there is no direction to normalise, and it charges left.
    mAttackDir = length > 0.0f ? toShip / length : glm::vec3(-1.0f, 0.0f, 0.0f);
    if (mTrailParticles)
        mTrailParticles->mActive = true;
    GameSound::PlayOnce(mAttackVoice, "sfx_kamikaze_attack", 0.6f);
}

void Kamikaze::AttackUpdate()
{
    // No further state is requested from here; the charge keeps its course until something outside
    // it, such as a collision, ends it.
    mTransform->mLocalTransform.mPosition += mAttackDir * mAttackVelocity * DeltaTime;
}

void Kamikaze::StopParticles()
{
    if (mTrailParticles)
        mTrailParticles->mActive = false;
    if (mChargingParticles)
        mChargingParticles->mActive = false;
}

void Kamikaze::Kill()
{
    // Without a DespawnLogic only the particles stop.
    if (DespawnLogic* despawn = mOwnerObj->GetComponent<DespawnLogic>())
        despawn->KillEnemy();
    StopParticles();
}

void Kamikaze::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    const GameObject* other = CollisionPartner::Other(event);
    if (!other || !mActive)
        return;
    if (EnemyContacts::IsHull(other))
    {
        // The dash is tested first, so a charge met while dashing costs the ship nothing. Outside
        // both the dash and the charge, touching the hull has no effect.
        const bool dashing = mStationInterface && mStationInterface->mDashing;
        if (dashing)
            Kill();
        else if (CurrentState() == Attack)
        {
            Kill();
            BreakRoomEvent hit;
            hit.station = AnyStation;
            GameEvents::Send(hit);
        }
    }
    else if (other->mName == "Attack")
        Kill();
}

void Kamikaze::OnEditor()
{
    FlyerMotion::EditRange(*this, mRectActiveRange, mActiveRange, mActiveRangeY);
    ImGui::Separator();
    GamePanel::Float(*this, "Attacking Velocity", mAttackVelocity, 1.0f);
    // A period near zero would hold the sine at about 0 and flatten the sway, so it is put back to
    // 1.
    if (GamePanel::Float(*this, "Period to go to idle", mPeriodToGoToIdle, 1.0f) && std::fabs(mPeriodToGoToIdle) < 0.004f)
        mPeriodToGoToIdle = 1.0f;
    ImGui::Separator();
    if (ImGui::TreeNode("Idle Path"))
    {
        FlyerMotion::EditPath(*this, mIdlePath, mTransform ? mTransform->mWorldTransform.mPosition : glm::vec3(0.0f));
        ImGui::TreePop();
    }
    GamePanel::Float(*this, "Idle Time", mIdleTime, 1.0f);
    GamePanel::Float(*this, "To Idle Velocity", mToIdleVel, 1.0f);
    GamePanel::Float(*this, "Idle Velocity", mIdleVel, 1.0f);
    ImGui::Separator();
    GamePanel::Float(*this, "Reaction Velocity", mReactionVelocity, 1.0f);
    GamePanel::Float(*this, "Reaction Time", mReactionTime, 1.0f);
    ImGui::Separator();
    glm::vec2 offset(mDistanceToShip);
    // The panel edits x and y only; z is carried over.
    if (GamePanel::Float2(*this, "Position from ship", offset))
        mDistanceToShip = glm::vec3(offset, mDistanceToShip.z);
}

void Kamikaze::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Kamikaze"];
    JsonWrite(mAttackVelocity, member["mAttackVelocity"]);
    JsonWrite(mIdleTime, member["mIdleTime"]);
    JsonWrite(mIdleVel, member["mIdleVel"]);
    JsonWrite(mPeriodToGoToIdle, member["mPeriodToGoToIdle"]);
    JsonWrite(mDistanceToShip, member["mDistanceToShip"]);
    JsonWrite(mToIdleVel, member["mToIdleVel"]);
    JsonWrite(mReactionVelocity, member["mReactionVelocity"]);
    JsonWrite(mReactionTime, member["mReactionTime"]);
    JsonWrite(mActiveRange, member["mActiveRange"]);
    mIdlePath.ToJson(member["mIdlePath"]);
}

void Kamikaze::FromJson(const Json::Value& value)
{
    // The keys must stay the same as in ToJson, or a saved value is no longer found on loading.
    JsonRead(mAttackVelocity, JsonMember(value, "mAttackVelocity"));
    JsonRead(mIdleTime, JsonMember(value, "mIdleTime"));
    JsonRead(mIdleVel, JsonMember(value, "mIdleVel"));
    JsonRead(mPeriodToGoToIdle, JsonMember(value, "mPeriodToGoToIdle"));
    JsonRead(mDistanceToShip, JsonMember(value, "mDistanceToShip"));
    JsonRead(mToIdleVel, JsonMember(value, "mToIdleVel"));
    JsonRead(mReactionVelocity, JsonMember(value, "mReactionVelocity"));
    JsonRead(mReactionTime, JsonMember(value, "mReactionTime"));
    JsonRead(mActiveRange, JsonMember(value, "mActiveRange"));
    mIdlePath.FromJson(JsonMember(value, "mIdlePath"));
}
