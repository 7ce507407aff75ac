/*
 * Turns speed requests into changes of the ship's speed over time. OnSpeed either writes the
 * target directly or records start, target and duration and activates the component; Update then
 * interpolates between them and deactivates it at the end. A reset takes the same path by sending
 * an ordinary speed event.
 */
#include "game/ship/ShipSpeedControl.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "game/GameEvents.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpineAnimation.h"

#include <cmath>

DORVEL_REGISTER_COMPONENT(ShipSpeedControl, Script)

namespace
{
    // Used as a tolerance for speeds and also for the event's time, below which no ease is run.
    constexpr float AtRest = 0.004f;
    // The propeller turns at this share of the ship's speed.
    constexpr float PropellerRate = 0.125f;

    bool Standing(float speed)
    {
        return speed > -AtRest && speed < AtRest;
    }
}

ShipSpeedControl::ShipSpeedControl()
{
    GameEvents::Listen(this, &ShipSpeedControl::OnSpeed);
    GameEvents::Listen(this, &ShipSpeedControl::OnReset);
}

ShipSpeedControl::~ShipSpeedControl()
{
    GameEvents::Unlisten<ShipSpeedControlEvent>(this);
    GameEvents::Unlisten<ResetShipSpeedEvent>(this);
}

float ShipSpeedControl::Ease(float elapsed, float duration)
{
    if (duration <= 0.0f)
        return 1.0f;
    const float a = 2.0f * elapsed / duration;
    if (a < 1.0f)
        return 0.5f * a * a;
    const float b = a - 1.0f;
    return 0.5f + 0.5f * b * (2.0f - b);
}

void ShipSpeedControl::OnAwake()
{
    mActive = false;
    mElapsed = 0.0f;
    GameObject* player = Manager::FindObject("Player");
    mShip = player ? player->GetComponent<StationInterface>() : nullptr;
    GameObject* propeller = Manager::FindObject("HelixesShip");
    mPropeller = propeller ? propeller->GetComponent<SpineAnimation>() : nullptr;
}

void ShipSpeedControl::SetBalancing(bool on)
{
    if (Component* balancing = mOwnerObj->GetComponentByTypeName("Balancing"))
        balancing->mActive = on;
}

void ShipSpeedControl::SetPropeller(float speed)
{
    if (mPropeller)
        mPropeller->mAnimSpeed = speed * PropellerRate;
}

void ShipSpeedControl::OnSpeed(const ShipSpeedControlEvent* event)
{
    // Comes before the ship check, so the propeller reacts even when no ship was found.
    SetPropeller(event->target);
    if (!mShip)
        return;
    if (std::fabs(event->time) < AtRest)
    {
        mShip->mShipSpeed = event->target;
        return;
    }
    // Must look at the speed before the ease changes it: only a ship setting off from rest needs
    // its rocking switched on.
    if (Standing(mShip->mShipSpeed))
        SetBalancing(true);
    // Starting from the current speed lets a new request replace a running ease without a jump.
    mStartSpeed = mShip->mShipSpeed;
    mTargetSpeed = event->target;
    mDuration = event->time;
    mElapsed = 0.0f;
    mActive = true;
}

void ShipSpeedControl::OnReset(const ResetShipSpeedEvent*)
{
    if (!mShip)
        return;
    // Eases back to the normal speed over one second, through OnSpeed like other requests.
    ShipSpeedControlEvent normal;
    normal.time = 1.0f;
    normal.target = mShip->mShipNormalSpeed;
    GameEvents::Send(normal);
}

void ShipSpeedControl::Update()
{
    if (!mShip)
        return;
    mElapsed += DeltaTime;
    // The last frame of an ease lands on the target itself, not just short of it.
    const float done = mElapsed >= mDuration ? 1.0f : Ease(mElapsed, mDuration);
    mShip->mShipSpeed = mStartSpeed + (mTargetSpeed - mStartSpeed) * done;
    SetPropeller(mShip->mShipSpeed);
    // Rocking ends only if the ease finished at rest; a ship that reached a cruising speed keeps
    // it.
    if (mElapsed >= mDuration)
    {
        mActive = false;
        if (Standing(mShip->mShipSpeed))
            SetBalancing(false);
    }
}

void ShipSpeedControl::ToJson(Json::Value& componentMap) const
{
    componentMap["ShipSpeedControl"] = Json::objectValue;
}
