/*
 * Runs a ship's stop at a building as a small state machine, one state per Update. On arrival it
 * goes from Waiting through BrakingSetUp to Stopping; in the start level it enters at HeldAtStart
 * and joins the same Stopping state. There the wheel's mUsable flag tells the two cases apart: off
 * means brake and wake the character, on means stand until the wheel is taken. Taking it leads
 * through SetOff to Finished, which gives control back and switches the script off. FindPartners
 * must succeed first, because the states use its required pointers unchecked.
 */
#include "game/levels/BuildingEvent.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/ResourceManager.h"
#include "game/levels/CinematicHold.h"
#include "game/levels/TalkingCharacter.h"
#include "game/presentation/CameraLogic.h"
#include "game/presentation/ShipLifeHUD.h"
#include "game/ship/Balancing.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/StationDash.h"
#include "game/ship/StationInterface.h"
#include "game/ship/StationWheel.h"
#include "graphics/SpineAnimation.h"
#include "physics/ColliderComponent.h"

#include <cmath>

DORVEL_ABSTRACT_COMPONENT(BuildingEvent, Script)

namespace
{
    // Below this speed the camera stops following the braking ship.
    constexpr float CameraReleaseSpeed = 2.5f;
    // How the ship sets off again: speed gained per second, and the view it sails into.
    constexpr float SetOffAcceleration = 2.0f;
    constexpr float SetOffViewWidth = 45.0f;
    constexpr float SetOffViewX = 30.0f;
    constexpr float SetOffViewY = 0.0f;
    constexpr float SetOffViewRate = 1.0f;
    // The revealed building stands a little below the ship's origin.
    constexpr float RevealDrop = 0.25f;
    // A mark rather than a time: Reveal tests it with exact equality, which holds because the
    // value is assigned and not counted down to.
    constexpr float TimerDone = -5.0f;

    Transform2D* TransformOf(GameObject* object)
    {
        return object ? object->GetComponent<Transform2D>() : nullptr;
    }

    void SetBalancing(GameObject* ship, bool on)
    {
        if (Balancing* balancing = ship ? ship->GetComponent<Balancing>() : nullptr)
            balancing->mActive = on;
    }
}

float BuildingEvent::Deceleration(float speed, float distance)
{
    // A building placed right at the marker would divide by zero: stop at once instead.
    if (distance < 0.001f)
        return -INFINITY;
    // From v² = 2ad, with a negative result: speed 10 over 20 units gives 100 / -40 = -2.5, a stop
    // after 4 seconds.
    return speed * speed / (-2.0f * distance);
}

// Collects every object the run touches. The transforms, the ship and the building are required;
// the dash, wheel, player script, character, camera and life bar may be missing, so they are
// tested or handed on as null.
bool BuildingEvent::FindPartners()
{
    mTransform = mOwnerObj->GetComponent<Transform2D>();
    GameObject* player = Manager::FindObject("Player");
    mShip = player ? player->GetComponent<StationInterface>() : nullptr;
    mPlayer = player ? player->GetComponent<PlayerMovement>() : nullptr;
    mShipObject = Manager::FindObject("Ship");
    mShipTransform = TransformOf(mShipObject);
    GameObject* dash = mShipObject ? mShipObject->FindChild("SDash") : nullptr;
    mDash = dash ? dash->GetComponent<StationDash>() : nullptr;
    GameObject* wheel = mShipObject ? mShipObject->FindChild("SWheel") : nullptr;
    mWheel = wheel ? wheel->GetComponent<StationWheel>() : nullptr;
    mFront = TransformOf(mShipObject ? mShipObject->FindChild("MRR") : nullptr);
    mSpeedDown = TransformOf(mOwnerObj->FindChild("SpeedDown"));
    mBuilding = mOwnerObj->FindChild(mNames.building);
    mBuildingTransform = TransformOf(mBuilding);
    mCharacter = mBuilding ? mBuilding->FindChild(mNames.character) : nullptr;
    mCharacterLook = mCharacter ? mCharacter->GetComponent<SpineAnimation>() : nullptr;
    mCamera = Manager::FindObject("Camera");
    mCameraLogic = mCamera ? mCamera->GetComponent<CameraLogic>() : nullptr;
    // The life bar's script sits on the camera's child "ShipLife" (or on the camera itself).
    GameObject* lifeBar = mCamera ? mCamera->FindChild("ShipLife") : nullptr;
    mHud = lifeBar ? lifeBar->GetComponent<ShipLifeHUD>() : nullptr;
    if (!mHud && mCamera)
        mHud = mCamera->GetComponent<ShipLifeHUD>();

    // Only the first missing partner is named, so fixing one may bring up the next.
    std::string missing;
    if (!mTransform)
        missing = "its own transform";
    else if (!mShip)
        missing = "\"Player\" with a StationInterface";
    else if (!mShipTransform)
        missing = "\"Ship\"";
    else if (!mFront)
        missing = "\"MRR\" under \"Ship\"";
    else if (!mSpeedDown)
        missing = "the child \"SpeedDown\"";
    else if (!mBuildingTransform)
        missing = std::string("the child \"") + mNames.building + "\"";
    if (missing.empty())
        return true;
    Log::Error(GetType().GetPlainName(), "OnAwake", "no " + missing + ": the ship does not stop here");
    return false;
}

