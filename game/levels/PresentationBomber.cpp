/*
 * Plays a scripted scene as a state machine whose states call the Enter, Update and Exit methods
 * below. The scene moves on by position, by an emptied queue of marks or by mTimer, which the
 * timed states share and refill on entry. Falling is reached through StartFall, called either by
 * the collision with the exploding bomb or by a time limit. HoldEnter takes away camera logic,
 * input and HUD, and FallExit gives them back, so a new path through the states has to pass
 * through both.
 */
#include "game/levels/PresentationBomber.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "game/enemies/Bomb.h"
#include "game/levels/CinematicHold.h"
#include "game/levels/FlotateComponent.h"
#include "game/levels/PresentationFlight.h"
#include "game/levels/WorldMovement.h"
#include "game/presentation/CameraLogic.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/StationDash.h"
#include "graphics/SpineAnimation.h"
#include "physics/ColliderComponent.h"
#include "physics/CollisionSystem.h"
#include "physics/RigidBody.h"
#include "platform/InputActions.h"

#include <glm/geometric.hpp>
#include <imgui.h>

DORVEL_REGISTER_COMPONENT(PresentationBomber, Script)

namespace
{
    constexpr float StartX = 185.0f;
    constexpr float ReachDistance = 0.2f;
    constexpr float FarDistance = 4.5f;
    constexpr float FlySpeed = 5.0f;
    constexpr float HoldTime = 1.5f;
    constexpr float FallTime = 5.0f;
    constexpr float LeftScreenX = -100.0f;
    // The camera frames the point halfway between the bomber and a spot behind the ship.
    const glm::vec3 ShipFrameOffset{-12.0f, 0.0f, 0.0f};
    constexpr float FrameRate = 0.4f;
    constexpr float FrameZoom = 0.35f;
    constexpr float FallSpeed = -6.0f;
    // The longest wait for the bomb's blast (its fuse is a few seconds): a blast that never
    // reaches the bomber must not hold the player's control for good.
    constexpr float BlastWaitLimit = 10.0f;

    // A null parent, a missing child and a child without a transform all give null, so the caller
    // has one case to check.
    Transform2D* TransformBelow(GameObject* parent, const char* name)
    {
        GameObject* object = parent ? parent->FindChild(name) : nullptr;
        return object ? object->GetComponent<Transform2D>() : nullptr;
    }
}

// The states stand in the order of StateId, because Go and CurrentState use the enum value as an
// index into mStates. Adding or moving a state means changing both lists.
PresentationBomber::PresentationBomber()
    : mStates{
          State(nullptr, [this] { if (mTransform->mWorldTransform.mPosition.x < StartX) Go(Holding); }, nullptr),
          State([this] { HoldEnter(); }, [this] { HoldUpdate(); }, nullptr),
          State(nullptr, [this] { FlyUpdate(); }, nullptr),
          State([this] { AimEnter(); }, [this] { AimUpdate(); }, nullptr),
          State([this] { BlastEnter(); }, [this] { BlastUpdate(); }, [this] { BlastExit(); }),
          State([this] { FallEnter(); }, [this] { FallUpdate(); }, [this] { FallExit(); }),
          State(nullptr, [this] { ExitUpdate(); }, nullptr),
      }
{
    mMachine.mNext = &mStates[Waiting];
}

// This just stores the request in the machine, and the caller's remaining lines still run.
// StartFall relies on that: it sets the animation and the body after calling Go.
void PresentationBomber::Go(StateId state)
{
    mMachine.mNext = &mStates[state];
}

PresentationBomber::StateId PresentationBomber::CurrentState() const
{
    // The index is negative when the machine's current state is none of mStates, and that counts
    // as Waiting.
    const int index = mMachine.CurrentIndex(mStates, StateCount);
    return index < 0 ? Waiting : static_cast<StateId>(index);
}

GameObject* PresentationBomber::Group() const
{
    return mOwnerObj->mParent;
}

void PresentationBomber::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mSpine = mOwnerObj->GetOrAddComponent<SpineAnimation>();
    mSpine->SetAnimation("Idle", true);
}

