/*
 * Runs a flamethrower as a state machine: Idle, HeatUp, four flame phases, Cooling and back to
 * Idle. A press of interact by the player leads through Ignite to HeatUp; from there mPhaseTimer
 * alone moves the states on, unless a break sends heat-up or flames straight to Idle. The flame
 * phases share one set of methods and differ by the values PhaseOf gives them. While they burn,
 * volleys of colliders are launched from a reused pool along with the visible fire. The states use
 * the pointers found in OnAwake without testing them, so nothing runs until CheckPointers has
 * passed.
 */
#include "game/ship/StationFlammer.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/presentation/CameraShake.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/FixingLogic.h"
#include "game/ship/FlameColScript.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/StationEngine.h"
#include "game/ship/StationInterface.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/spine/Bone.h"
#include "physics/CircleCollider.h"
#include "platform/InputActions.h"

#include <glm/gtc/constants.hpp>
#include <imgui.h>

#include <cmath>
#include <iostream>

DORVEL_REGISTER_COMPONENT(StationFlammer, Station)

namespace
{
    constexpr float Pi = glm::pi<float>();
    // The skeletons are drawn at this scale: bone positions are in its units.
    constexpr float SkeletonScale = 0.01f;
    // The fire's fan follows the station's tilt by this share.
    constexpr float FireTiltShare = 0.7f;
    // The colliders' directions are drawn in towards the ship's front by this factor.
    constexpr float FanNarrowing = 0.65f;

    // Moves value by step without passing target; the sign of step tells which side the target is
    // on. Toward(0.9, 1.0, 0.2) stops at 1.0, while Toward(0.3, 0.0, -0.2) gives 0.1.
    float Toward(float value, float target, float step)
    {
        if (step >= 0.0f)
            return value + step > target ? target : value + step;
        return value + step < target ? target : value + step;
    }

    // Null stands for a missing child as well as for a child without the component; CheckPointers
    // treats both alike.
    SpineAnimation* ChildSpine(GameObject& owner, const char* name)
    {
        GameObject* child = owner.FindChild(name);
        return child ? child->GetComponent<SpineAnimation>() : nullptr;
    }

    ParticleSystem* ChildParticles(GameObject& owner, const char* name)
    {
        GameObject* child = owner.FindChild(name);
        return child ? child->GetComponent<ParticleSystem>() : nullptr;
    }
}

StationFlammer::StationFlammer()
{
    // The callbacks capture this, so they are good only for the object at this address: a copied
    // or moved station would still drive the old one.
    const auto bind = [this](void (StationFlammer::*member)()) -> State::Callback {
        return [this, member] { (this->*member)(); };
    };
    // Ties a state's id into its callbacks, which lets the four flame states share the same three
    // methods.
    const auto phase = [this](StateId id, void (StationFlammer::*member)(StateId)) -> State::Callback {
        return [this, id, member] { (this->*member)(id); };
    };
    // The states must be added in the order of StateId, because the ids serve as indexes into
    // mStates.
    mStates.reserve(StateCount);
    mStates.emplace_back(bind(&StationFlammer::IdleEnter), nullptr, nullptr);
    mStates.emplace_back(bind(&StationFlammer::HeatUpEnter), bind(&StationFlammer::HeatUpUpdate),
                         bind(&StationFlammer::HeatUpExit));
    for (StateId id : {FirstFlame, BigFlame, PreFinalFlame, LastFlame})
        mStates.emplace_back(phase(id, &StationFlammer::FlameEnter), phase(id, &StationFlammer::FlameUpdate),
                             phase(id, &StationFlammer::FlameExit));
    mStates.emplace_back(bind(&StationFlammer::CoolingEnter), bind(&StationFlammer::CoolingUpdate),
                         bind(&StationFlammer::CoolingExit));
    // Set after the last state is added: the machine holds pointers into mStates, and a vector
    // that grew later could move the states away from under them.
    mMachine.mNext = &mStates[Idle];
}

StationFlammer::~StationFlammer()
{
    // The pooled flames are objects of their own, so they are marked as no longer alive here;
    // otherwise they would outlast the station that launches them.
    for (GameObject*& flame : mFlameCols)
        if (flame)
        {
            flame->mAlive = false;
            flame = nullptr;
        }
}

