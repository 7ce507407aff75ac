/*
 * Takes a dash through three phases, charge, dash and cooldown, each with its own timer, where
 * NoTimer means the phase is off. The player's interact press starts the charge in the collision
 * callback; from there Update moves things on, with Charge calling StartDash, and Dash calling
 * ResetDash, which starts the cooldown. The phases reach the ship through flags on the shared
 * StationInterface and through speed events, and the station's colour follows the share of
 * cooldown left.
 */
#include "game/ship/StationDash.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/presentation/CameraShake.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/FixingLogic.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/StationInterface.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "platform/InputActions.h"
#include "platform/MixerChannel.h"
#include "platform/NewAudioManager.h"
#include "platform/Voice.h"

DORVEL_REGISTER_COMPONENT(StationDash, Station)

namespace
{
    constexpr float Settled = 0.004f;
    const char* const ColourAnimations[4] = {"Green", "Yellow", "Orange", "Red"};

    ParticleSystem* WorldParticles(const char* name)
    {
        GameObject* object = Manager::FindObject(name);
        return object ? object->GetComponent<ParticleSystem>() : nullptr;
    }
}

// Green stays green until ResetDash sets red, and from there the colour follows the remaining
// share. With a recoil time of 10, 7 left keeps red, 5 gives orange, 3 yellow and NoTimer green. A
// recoil time of 0 or less returns before the division.
int StationDash::CooldownColour(int current, float cooldownTimer, float recoilTime)
{
    if (current == Green)
        return Green;
    if (cooldownTimer == NoTimer || (cooldownTimer > -Settled && cooldownTimer < Settled) || recoilTime <= 0.0f)
        return Green;
    const float share = cooldownTimer / recoilTime;
    if (share < 0.33f)
        return Yellow;
    if (share < 0.66f)
        return Orange;
    return current;
}

void StationDash::Initialize()
{
    Station::Initialize();
    mFixing = mOwnerObj->GetComponent<FixingLogic>();
    // The station number is set only on a component added here; one already present keeps its own.
    if (!mFixing)
    {
        mFixing = mOwnerObj->GetOrAddComponent<FixingLogic>();
        mFixing->mStationId = Station::Dash;
    }
    mSpine = mOwnerObj->GetOrAddComponent<SpineAnimation>();
    mEnabled = true;
}

void StationDash::OnAwake()
{
    mChargeSoundAllowed = mDashSoundAllowed = true;
    GameObject* player = Manager::FindObject("Player");
    if (!player)
        Log::Error("StationDash", "OnAwake", "no object \"Player\": the dash does nothing");
    mPlayerMovement = player ? player->GetComponent<PlayerMovement>() : nullptr;
    mShip = player ? player->GetComponent<StationInterface>() : nullptr;
    if (GameObject* camera = Manager::FindObject("Camera"))
        mCameraShake = camera->GetComponent<CameraShake>();
    // Overwrites whatever the slots held. StartDash reads slot 1, so the camera shake is given the
    // same length as the dash.
    mShakeTime[0] = mChargeTime;
    mShakeTime[1] = mDashingTime;
    mShakeTime[2] = 1.0f;
    // Collected only while the list is empty, so a repeated OnAwake does not enter the same
    // particles twice.
    if (mDashEffects.empty() && mOwnerObj->mParent)
        if (GameObject* effects = mOwnerObj->mParent->FindChild("DashEffect"))
            for (GameObject* child : effects->mChildList)
                if (ParticleSystem* particles = child ? child->GetComponent<ParticleSystem>() : nullptr)
                    mDashEffects.push_back(particles);
    SetEffects(false);
}

bool StationDash::CanBeUsed() const
{
    return mCooldownTimer == NoTimer && !mOccupied && !mBroken && mEnabled && !(mShip && mShip->mDashing);
}

// Blocks new charges through CanBeUsed, but a charge or dash already running goes on to its end,
// since neither Charge nor Dash reads the flag.
void StationDash::Break()
{
    SendOutline(OutlineDash, 0.2f);
    mBroken = true;
}

void StationDash::Repair()
{
    SendOutline(OutlineDash, HoldHighlight);
    mBroken = false;
}

void StationDash::SendSpeed(float target) const
{
    ShipSpeedControlEvent speed;
    speed.time = 0.0f;
    speed.target = target;
    speed.force = true;
    GameEvents::Send(speed);
}