void PresentationBomber::OnAwake()
{
    GameObject* group = Group();
    // Emptied first so that a second OnAwake does not queue the marks twice.
    mTargets.clear();
    // The order of the names is the order of the flight, as FlyToTargets works from the front of
    // the queue. A missing mark is logged and skipped.
    for (const char* name : {"target1", "finalTarget"})
    {
        if (Transform2D* target = TransformBelow(group, name))
            mTargets.push_back(target);
        else
            Log::Error("PresentationBomber", "OnAwake", std::string("no \"") + name + "\" beside the bomber: it flies on without it");
    }
    mFinalTarget = group ? group->FindChild("finalTarget") : nullptr;
    // The rock waits where the bomb will fall.
    GameObject* rock = group ? group->FindChild("Rock") : nullptr;
    // With its own scrolling off, the rock does not drift away from the place where the bomb comes
    // down.
    if (WorldMovement* scrolling = rock ? rock->GetComponent<WorldMovement>() : nullptr)
        scrolling->mScrolling = false;
    // The camera and the ship are needed with or without a rock.
    mCamera = Manager::FindObject("Camera");
    mCameraLogic = mCamera ? mCamera->GetComponent<CameraLogic>() : nullptr;
    GameObject* ship = Manager::FindObject("Ship");
    mShip = ship ? ship->GetComponent<Transform2D>() : nullptr;
    GameObject* dash = ship ? ship->FindChild("SDash") : nullptr;
    mDash = dash ? dash->GetComponent<StationDash>() : nullptr;
    if (!mCameraLogic || !mShip)
        Log::Error("PresentationBomber", "OnAwake", "no \"Camera\" with a CameraLogic or no \"Ship\": the camera is not framed");
    // Floating stays off during the flight; BlastEnter switches it on and BlastExit off again
    // before the fall.
    SetFloating(false);
}

void PresentationBomber::SetFloating(bool on)
{
    if (FlotateComponent* floating = mOwnerObj->GetComponent<FlotateComponent>())
        floating->mActive = on;
}

void PresentationBomber::Update()
{
    mMachine.Update();
}

// Moves the camera towards the middle of the line from the anchor to the bomber, and zooms by the
// length of that line. With the ship at x 10 and the bomber at x 50 on the same height and depth,
// the anchor is at -2 and d is 52, so the camera heads for x 24 and a zoom of 52 * 0.35 = 18.2.
void PresentationBomber::Frame()
{
    if (!mCameraLogic || !mShip || !mCamera)
        return;
    const glm::vec3 anchor = mShip->mWorldTransform.mPosition + ShipFrameOffset;
    const glm::vec3 d = mTransform->mWorldTransform.mPosition - anchor;
    const glm::vec3 from = mCamera->GetComponent<Transform2D>()->mWorldTransform.mPosition;
    const glm::vec3 to = anchor + d / 2.0f;
    mCameraLogic->StepPosition(FrameRate, from.x, from.y, to.x, to.y);
    mCameraLogic->ZoomTo(mCamera->GetComponent<Transform2D>()->mWorldTransform.mScale.x, glm::length(d) * FrameZoom,
                         FrameRate);
}

bool PresentationBomber::FlyToTargets()
{
    if (mTargets.empty())
        return true;
    // Reaching a mark uses up the frame: the mark is dropped and no step is taken. The result is
    // true in the same call when that mark was the last.
    if (PresentationFlight::Distance(*mTransform, *mTargets.front()) < ReachDistance)
    {
        mTargets.pop_front();
        return mTargets.empty();
    }
    PresentationFlight::Step(*mTransform, *mTargets.front(), FarDistance, FlySpeed);
    // Step changes x and y alone, while Distance counts z too. With z held at 0, a mark can be
    // reached only if its own local z lies within ReachDistance of 0.
    mTransform->mLocalTransform.mPosition.z = 0.0f;
    return false;
}

// Frame calls the camera logic's methods directly, so it can go on steering the camera after the
// component is switched off here. Whatever is taken away in this method must be given back in
// FallExit.
void PresentationBomber::HoldEnter()
{
    if (mCameraLogic)
        mCameraLogic->mActive = false;
    CinematicHold::SendCinematic(true);
    InputBlocked = true;
    CinematicHold::SendHUD(false);
    CinematicHold::ResetDashIfRunning(mDash);
    mTimer = HoldTime;
}

void PresentationBomber::HoldUpdate()
{
    Frame();
    mTimer -= DeltaTime;
    if (mTimer < 0.0f)
        Go(Flying);
}

void PresentationBomber::FlyUpdate()
{
    Frame();
    // A shorter queue after the call means that a mark was just passed. With both marks present,
    // "Walk" starts at target1, while passing finalTarget leads to Aiming instead.
    const size_t before = mTargets.size();
    if (FlyToTargets())
        Go(Aiming);
    else if (mTargets.size() < before)
        mSpine->SetAnimation("Walk", true);
}

void PresentationBomber::AimEnter()
{
    // With mDropTime at its default of 0, the first AimUpdate with a positive DeltaTime already
    // takes the timer below zero and drops the bomb.
    mTimer = mDropTime;
    mSpine->SetAnimation("Attack Inside Boat", true);
}