StationFlammer::StateId StationFlammer::CurrentState() const
{
    // Before the machine has entered its first state mCurrent is null, which counts as Idle. After
    // that the distance from the start of mStates is the id.
    return mMachine.mCurrent ? static_cast<StateId>(mMachine.mCurrent - mStates.data()) : Idle;
}

// One frame's step of a colour fade. The step is a share of the whole way from from to to, not of
// what is left, so the fade is even: a channel going from 0 to 1 in 2 seconds gains 0.25 in half a
// second. A duration of zero or less jumps to the end colour, which also avoids the division.
Color StationFlammer::HeatStep(const Color& current, const Color& from, const Color& to, float duration, float seconds)
{
    if (duration <= 0.0f)
        return to;
    const float share = seconds / duration;
    return Color(Toward(current.r, to.r, (to.r - from.r) * share), Toward(current.g, to.g, (to.g - from.g) * share),
                 Toward(current.b, to.b, (to.b - from.b) * share), Toward(current.a, to.a, (to.a - from.a) * share));
}

// The settings of one flame phase, with the state that follows it. The shake weakens from phase to
// phase: 3, 1.5, 1.25, then 1 running down. LastFlame is handled by the default branch, so this is
// meant for the flame states only.
StationFlammer::Phase StationFlammer::PhaseOf(StateId state) const
{
    switch (state)
    {
    case FirstFlame:
        return {ShakeRecord::Constant, 3.0f, mFirstFlameTime, mFirstFlameLen, mFirstFlameConsumption,
                mFirstFlameAnimSpeed, BigFlame};
    case BigFlame:
        return {ShakeRecord::Constant, 1.5f, mBigFlameTime, mBigFlameLen, mBigFlameConsumption, mBigFlameAnimSpeed,
                PreFinalFlame};
    case PreFinalFlame:
        return {ShakeRecord::Constant, 1.25f, mPreFinalFlameTime, mPreFinalFlameLen, mPreFinalFlameConsumption,
                mPreFinalFlameAnimSpeed, LastFlame};
    default:
        return {ShakeRecord::RampDown, 1.0f, mLastFlameTime, mLastFlameLen, mLastFlameConsumption, mLastFlameAnimSpeed,
                Cooling};
    }
}

bool StationFlammer::CanBeUsed() const
{
    // Asking for Idle makes a press during heat-up, flames or cooling do nothing.
    return CurrentState() == Idle && !mBroken && !mOccupied && mEnabled;
}

// Only raises the flag; it stops no flame by itself. The updates of heat-up and of the flame
// phases see the flag and go to Idle, while Cooling doesn't look at it and runs to its end. Until
// Repair clears it, CanBeUsed refuses a new start.
void StationFlammer::Break()
{
    SendOutline(OutlineFlammer, 0.2f);
    mBroken = true;
}

void StationFlammer::Repair()
{
    SendOutline(OutlineFlammer, HoldHighlight);
    mBroken = false;
}

void StationFlammer::Initialize()
{
    Station::Initialize();
    mFixing = mOwnerObj->GetComponent<FixingLogic>();
}

// Gathers the parts the states work with. This is the only place where the nozzle object and its
// bone are looked up by name, so a name changed in the editor has no effect until the station
// awakes again.
void StationFlammer::OnAwake()
{
    if (!mPlayerMovement || !mShip)
    {
        GameObject* player = Manager::FindObject("Player");
        mPlayerMovement = player ? player->GetComponent<PlayerMovement>() : nullptr;
        mShip = player ? player->GetComponent<StationInterface>() : nullptr;
    }
    if (!mCameraShake)
        if (GameObject* camera = Manager::FindObject("Camera"))
            mCameraShake = camera->GetComponent<CameraShake>();
    mHeatEffect = ChildSpine(*mOwnerObj, "HeatEffect");
    mBarrel = ChildSpine(*mOwnerObj, "Barrel");
    mExhaust = ChildSpine(*mOwnerObj, "Auspoa");
    mFire = ChildParticles(*mOwnerObj, "Fire");
    mCoolingSmoke = ChildParticles(*mOwnerObj, "CoolingSmoke");
    GameObject* fuel = mOwnerObj->FindChild("FuelBar");
    mFuelBar = fuel ? fuel->GetComponent<Transform2D>() : nullptr;
    GameObject* nozzle = Manager::FindObject(mSpineObjName, mOwnerObj);
    mNozzleSpine = nozzle ? nozzle->GetComponent<SpineAnimation>() : nullptr;
    mNozzleBone = mNozzleSpine ? mNozzleSpine->FindBone(mBoneName) : nullptr;
    if (!CheckPointers())
        return;
    // The bar's resting place and size are the measure for all later changes to it: flames and
    // cooling move it by shares of these, and IdleEnter puts them back.
    mFuelBarRestPosition = mFuelBar->mLocalTransform.mPosition;
    mFuelBarRestScale = mFuelBar->mLocalTransform.mScale;
    MakeTarget();
}