void BuildingEvent::OnAwake()
{
    if (!FindPartners())
    {
        mActive = false;
        return;
    }
    // Kept for the reveal, which moves the event back to this x at the ship's height.
    mCapturedX = mTransform->mLocalTransform.mPosition.x;
    // In the start level the building is not hidden, as the ship already stands before it.
    // Elsewhere mState keeps its default, Waiting.
    if (IsCurrentLevel(mNames.startLevel))
        mState = HeldAtStart;
    else
        ShowBuilding(false);
}

void BuildingEvent::Update()
{
    switch (mState)
    {
    case Waiting: WaitForShip(); break;
    case HeldAtStart: HoldAtStart(); break;
    case BrakingSetUp: SetUpBraking(); break;
    case Stopping: Stop(); break;
    case Finished: Finish(); break;
    default: break;
    }
}

void BuildingEvent::WaitForShip()
{
    const TransformData& front = mFront->mWorldTransform;
    // Compares the right edge of the front piece with the marker: centre 10 and width 4 put the
    // edge at 12.
    if (front.mPosition.x + 0.5f * front.mScale.x > mSpeedDown->mWorldTransform.mPosition.x)
        mState = BrakingSetUp;
}

void BuildingEvent::SwitchStationsOff()
{
    CinematicHold::SetStations(mShip, false);
}

void BuildingEvent::SetUpBraking()
{
    if (mHud)
        mHud->mFadeOutRequested = true;
    SwitchStationsOff();
    // Stop reads this flag as well: left on, it would skip the braking.
    if (mWheel)
        mWheel->mUsable = false;
    mShip->mBleedSuppressed = true;
    CinematicHold::ResetDashIfRunning(mDash);
    // From the normal speed: a dash boost is cut before the braking is worked out.
    CinematicHold::SendSpeed(0.0f, mShip->mShipNormalSpeed);
    // The manned flag must be cleared before Stopping, because Stop takes a manned wheel as the
    // signal to leave and would set the ship off at once.
    if (mShip->mWheelManned)
    {
        mShip->mWheelManned = false;
        if (mPlayer)
            mPlayer->SetNextState(PlayerMovement::Idle);
    }
    if (mShip->mCannonManned)
    {
        mShip->mCannonManned = false;
        if (mPlayer)
            mPlayer->SetNextState(PlayerMovement::Idle);
    }
    const TransformData& building = mBuildingTransform->mWorldTransform;
    // The way from the marker to the building's left edge. With no extra, a marker at 100 and a
    // building at 150 of width 20 give |100 - 150 + 10| = 40.
    const float distance = std::fabs(mSpeedDown->mWorldTransform.mPosition.x - building.mPosition.x +
                                     0.5f * building.mScale.x + ExtraStopDistance());
    mDeceleration = Deceleration(mShip->mShipSpeed, distance);
    mState = Stopping;
}

void BuildingEvent::HoldAtStart()
{
    SetBalancing(mShipObject, false);
    CinematicHold::SendSpeed(0.0f, 0.0f);
    SwitchStationsOff();
    // The wheel is the one thing the player may use: taking it sets the ship off.
    if (mWheel)
        mWheel->mUsable = true;
    if (mCameraLogic)
        mCameraLogic->mShipActive = false;
    // The building is already in view, so Reveal has nothing left to do here.
    mRevealTimer = TimerDone;
    if (mHud)
        mHud->mShown = false;
    OnHeldAtStart();
    // Shares the state with an arrival; the usable wheel makes Stop pass over the braking and
    // wait.
    mState = Stopping;
}

