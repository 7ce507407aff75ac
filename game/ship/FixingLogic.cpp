/*
 * Repairs a ship station through three states, Working, Broken and Fixing. Other methods only
 * request a state by setting mNext; Update makes the change, calling Exit for the old state and
 * Enter for the new one. A press of interact on a broken station requests Fixing, and FixingUpdate
 * then ends it as repaired, let go or interrupted by a stun. Whether the station is really broken
 * is known to the Station held by the ship, not to this state, and the damage particles follow the
 * Station.
 */
#include "game/ship/FixingLogic.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "game/GameSound.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/Station.h"
#include "game/ship/StationInterface.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/RigidBody.h"
#include "platform/InputActions.h"
#include "platform/MixerChannel.h"
#include "platform/NewAudioManager.h"
#include "platform/Voice.h"

#include <imgui.h>

#include <cstring>
#include <iostream>

DORVEL_REGISTER_COMPONENT(FixingLogic, Script)

namespace
{
    const char* const StationNames[6] = {"Cannon Up", "Engine", "Reload", "Rudder or Wheel", "Dash", "Cannon Down"};

    void Emit(ParticleSystem* particles, bool on)
    {
        if (particles)
            particles->mActive = on;
    }

    ParticleSystem* ChildParticles(GameObject& owner, const char* name)
    {
        GameObject* child = owner.FindChild(name);
        return child ? child->GetOrAddComponent<ParticleSystem>() : nullptr;
    }

    // A repair finished from outside (the ship's random repair) goes through the station's
    // own FixingLogic when it has one, so its particles and timer are reset as well.
    const bool RepairHookSet = [] {
        // Without a FixingLogic on the station there are no particles or timer to reset, so just
        // the life bonus is added. Neither branch calls Repair on the station; that is left to the
        // code that uses the hook.
        StationInterface::CompleteRepair = [](StationInterface& ship, Station& station) {
            GameObject* owner = station.mOwnerObj;
            FixingLogic* fixing = owner ? owner->GetComponent<FixingLogic>() : nullptr;
            if (fixing)
                fixing->CompleteRepairFromOutside();
            else
                ShipLife += ship.mRepairLifeBonus;
        };
        return true;
    }();
}

std::string FixingLogic::GetStationName(int index)
{
    if (index < 0 || index > 5)
    {
        Log::Error("FixingLogic", "GetStationName", " idx(" + std::to_string(index) + ") is not a defined station type");
        return "";
    }
    return StationNames[index];
}

bool FixingLogic::OwnerNamed(const char* name) const
{
    return mOwnerObj && mOwnerObj->mName == name;
}

void FixingLogic::Initialize()
{
    mRepairTimer = mRepairTime;
    mCurrent = mNext = Working;
}

void FixingLogic::OnAwake()
{
    mBroken1 = ChildParticles(*mOwnerObj, "BrokenParticle1");
    mBroken2 = ChildParticles(*mOwnerObj, "BrokenParticle2");
    const bool engine = OwnerNamed("SEngine");
    if (engine && !mFire)
        if (GameObject* fire = mOwnerObj->FindChild("FireParticle"))
            mFire = fire->GetComponent<ParticleSystem>();
    if (!mPlayer)
    {
        mPlayer = Manager::FindObject("Player");
        if (mPlayer)
        {
            mPlayerMovement = mPlayer->GetComponent<PlayerMovement>();
            mPlayerBody = mPlayer->GetComponent<RigidBody>();
            mShip = mPlayer->GetComponent<StationInterface>();
        }
        else
            Log::Error("FixingLogic", "OnAwake", "no object \"Player\": the station cannot be repaired");
    }
    // A second, wider search: if the engine has no fire of its own among its children, the first
    // lookup fails and any object of that name is used.
    if (engine && !mFire)
        if (GameObject* fire = Manager::FindObject("FireParticle"))
            mFire = fire->GetComponent<ParticleSystem>();
    // The wheel is repaired through the rudder; its own logic only mirrors the particles.
    if (OwnerNamed("SWheel"))
        return;
    GameObject* fixing = mOwnerObj->FindChild("fixingParticles");
    if (!fixing)
    {
        Log::Error("FixingLogic", "OnAwake", " couldn find child object fixingParticles");
        return;
    }
    mFixingParticles = fixing->GetComponent<ParticleSystem>();
    if (!mFixingParticles)
    {
        Log::Error("FixingLogic", "OnAwake", " mFixingParticles == nullptr");
        return;
    }
    // Called by hand because mCurrent and mNext start out equal, so Update would see no change and
    // never run the entry actions of the first state.
    Enter(mCurrent);
}

void FixingLogic::Update()
{
    // Exit has to come before Enter: leaving Fixing stops the broken particles too, and entering
    // Broken switches them on again. A change to Fixing gets its first FixingUpdate in this same
    // frame.
    if (mNext != mCurrent)
    {
        Exit(mCurrent);
        Enter(mNext);
        mCurrent = mNext;
    }
    if (mCurrent == Fixing)
        FixingUpdate();

    Station* station = mShip && mStationId < Station::SlotCount ? mShip->mStations[mStationId] : nullptr;
    if (station)
    {
        // Runs every frame and so overrides what Enter and StopParticles did to these particles.
        // The fire pointer is set for the engine only; Emit skips it elsewhere.
        const bool broken = station->IsBroken();
        Emit(mBroken1, broken);
        Emit(mBroken2, broken);
        Emit(mFire, broken);
    }
}