// Decides whether the station may run at all. The pointers listed here are the ones the state
// methods use unchecked, so a new one used that way belongs in this list. The target is not among
// them, as the states don't need it.
bool StationFlammer::CheckPointers()
{
    if (mPlayerMovement && mShip && mCameraShake && mHeatEffect && mBarrel && mFire && mCoolingSmoke && mExhaust &&
        mFuelBar && mNozzleSpine && mNozzleBone)
    {
        mInert = false;
        return true;
    }
    mInert = true;
    // Said once, not at every frame the station stands still.
    if (!mWarned)
        Log::Error("StationFlammer", "checkPointers", "a vital pointer is nullptr: the flamethrower stands still");
    mWarned = true;
    return false;
}

void StationFlammer::MakeTarget()
{
    if (!mTarget)
        mTarget = StationEngine::FindOrMakeTarget(*mOwnerObj, Flammer);
}

// Makes the flames once and keeps them for reuse. It is called at every Update because the
// archetypes may not be loaded yet; it tries again until the first slot is filled, and from then
// on returns at once.
void StationFlammer::FillPool()
{
    if (ArchetypeRegistry.empty() || mFlameCols[0])
        return;
    Archetype* flame = FindArchetype("FlameCol");
    if (!flame)
        return;
    for (GameObject*& made : mFlameCols)
    {
        made = flame->Instantiate(0.0f, 0.0f);
        if (!made)
            return;
        // A pooled flame starts with its circle off, so that it can't touch anything while it
        // waits at the origin.
        if (CircleCollider* circle = made->GetComponent<CircleCollider>())
            circle->mActive = false;
        made->mTag.AddTag("DontSerialize");
    }
}

void StationFlammer::Update()
{
    // An inert station checks its pointers again at every frame and starts running as soon as they
    // are all there. The pool is filled before the machine runs, so that a flame phase finds its
    // colliders.
    if (mInert && !CheckPointers())
        return;
    FillPool();
    RecoverSquash();
    mMachine.Update();
}

void StationFlammer::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    // The collision is reported for as long as the player stands at the station; the Pressed state
    // picks out the press itself. A stunned player can't start the flames.
    if (mInert || !CollisionPartner::Named(event, "Player") || !ActionInteract(KeyStates::Pressed))
        return;
    if (!mPlayerMovement || mPlayerMovement->CurrentState() == PlayerMovement::Stunned)
        return;
    Ignite();
}

// CanBeUsed is tested here and not in the collision handler, so every way of starting the flames
// goes through it.
void StationFlammer::Ignite()
{
    if (mInert || !CanBeUsed())
        return;
    Go(HeatUp);
    Squash();
}

void StationFlammer::Shake(int type, float magnitude, float time)
{
    if (mCameraShake)
        mCameraShake->AddShake(type, magnitude, time);
}

void StationFlammer::SetAnimSpeed(float speed)
{
    for (SpineAnimation* spine : {mHeatEffect, mBarrel, mExhaust})
        spine->mAnimSpeed = speed;
}

void StationFlammer::PlayHeatAndBarrel(const char* animation, bool loop)
{
    mHeatEffect->SetAnimation(animation, loop);
    mBarrel->SetAnimation(animation, loop);
}

// Restores the resting look whichever way the machine got here. After a full cycle this only
// removes small rounding errors in the bar and the colour; after a break it refills a half-used
// bar and cools the heat effect at once.
void StationFlammer::IdleEnter()
{
    mExhaust->SetAnimation("idle", true);
    SetAnimSpeed(1.0f);
    PlayHeatAndBarrel("static", false);
    mCoolingSmoke->mActive = false;
    mHeatEffect->mColor = mCoolColor;
    mFuelBar->mLocalTransform.mPosition = mFuelBarRestPosition;
    mFuelBar->mLocalTransform.mScale = mFuelBarRestScale;
}