void BuildingEvent::Stop()
{
    const bool wheelUsable = mWheel && mWheel->mUsable;
    if (!wheelUsable)
    {
        // Clamped at 0 so the last step cannot send the ship backwards; an infinite deceleration
        // also ends at 0 here. At speed 10, -2.5 and a frame of 0.02 seconds the next speed is
        // 9.95.
        if (mShip->mShipSpeed > 0.0f)
            CinematicHold::SendSpeed(0.0f, std::fmax(0.0f, mShip->mShipSpeed + mDeceleration * DeltaTime));
        else
        {
            // Repeated on each frame the ship stands, so Activate has to bear being called again.
            SetBalancing(mShipObject, false);
            CinematicHold::SendSpeed(0.0f, 0.0f);
            TalkingCharacter::Activate(mCharacter);
        }
    }
    if (mCameraLogic && mCameraLogic->mShipActive && mShip->mShipSpeed < CameraReleaseSpeed && !wheelUsable)
        mCameraLogic->mShipActive = false;
    Reveal();
    // Latched: letting go of the wheel later does not break off the departure.
    if (mShip->mWheelManned)
        mLeaving = true;
    if (mLeaving)
        SetOff();
}

void BuildingEvent::Reveal()
{
    // Counts only in the Stopping state, so the delay runs from the start of the braking, not from
    // the standstill.
    if (mRevealTimer > 0.0f)
        mRevealTimer -= DeltaTime;
    if (mRevealTimer > 0.0f || mRevealTimer == TimerDone)
        return;
    // The whole event object moves and takes the building along: a ship at y 3 puts it at 2.75.
    mTransform->SetWorldPos({mCapturedX, mShipTransform->mWorldTransform.mPosition.y - RevealDrop, 0.0f});
    ShowBuilding(true);
    if (mCharacterLook)
        mCharacterLook->mVisible = true;
    mRevealTimer = TimerDone;
}

void BuildingEvent::SetOff()
{
    if (mCameraLogic && mCamera)
    {
        // Requested on every frame of the departure, with the camera's present width as the
        // starting point.
        mCameraLogic->ZoomTo(mCamera->GetComponent<Transform2D>()->mWorldTransform.mScale.x, SetOffViewWidth,
                             SetOffViewRate);
        mCameraLogic->MoveTo(SetOffViewX, SetOffViewY, SetOffViewRate);
    }
    // These steps happen once, although SetOff runs each frame; the walls are gone before the
    // first gain in speed is sent.
    if (mFirstLeavingFrame)
    {
        mFirstLeavingFrame = false;
        TalkingCharacter::Deactivate(mCharacter);
        OnSetOff();
        SetBalancing(mShipObject, true);
        DeactivateWalls();
    }
    // Two units per second: from rest to a normal speed of 10 takes about 5 seconds. Finish then
    // runs on the next Update.
    if (mShip->mShipSpeed < mShip->mShipNormalSpeed)
        CinematicHold::SendSpeed(0.0f, mShip->mShipSpeed + SetOffAcceleration * DeltaTime);
    else
        mState = Finished;
}

void BuildingEvent::DeactivateWalls()
{
    // FindPartners guarantees mBuilding. Only direct children with the wall's name are switched
    // off, whatever their kind of collider.
    for (GameObject* part : mBuilding->mChildList)
        if (part->mName == mNames.wall)
            if (ColliderComponent* wall = part->GetDerivedComponent<ColliderComponent>())
                wall->mActive = false;
}

void BuildingEvent::Finish()
{
    if (mCameraLogic)
        mCameraLogic->mShipActive = true;
    CinematicHold::SetStations(mShip, true);
    // Here the building is taken by position, as the first child, not by name. All its parts lose
    // their colliders, not just the walls.
    if (!mOwnerObj->mChildList.empty())
    {
        for (GameObject* part : mOwnerObj->mChildList.front()->mChildList)
        {
            if (ColliderComponent* collider = part->GetDerivedComponent<ColliderComponent>())
                collider->mActive = false;
            OnFinishPart(part);
        }
    }
    if (mHud)
        mHud->mFadeInRequested = true;
    // Ends the event for good, so the requests above are made once.
    mActive = false;
}