void PresentationBomber::AimUpdate()
{
    Frame();
    mTimer -= DeltaTime;
    if (mTimer < 0.0f)
    {
        DropBomb();
        Go(WaitingForBlast);
    }
}

// AimUpdate goes on to WaitingForBlast whether or not a bomb was made. When it was not, the limit
// in BlastUpdate brings the bomber down.
void PresentationBomber::DropBomb()
{
    Archetype* archetype = FindArchetype("Bomb");
    GameObject* object = archetype ? archetype->Instantiate(0.0f, 0.0f) : nullptr;
    if (!object)
    {
        Log::Error("PresentationBomber", "DropBomb", "no archetype \"Bomb\" (or no \"Camera\"): nothing falls");
        return;
    }
    object->mName = "Bomb";
    object->mTag.AddTag("DontSerialize");
    Bomb* bomb = object->GetComponent<Bomb>();
    if (!bomb || !mFinalTarget)
        return;
    // The bomb is placed by the final target's world position and then becomes that mark's child,
    // so it belongs to the group from then on.
    bomb->RemoveSecondBlast();
    bomb->Place(nullptr, mFinalTarget->GetComponent<Transform2D>()->mWorldTransform.mPosition);
    mFinalTarget->AttachChild(object);
}

void PresentationBomber::BlastEnter()
{
    mSpine->SetAnimation("Idle", true);
    SetFloating(true);
    mTimer = BlastWaitLimit;
}

// This is the way out when no blast arrives. Normally OnCollisionPersisted calls StartFall before
// the ten seconds are over.
void PresentationBomber::BlastUpdate()
{
    mTimer -= DeltaTime;
    if (mTimer >= 0.0f)
        return;
    Log::Error("PresentationBomber", "BlastUpdate", "the bomb's blast never reached the bomber: it falls all the same");
    StartFall();
}

void PresentationBomber::StartFall()
{
    Go(Falling);
    mSpine->SetAnimation("Death", false);
    if (RigidBody* body = mOwnerObj->GetComponent<RigidBody>())
    {
        // The body has to stop being static before gravity and the starting velocity can move it.
        // The negative y sends it downwards from the first moment.
        body->mIsStatic = false;
        body->mHasGrav = true;
        body->mVelocity.y = FallSpeed;
    }
}

void PresentationBomber::BlastExit()
{
    SetFloating(false);
}

void PresentationBomber::FallEnter()
{
    mTimer = FallTime;
}

void PresentationBomber::FallUpdate()
{
    mTimer -= DeltaTime;
    if (mTimer < 0.0f)
        Go(Exiting);
}

// Counterpart of HoldEnter, run on leaving Falling. The player therefore has control back as soon
// as FallTime is over, while the bomber may still be on its way out.
void PresentationBomber::FallExit()
{
    if (mCameraLogic)
        mCameraLogic->mActive = true;
    CinematicHold::SendCinematic(false);
    InputBlocked = false;
    CinematicHold::SendHUD(true);
}

void PresentationBomber::ExitUpdate()
{
    // The whole group is removed, marks and rock included, once the bomber itself is left of the
    // limit.
    if (mTransform->mWorldTransform.mPosition.x < LeftScreenX && Group())
        Group()->mAlive = false;
}

// Uses the lasting contact instead of its start, because the bomb may touch the bomber before it
// explodes. The start would then be reported too early and the blast missed.
void PresentationBomber::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (!event->mOther || CollisionSystem::GroupName(event->mOther->GetCollisionGroup()) != "bomb")
        return;
    const Bomb* bomb = CollisionPartner::Other(event)->GetComponent<Bomb>();
    if (!bomb || bomb->mBombState != Bomb::Exploding)
        return;
    // Once caught, the fall runs its course: a blast lasting several frames starts it once.
    const StateId state = CurrentState();
    // mNext is checked as well, since a requested fall may not have become the current state when
    // the next collision arrives.
    if (state == Falling || state == Exiting || mMachine.mNext == &mStates[Falling])
        return;
    StartFall();
}

void PresentationBomber::OnEditor()
{
    ImGui::Text("should have a the following brothers");
    ImGui::Text("target1, finalTarget, Rock");
    ImGui::InputFloat("mDropTime", &mDropTime, 0.0f, 0.0f, "%.3f");
}

void PresentationBomber::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mDropTime, componentMap["PresentationBomber"]["mDropTime"]);
}

void PresentationBomber::FromJson(const Json::Value& value)
{
    JsonRead(mDropTime, JsonMember(value, "mDropTime"));
}