void StationFlammer::HeatUpEnter()
{
    Shake(ShakeRecord::RampUp, 1.0f, mHeatUpTime);
    // Stays set through heat-up and all flame phases; StopFlames clears it.
    mShip->mFlaming = true;
    PlayHeatAndBarrel("extend", false);
    // The ship's parts are not covered by CheckPointers, so they are tested here.
    for (SpineAnimation* part : {mShip->mShipParts.front, mShip->mShipParts.jaws})
        if (part)
            part->SetAnimation(mShip->mShipParts.shootFlamethrower, true);
    SendOutline(OutlineFlammer, -1.0f);
    mPhaseTimer = mHeatUpTime;
}

void StationFlammer::HeatUpUpdate()
{
    // HeatUpExit does not undo what HeatUpEnter did to the ship and the exhaust, so a heat-up cut
    // short has to call StopFlames itself.
    if (mBroken)
    {
        Go(Idle);
        StopFlames();
        return;
    }
    mHeatEffect->mColor = HeatStep(mHeatEffect->mColor, mCoolColor, mHotColor, mHeatUpTime, DeltaTime);
    // Freezes the extend animation partway and holds it until the flames start. With a heat-up of
    // 2.8 seconds the pause comes when less than 1 second is left, about 64 percent of the way
    // through.
    if (mPhaseTimer < mHeatUpTime / 2.8f)
        mHeatEffect->mPaused = mBarrel->mPaused = true;
    if (mPhaseTimer < 0.0f)
        Go(FirstFlame);
    mPhaseTimer -= DeltaTime;
}

// Lifting the pause matters most here: the heat effect and barrel would otherwise stay frozen
// during the shoot animation.
void StationFlammer::HeatUpExit()
{
    mHeatEffect->mColor = mHotColor;
    mHeatEffect->mPaused = mBarrel->mPaused = false;
    mPhaseTimer = NoTimer;
}

// Sets up a phase's shake, timer, animation speed and flame length. Only the first phase switches
// the fire on; the later ones find it burning and just change its reach.
void StationFlammer::FlameEnter(StateId state)
{
    const Phase phase = PhaseOf(state);
    Shake(phase.shakeType, phase.shakeMagnitude, phase.time);
    mPhaseTimer = phase.time;
    SetAnimSpeed(phase.animSpeed);
    // A particle's reach is its speed times its life, so the life is the length divided by the
    // speed. Length 6 with variation 1 at speed 10 gives lives of 0.7 and 0.5 seconds. At a speed
    // of zero or less the old lives stay.
    if (mFlameSpeed > 0.0f)
        mFire->mLifeTimeRange = glm::vec2((phase.length + mFireLenVar) / mFlameSpeed,
                                          (phase.length - mFireLenVar) / mFlameSpeed);
    if (state == FirstFlame)
    {
        GameSound::PlayOnce(mFireVoice, "sfx_flamethrower_fire", 0.5f);
        mFire->mActive = true;
        // Equal speeds at start and end keep a particle from slowing down or speeding up, which
        // the reach worked out above depends on.
        mFire->mInitSpeedRange = mFire->mFinalSpeedRange = glm::vec2(mFlameSpeed);
        mExhaust->SetAnimation("flame", true);
        PlayHeatAndBarrel("shoot", true);
    }
    else if (state == LastFlame)
    {
        mCoolingSmoke->mActive = true;
        // The smoke starts with no life and so can't be seen at first; FlameUpdate lets it grow.
        mCoolingSmoke->mLifeTimeRange = glm::vec2(0.0f);
    }
}