void FixingLogic::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (!CollisionPartner::Named(event, "Player") || !ActionInteract(KeyStates::Pressed))
        return;
    Station* station = mShip && mStationId < Station::SlotCount ? mShip->mStations[mStationId] : nullptr;
    // On a station that is not broken the press merely stops the player's horizontal movement.
    if (!station || !station->IsBroken())
    {
        if (mPlayerBody)
            mPlayerBody->mVelocity.x = 0.0f;
        return;
    }
    // The wheel never enters Fixing, so it starts no timer of its own and leaves the player's
    // state alone.
    if (!OwnerNamed("SWheel"))
    {
        mNext = Fixing;
        if (mPlayerMovement)
            mPlayerMovement->SetNextState(PlayerMovement::Repairing);
    }
    // Held for as long as the engine is being repaired; letting go or finishing clears it. mShip
    // needs no check here, since a non-null station can only have come from it.
    if (OwnerNamed("SEngine"))
        mShip->mBleedSuppressed = true;
    if (mPlayerBody)
        mPlayerBody->mVelocity.x = 0.0f;
}

void FixingLogic::ColourSprite(float r, float g, float b)
{
    // Objects drawn with a Spine animation keep their colours, even if they have a sprite as well.
    if (mOwnerObj->GetComponent<SpineAnimation>())
        return;
    if (SpriteComponent* sprite = mOwnerObj->GetComponent<SpriteComponent>())
    {
        sprite->mColor.r = r;
        sprite->mColor.g = g;
        sprite->mColor.b = b;
    }
}

void FixingLogic::StopParticles()
{
    Emit(mBroken1, false);
    Emit(mBroken2, false);
    Emit(mFixingParticles, false);
}

void FixingLogic::Enter(StateId state)
{
    switch (state)
    {
    case Working:
        StopParticles();
        if (!OwnerNamed("SWheel"))
            ColourSprite(0.6f, 0.25f, 0.0f);
        break;
    case Broken:
        if (OwnerNamed("SWheel"))
            break;
        Emit(mBroken1, true);
        Emit(mBroken2, true);
        ColourSprite(0.5f, 0.5f, 0.5f);
        // Broken is entered when a repair is cut short, so the next attempt starts again from the
        // full repair time.
        mRepairTimer = mRepairTime;
        break;
    case Fixing:
        GameSound::PlayOnce(mFixVoice, "fix", 0.3f);
        Emit(mFixingParticles, true);
        break;
    }
}

void FixingLogic::Exit(StateId state)
{
    if (state != Fixing)
        return;
    // A stunned player is left alone: setting Idle here would end the stun early.
    if (mPlayerMovement && mPlayerMovement->CurrentState() != PlayerMovement::Stunned)
        mPlayerMovement->SetNextState(PlayerMovement::Idle);
    StopParticles();
    if (IsPlaying(mFixVoice))
        mFixVoice->mChannel.Stop();
}

void FixingLogic::FixingUpdate()
{
    // Letting go counts only while no other state has been requested. The timer below still runs
    // in this frame, so a repair that completes now replaces Broken with Working.
    if (ActionInteract(KeyStates::Released) && mNext == Fixing)
    {
        mNext = Broken;
        if (OwnerNamed("SEngine") && mShip)
            mShip->mBleedSuppressed = false;
    }
    // The repair completes in the frame after the timer drops below zero. Even a repair time of 0
    // takes two frames: the first subtracts from 0, the second completes.
    if (mRepairTimer >= 0.0f)
        mRepairTimer -= DeltaTime;
    else
        CompleteRepair();
    if (mPlayerMovement && mPlayerMovement->CurrentState() == PlayerMovement::Stunned)
        mNext = Broken;
}

// The state and timer are reset even without a ship; the life bonus and the station's own repair
// need one.
void FixingLogic::CompleteRepair()
{
    mNext = Working;
    mRepairTimer = mRepairTime;
    if (!mShip)
        return;
    mShip->mBleedSuppressed = false;
    ShipLife += mShip->mRepairLifeBonus;
    if (mStationId < Station::SlotCount && mShip->mStations[mStationId])
        mShip->mStations[mStationId]->Repair();
}

// Works from any state. Unlike CompleteRepair it stops the particles at once instead of leaving
// that to Exit, and it does not call Repair on the station.
void FixingLogic::CompleteRepairFromOutside()
{
    StopParticles();
    mNext = Working;
    mRepairTimer = mRepairTime;
    if (mShip)
    {
        mShip->mBleedSuppressed = false;
        ShipLife += mShip->mRepairLifeBonus;
    }
}

void FixingLogic::OnEditor()
{
    const std::string preview = mStationId < 6 ? StationNames[mStationId] : "";
    if (!ImGui::BeginCombo("Station Type", preview.c_str()))
        return;
    for (uint8_t i = 0; i < 6; ++i)
    {
        if (ImGui::Selectable(StationNames[i], i == mStationId) && i != mStationId)
        {
            // Recorded while mStationId still holds the old value; the assignment has to stay
            // after it.
            EditorHooks::RecordComponentEdit(*this);
            mStationId = i;
        }
    }
    ImGui::EndCombo();
}

void FixingLogic::ToJson(Json::Value& componentMap) const
{
    componentMap["FixingLogic"]["mStationId"] = static_cast<Json::UInt>(mStationId);
}

void FixingLogic::FromJson(const Json::Value& value)
{
    uint32_t id = mStationId;
    JsonRead(id, JsonMember(value, "mStationId"));
    // Keeps the low byte only, so a stored 260 becomes 4 instead of being rejected. Ids from 6 to
    // 255 pass through, which is why the editor preview checks the range before it indexes the
    // names.
    mStationId = static_cast<uint8_t>(id & 0xFFu);
}