void StationDash::PlayParts(const char* animation)
{
    if (!mShip)
        return;
    ShipParts& parts = mShip->mShipParts;
    for (SpineAnimation* part : {parts.back, parts.front, parts.jaws, parts.rearSails})
        if (part)
            part->SetAnimation(animation, true);
}

void StationDash::SetEffects(bool on)
{
    for (ParticleSystem* effect : mDashEffects)
        effect->mActive = on;
}

// The factors multiply in place, so the call in StartDash needs its counterpart in ResetDash with
// reciprocal values: 8 x 0.125, 10 x 0.1, 1/3 x 3 and 0.25 x 4 all give 1. Changing one side alone
// would shift the particles further with every dash.
void StationDash::ScaleWorldParticles(float initial, float final, float windPeriod1, float windPeriod2)
{
    if (ParticleSystem* smoke = WorldParticles("SmokeParticle"))
        smoke->ScaleSpeedRanges(initial, final);
    const std::pair<const char*, float> winds[] = {{"WindParticle1", windPeriod1}, {"WindParticle2", windPeriod2}};
    for (const auto& [name, period] : winds)
        if (ParticleSystem* wind = WorldParticles(name))
        {
            wind->ScaleSpeedRanges(initial, final);
            wind->mPeriodRange *= period;
        }
}

void StationDash::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    // A charge timer at zero or above means a charge is already running, and a second press must
    // not start it over.
    if (!CollisionPartner::Named(event, "Player") || !ActionInteract(KeyStates::Pressed) || mChargeTimer >= 0.0f)
        return;
    if (!mShip || mShip->mDashing || !mPlayerMovement || mPlayerMovement->CurrentState() == PlayerMovement::Stunned ||
        !CanBeUsed())
        return;
    mChargeTimer = mChargeTime;
    mShip->mDashCharging = true;
    PlayParts(mShip->mShipParts.dashAnticipation.c_str());
    mShip->mShipAnimState = StationInterface::AnimDashAnticipation;
    SendOutline(OutlineDash, -1.0f);
    Squash();
}

// Update calls Dash right after Charge, so the first dash step falls in the same frame as this.
void StationDash::StartDash()
{
    mChargeTimer = NoTimer;
    mDashTimer = mDashingTime;
    if (mShip)
    {
        mShip->mDashCharging = false;
        mShip->mDashing = true;
        PlayParts(mShip->mShipParts.dash.c_str());
        mShip->mShipAnimState = StationInterface::AnimDash;
    }
    if (mCameraShake)
        mCameraShake->AddShake(ShakeRecord::Constant, mShakeMagnitude, mShakeTime[1]);
    ScaleWorldParticles(8.0f, 10.0f, 1.0f / 3.0f, 0.25f);
    SetEffects(true);
}

void StationDash::ResetDash()
{
    GameEvents::Send(ResetShipSpeedEvent{});
    if (mShip)
    {
        mShip->mDashing = false;
        // A ship shown moving up or down keeps that animation; from other states its parts go back
        // to idle.
        if (mShip->mShipAnimState != StationInterface::AnimUp && mShip->mShipAnimState != StationInterface::AnimDown)
        {
            if (mShip->mShipParts.helixes)
                mShip->mShipParts.helixes->SetAnimation("idle", true);
            PlayParts("idle");
            mShip->mShipAnimState = StationInterface::AnimIdle;
        }
    }
    if (mSpine)
        mSpine->SetAnimation(ColourAnimations[Red], true);
    mDashColour = Red;
    mDashTimer = NoTimer;
    mCooldownTimer = mRecoilTime;
    ScaleWorldParticles(0.125f, 0.1f, 3.0f, 4.0f);
    SetEffects(false);
}

// The timer runs to zero or below, and the next call, finding it neither positive nor NoTimer,
// starts the dash: 0.05 with frames of 0.016 is at -0.014 after the fourth call and the fifth
// starts it. Until then the ship is asked for half its normal speed backwards.
void StationDash::Charge()
{
    if (mChargeTimer > 0.0f)
    {
        mChargeTimer -= DeltaTime;
        if (mChargeSoundAllowed && !IsPlaying(mChargeVoice))
        {
            GameSound::PlayOnce(mChargeVoice, "dash_start", 1.0f);
            mChargeSoundAllowed = false;
        }
        if (mShip)
            SendSpeed(-(mShip->mShipNormalSpeed * 0.5f));
    }
    else if (mChargeTimer != NoTimer)
    {
        StartDash();
        mChargeSoundAllowed = true;
    }
}