void StationFlammer::FlameUpdate(StateId state)
{
    const Phase phase = PhaseOf(state);
    if (mBroken)
    {
        Go(Idle);
        // LastFlame is left out because its exit already calls StopFlames; the exits of the other
        // phases only reset the timer.
        if (state != LastFlame)
            StopFlames();
        return;
    }
    // The volley timer is not reset between phases, so the rhythm runs on across them. It is
    // tested before it is lowered: with mRecoilTime 0.25 and frames of 0.1 it reads 0.15, 0.05,
    // -0.05, and the next volley leaves on the third frame after the last.
    if (mVolleyTimer < 0.0f)
    {
        SpawnFlameColliders(mAngle, phase.length);
        mVolleyTimer = mRecoilTime;
    }
    const float tilt = mTransform->mWorldTransform.mOrientation;
    // The fan is centred on minus 90 degrees, turned by the tilt's share, and reaches mAngle to
    // either side. A level station with mAngle at 20 degrees spreads its fire from -110 to -70
    // degrees. All angles here are in radians.
    mFire->mAngleRange = glm::vec2(FireTiltShare * tilt - mAngle - Pi / 2.0f, FireTiltShare * tilt + mAngle - Pi / 2.0f);
    // Growth is measured by the cooling time, so the smoke reaches mLastFlameTime / mCoolingTime
    // of its full life in this phase; CoolingEnter then sets the full value.
    if (state == LastFlame && mCoolingTime > 0.0f)
        mCoolingSmoke->mLifeTimeRange += mCoolingSmokeLifetimeRange * (DeltaTime / mCoolingTime);
    if (phase.time > 0.0f)
    {
        // The bar shrinks towards its lower edge.
        const float used = DeltaTime / phase.time * phase.fuel;
        // Scaling shrinks the bar from both ends, so it also moves down by half of what it loses,
        // which holds the lower edge still. With a resting height of 2 and a tenth used, the
        // height drops by 0.2 and the position by 0.1. A phase uses up its fuel value as a share
        // of the full bar.
        mFuelBar->mLocalTransform.mPosition.y -= used * 0.5f * mFuelBarRestScale.y;
        mFuelBar->mLocalTransform.mScale.y -= mFuelBarRestScale.y * used;
    }
    if (mPhaseTimer < 0.0f)
        Go(phase.next);
    mPhaseTimer -= DeltaTime;
    mVolleyTimer -= DeltaTime;
}

// Between flame phases the fire must burn on, so only leaving the last one stops it.
void StationFlammer::FlameExit(StateId state)
{
    if (state == LastFlame)
        StopFlames();
    else
        mPhaseTimer = NoTimer;
}

// Ends the fire for a normal finish as well as for a break. Colliders already launched are not
// touched.
void StationFlammer::StopFlames()
{
    mPhaseTimer = NoTimer;
    mFire->mActive = false;
    mShip->mFlaming = false;
    SetAnimSpeed(1.0f);
    mExhaust->SetAnimation("idle", true);
    PlayHeatAndBarrel("retract", false);
    // Called after mFlaming is cleared, so the ship chooses its animation with the flames already
    // over; this takes front and jaws out of the one HeatUpEnter gave them.
    mShip->SetShipAnimation();
}

// Starts from an exactly empty bar, even if the fuel shares of the four phases don't add up to 1.
// The position is half a resting height lower, which is where the lower edge lies.
void StationFlammer::CoolingEnter()
{
    mPhaseTimer = mCoolingTime;
    mCoolingSmoke->mLifeTimeRange = mCoolingSmokeLifetimeRange;
    mFuelBar->mLocalTransform.mPosition.y = mFuelBarRestPosition.y - mFuelBarRestScale.y * 0.5f;
    mFuelBar->mLocalTransform.mScale.y = 0.0f;
}

void StationFlammer::CoolingUpdate()
{
    mHeatEffect->mColor = HeatStep(mHeatEffect->mColor, mHotColor, mCoolColor, mCoolingTime, DeltaTime);
    // Reverses the burn: the bar grows by the same shares by which it shrank, the smoke fades out.
    // A bar resting at height 2 and position 1 starts at 0 and 0 and is at 1 and 0.5 halfway. A
    // cooling time of zero skips this, and IdleEnter then restores the bar.
    if (mCoolingTime > 0.0f)
    {
        const float share = DeltaTime / mCoolingTime;
        mCoolingSmoke->mLifeTimeRange -= mCoolingSmokeLifetimeRange * share;
        mFuelBar->mLocalTransform.mPosition.y += 0.5f * mFuelBarRestScale.y * share;
        mFuelBar->mLocalTransform.mScale.y += mFuelBarRestScale.y * share;
    }
    if (mPhaseTimer < 0.0f)
        Go(Idle);
    mPhaseTimer -= DeltaTime;
}

// The smoke goes off here and again in IdleEnter, which also covers a break during LastFlame, when
// Cooling is never entered.
void StationFlammer::CoolingExit()
{
    mHeatEffect->mColor = mCoolColor;
    mCoolingSmoke->mActive = false;
    mPhaseTimer = NoTimer;
}

// Launches one volley: three colliders, along the middle and both edges of the fan. Without a pool
// there is nothing to launch, and a speed of zero would make the life below a division by zero.
void StationFlammer::SpawnFlameColliders(float spread, float length)
{
    if (!mFlameCols[0] || mFlameSpeed <= 0.0f)
        return;
    // The bone's rotation is in degrees, with 90 as the zero direction; the rest of the method
    // works in radians.
    const float base = (mNozzleBone->WorldRotation() - 90.0f) * Pi / 180.0f;
    const float tilt = mTransform->mWorldTransform.mOrientation * mAngleCorrection;
    // The factor scales the whole angle, not just the spread, so it pulls the entire fan towards
    // direction 0. With the bone at 120 degrees and no tilt the middle flame leaves at 19.5
    // degrees instead of 30.
    const float directions[3] = {(tilt - spread + base) * FanNarrowing, (tilt + base) * FanNarrowing,
                                 (tilt + spread + base) * FanNarrowing};
    // The nozzle's place in the world: the bone in the skeleton's units, through its object.
    const Transform2D* spineTransform = mNozzleSpine->mOwnerObj->GetComponent<Transform2D>();
    const TransformData& skeleton = spineTransform ? spineTransform->mWorldTransform : mTransform->mWorldTransform;
    const glm::vec3 at(skeleton.mPosition.x + mNozzleBone->worldX * SkeletonScale * skeleton.mScale.x,
                       skeleton.mPosition.y + mNozzleBone->worldY * SkeletonScale * skeleton.mScale.y,
                       mTransform->mWorldTransform.mPosition.z);
    // The same length over speed as for the fire's particles, so colliders and visible flames
    // reach equally far.
    const float life = length / mFlameSpeed;
    // How fast the fan's edge moves away from its middle line: at speed 12 and a spread of 30
    // degrees, 6 units per second. The growing flames thus widen with the fan.
    const float grow = mFlameSpeed * std::sin(spread);
    for (float direction : directions)
    {
        GameObject* flame = mFlameCols[mNextFlameCol];
        // The pool is used as a ring, and a slot comes round again even if its flame is still
        // flying. FlameColCount must therefore cover three flames for every volley in the air: a
        // life of 0.5 seconds with a volley every 0.1 seconds needs about 15.
        mNextFlameCol = (mNextFlameCol + 1) % FlameColCount;
        FlameColScript* script = flame ? flame->GetComponent<FlameColScript>() : nullptr;
        if (script)
            script->Launch(at, glm::vec3(mFlameSpeed * std::cos(direction), mFlameSpeed * std::sin(direction), 0.0f),
                           life, grow);
    }
}