void StationDash::Dash()
{
    if (mDashTimer > 0.0f)
    {
        mDashTimer -= DeltaTime;
        if (mDashSoundAllowed && !IsPlaying(mDashVoice))
        {
            if (GameSound::PlayOnce(mDashVoice, "dash", 0.5f))
                mDashVoice->mChannel.SetPitch(0.8f);
            mDashSoundAllowed = false;
        }
        // The target is one step above the current speed, so the last step may pass the limit
        // slightly. Speed 10, acceleration 50 and a frame of 0.02 ask for 11.
        if (mShip && mDashSpeedLimit > mShip->mShipSpeed)
            SendSpeed(mShip->mShipSpeed + mDashAcceleration * DeltaTime);
    }
    else if (mDashTimer != NoTimer)
    {
        // ResetDash sends its own speed reset, so the normal speed follows it as the last speed
        // request of the dash.
        ResetDash();
        mDashSoundAllowed = true;
        if (mShip)
            SendSpeed(mShip->mShipNormalSpeed);
    }
}

void StationDash::Update()
{
    RecoverSquash();
    Charge();
    Dash();
    // A timer that has run out becomes NoTimer one frame later, and only that exact value lets
    // CanBeUsed pass.
    if (mCooldownTimer > 0.0f)
        mCooldownTimer -= DeltaTime;
    else if (mCooldownTimer != NoTimer)
        mCooldownTimer = NoTimer;
    UpdateCooldownLook();
}

// The animation is set only when the colour changes, so it is not set again each frame. While the
// station is broken the colour stands still but the timer runs on; after the repair it goes
// straight to the colour for the time left.
void StationDash::UpdateCooldownLook()
{
    if (mDashColour == Green || mBroken)
        return;
    const int colour = CooldownColour(mDashColour, mCooldownTimer, mRecoilTime);
    if (colour == mDashColour)
        return;
    mDashColour = colour;
    if (mSpine)
        mSpine->SetAnimation(ColourAnimations[colour], true);
}

// A new dashing time reaches the shake length only when OnAwake copies it again.
void StationDash::OnEditor()
{
    GamePanel::Float(*this, "Dashing Time", mDashingTime, 3.0f);
    GamePanel::Float(*this, "Cooling Time", mRecoilTime, 3.0f);
    GamePanel::Float(*this, "Charge Time", mChargeTime, 3.0f);
    GamePanel::Float(*this, "Shake Magnitude", mShakeMagnitude, 3.0f);
    GamePanel::Float(*this, "Dash Speed limit", mDashSpeedLimit, 1.0f);
    GamePanel::Float(*this, "Dash Speed Inc", mDashAcceleration, 1.0f);
    GamePanel::Int(*this, "mWeight", mWeight);
}

// The bracketed names are plain keys, one per slot, not a JSON array; FromJson has to use the same
// text.
void StationDash::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["StationDash"];
    JsonWrite(mDashingTime, member["mDashingTime"]);
    JsonWrite(mRecoilTime, member["mRecoilTime"]);
    JsonWrite(mChargeTime, member["mChargeTime"]);
    JsonWrite(mShakeMagnitude, member["mShakeMagnitude"]);
    JsonWrite(mShakeTime[0], member["mShakeTime[0]"]);
    JsonWrite(mShakeTime[1], member["mShakeTime[1]"]);
    JsonWrite(mShakeTime[2], member["mShakeTime[2]"]);
    JsonWrite(mDashAcceleration, member["mDashAcceleration"]);
    JsonWrite(mDashSpeedLimit, member["mDashSpeedLimit"]);
    JsonWrite(mWeight, member["mWeight"]);
}

void StationDash::FromJson(const Json::Value& value)
{
    JsonRead(mDashingTime, JsonMember(value, "mDashingTime"));
    JsonRead(mRecoilTime, JsonMember(value, "mRecoilTime"));
    JsonRead(mChargeTime, JsonMember(value, "mChargeTime"));
    JsonRead(mShakeMagnitude, JsonMember(value, "mShakeMagnitude"));
    JsonRead(mShakeTime[0], JsonMember(value, "mShakeTime[0]"));
    JsonRead(mShakeTime[1], JsonMember(value, "mShakeTime[1]"));
    JsonRead(mShakeTime[2], JsonMember(value, "mShakeTime[2]"));
    JsonRead(mDashAcceleration, JsonMember(value, "mDashAcceleration"));
    JsonRead(mDashSpeedLimit, JsonMember(value, "mDashSpeedLimit"));
    JsonRead(mWeight, JsonMember(value, "mWeight"));
}