void StationFlammer::OnEditor()
{
    GamePanel::Int(*this, "mWeight", mWeight);
    GamePanel::Float(*this, "Shake Magnitude", mShakeMagnitude, 0.1f);
    GamePanel::Float(*this, "Flame Speed", mFlameSpeed, 0.1f);
    GamePanel::Float(*this, "Recoil Time", mRecoilTime, 0.1f);
    GamePanel::Float(*this, "Angle Correction", mAngleCorrection, 0.1f);
    GamePanel::Float(*this, "Flame Length Variation", mFireLenVar, 0.1f);
    // Shown in degrees but kept in radians. It is written back only after an edit, so that merely
    // showing the panel can't shift the value by rounding.
    float degrees = mAngle * 180.0f / Pi;
    if (GamePanel::Float(*this, "mAngle", degrees, 0.1f))
        mAngle = degrees * Pi / 180.0f;
    if (ImGui::CollapsingHeader("State Times"))
    {
        GamePanel::Float(*this, "HeatUp Time", mHeatUpTime, 0.1f);
        GamePanel::Float(*this, "First Flame Time", mFirstFlameTime, 0.1f);
        GamePanel::Float(*this, "Big Flame Time", mBigFlameTime, 0.1f);
        GamePanel::Float(*this, "Pre-Final Flame Time", mPreFinalFlameTime, 0.1f);
        GamePanel::Float(*this, "Last Flame Time", mLastFlameTime, 0.1f);
        GamePanel::Float(*this, "Cooling Time", mCoolingTime, 0.1f);
    }
    if (ImGui::CollapsingHeader("Flame Lengths"))
    {
        GamePanel::Float(*this, "First Flame Length", mFirstFlameLen, 0.1f);
        GamePanel::Float(*this, "Big Flame Length", mBigFlameLen, 0.1f);
        GamePanel::Float(*this, "Pre-Final Flame Length", mPreFinalFlameLen, 0.1f);
        GamePanel::Float(*this, "Last Flame Length", mLastFlameLen, 0.1f);
    }
    if (ImGui::CollapsingHeader("Flame Fuel Consumption"))
    {
        // The part after ## is not displayed; it sets these entries apart from those of the same
        // name under the animation speeds.
        GamePanel::Float(*this, "First Flame##fuel", mFirstFlameConsumption, 0.05f);
        GamePanel::Float(*this, "Big Flame##fuel", mBigFlameConsumption, 0.05f);
        GamePanel::Float(*this, "Pre-Final Flame##fuel", mPreFinalFlameConsumption, 0.05f);
        GamePanel::Float(*this, "Last Flame##fuel", mLastFlameConsumption, 0.05f);
    }
    if (ImGui::CollapsingHeader("Flame Animation Speeds"))
    {
        GamePanel::Float(*this, "First Flame##anim", mFirstFlameAnimSpeed, 0.05f);
        GamePanel::Float(*this, "Big Flame##anim", mBigFlameAnimSpeed, 0.05f);
        GamePanel::Float(*this, "Pre-Final Flame##anim", mPreFinalFlameAnimSpeed, 0.05f);
        GamePanel::Float(*this, "Last Flame##anim", mLastFlameAnimSpeed, 0.05f);
    }
    if (ImGui::CollapsingHeader("Heat Effect Color"))
    {
        const auto colour = [this](const char* label, Color& value) {
            if (!ImGui::TreeNode(label))
                return;
            float shown[4] = {value.r, value.g, value.b, value.a};
            if (ImGui::ColorEdit4(label, shown, ImGuiColorEditFlags_Float | ImGuiColorEditFlags_AlphaBar))
            {
                // The edit is recorded while the old value is still in place, as with the two
                // names below.
                EditorHooks::RecordComponentEdit(*this);
                value = Color(shown[0], shown[1], shown[2], shown[3]);
            }
            // TreePop belongs only to a node that is open, which is why a closed one returns
            // before it.
            ImGui::TreePop();
        };
        colour("Cold", mCoolColor);
        colour("Hot", mHotColor);
    }
    GamePanel::Float2(*this, "cooling smoke lifeTimes", mCoolingSmokeLifetimeRange);
    char name[30] = {};
    // copy adds no terminator; the zeroed buffer, with its last byte left free, supplies it. Names
    // are thus shown, and after an edit kept, with at most 29 characters.
    mSpineObjName.copy(name, sizeof(name) - 1);
    if (ImGui::InputText("spine object name", name, sizeof(name)))
    {
        EditorHooks::RecordComponentEdit(*this);
        mSpineObjName = name;
    }
    char bone[30] = {};
    mBoneName.copy(bone, sizeof(bone) - 1);
    if (ImGui::InputText("bone name", bone, sizeof(bone)))
    {
        EditorHooks::RecordComponentEdit(*this);
        mBoneName = bone;
    }
}

// Saves the settings only; timers, the current state and the broken flag are not kept. mAngle is
// stored in radians, unlike its display in the editor.
void StationFlammer::ToJson(Json::Value& componentMap) const
{
    Json::Value& m = componentMap["StationFlammer"];
    JsonWrite(mShakeMagnitude, m["mShakeMagnitude"]);
    JsonWrite(mFlameSpeed, m["mFlameSpeed"]);
    JsonWrite(mRecoilTime, m["mRecoilTime"]);
    JsonWrite(mAngleCorrection, m["mAngleCorrection"]);
    JsonWrite(mAngle, m["mAngle"]);
    JsonWrite(mFireLenVar, m["mFireLenVar"]);
    JsonWrite(mHeatUpTime, m["mHeatUpTime"]);
    JsonWrite(mFirstFlameTime, m["mFirstFlameTime"]);
    JsonWrite(mBigFlameTime, m["mBigFlameTime"]);
    JsonWrite(mPreFinalFlameTime, m["mPreFinalFlameTime"]);
    JsonWrite(mLastFlameTime, m["mLastFlameTime"]);
    JsonWrite(mCoolingTime, m["mCoolingTime"]);
    JsonWrite(mFirstFlameLen, m["mFirstFlameLen"]);
    JsonWrite(mBigFlameLen, m["mBigFlameLen"]);
    JsonWrite(mPreFinalFlameLen, m["mPreFinalFlameLen"]);
    JsonWrite(mLastFlameLen, m["mLastFlameLen"]);
    JsonWrite(mFirstFlameConsumption, m["mFirstFlameConsumption"]);
    JsonWrite(mBigFlameConsumption, m["mBigFlameConsumption"]);
    JsonWrite(mPreFinalFlameConsumption, m["mPreFinalFlameConsumption"]);
    JsonWrite(mLastFlameConsumption, m["mLastFlameConsumption"]);
    JsonWrite(mFirstFlameAnimSpeed, m["mFirstFlameAnimSpeed"]);
    JsonWrite(mBigFlameAnimSpeed, m["mBigFlameAnimSpeed"]);
    JsonWrite(mPreFinalFlameAnimSpeed, m["mPreFinalFlameAnimSpeed"]);
    JsonWrite(mLastFlameAnimSpeed, m["mLastFlameAnimSpeed"]);
    JsonWrite(mCoolColor, m["mCoolColor"]);
    JsonWrite(mHotColor, m["mHotColor"]);
    JsonWrite(mCoolingSmokeLifetimeRange, m["mCoolingSmokeLifetimeRange"]);
    JsonWrite(mSpineObjName, m["mSpineObjName"]);
    JsonWrite(mBoneName, m["mBoneName"]);
    JsonWrite(mWeight, m["mWeight"]);
}

// The keys must match those in ToJson, so a new setting has to be added to both. Here v is the
// component's own entry, not the map around it.
void StationFlammer::FromJson(const Json::Value& v)
{
    JsonRead(mShakeMagnitude, JsonMember(v, "mShakeMagnitude"));
    JsonRead(mFlameSpeed, JsonMember(v, "mFlameSpeed"));
    JsonRead(mRecoilTime, JsonMember(v, "mRecoilTime"));
    JsonRead(mAngleCorrection, JsonMember(v, "mAngleCorrection"));
    JsonRead(mAngle, JsonMember(v, "mAngle"));
    JsonRead(mFireLenVar, JsonMember(v, "mFireLenVar"));
    JsonRead(mHeatUpTime, JsonMember(v, "mHeatUpTime"));
    JsonRead(mFirstFlameTime, JsonMember(v, "mFirstFlameTime"));
    JsonRead(mBigFlameTime, JsonMember(v, "mBigFlameTime"));
    JsonRead(mPreFinalFlameTime, JsonMember(v, "mPreFinalFlameTime"));
    JsonRead(mLastFlameTime, JsonMember(v, "mLastFlameTime"));
    JsonRead(mCoolingTime, JsonMember(v, "mCoolingTime"));
    JsonRead(mFirstFlameLen, JsonMember(v, "mFirstFlameLen"));
    JsonRead(mBigFlameLen, JsonMember(v, "mBigFlameLen"));
    JsonRead(mPreFinalFlameLen, JsonMember(v, "mPreFinalFlameLen"));
    JsonRead(mLastFlameLen, JsonMember(v, "mLastFlameLen"));
    JsonRead(mFirstFlameConsumption, JsonMember(v, "mFirstFlameConsumption"));
    JsonRead(mBigFlameConsumption, JsonMember(v, "mBigFlameConsumption"));
    JsonRead(mPreFinalFlameConsumption, JsonMember(v, "mPreFinalFlameConsumption"));
    JsonRead(mLastFlameConsumption, JsonMember(v, "mLastFlameConsumption"));
    JsonRead(mFirstFlameAnimSpeed, JsonMember(v, "mFirstFlameAnimSpeed"));
    JsonRead(mBigFlameAnimSpeed, JsonMember(v, "mBigFlameAnimSpeed"));
    JsonRead(mPreFinalFlameAnimSpeed, JsonMember(v, "mPreFinalFlameAnimSpeed"));
    JsonRead(mLastFlameAnimSpeed, JsonMember(v, "mLastFlameAnimSpeed"));
    JsonRead(mCoolColor, JsonMember(v, "mCoolColor"));
    JsonRead(mHotColor, JsonMember(v, "mHotColor"));
    JsonRead(mCoolingSmokeLifetimeRange, JsonMember(v, "mCoolingSmokeLifetimeRange"));
    JsonRead(mSpineObjName, JsonMember(v, "mSpineObjName"));
    JsonRead(mBoneName, JsonMember(v, "mBoneName"));
    JsonRead(mWeight, JsonMember(v, "mWeight"));
}
