/*
 * Runs the flame from ActivateBossFire: OnActivate shows the spine, enables the collider and draws
 * the targets, Update freezes the pose after PlayTime, and OnCollisionStarted turns contacts into
 * damage or broken stations. Targets are kept as station ids and matched by object name, so the
 * name table must stay in the order of the ids. Visibility and collider follow the event rather
 * than the timer, so a frozen flame still acts on contacts until it is switched off.
 */
#include "game/enemies/FinalBossFire.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "game/GameEvents.h"
#include "game/GameSound.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/Station.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpineAnimation.h"
#include "physics/OBBCollider.h"

#include <utility>

DORVEL_REGISTER_COMPONENT(FinalBossFire, Script)

namespace
{
    // By station id. The dash station is named too, so no draw of the flame is wasted.
    const char* const StationObjects[Station::SlotCount] = {"SCannonUp", "SEngine", "SReload", "SRudder", "SDash", "SCannonDown"};
    constexpr float BreakShake = 10.0f;
}

FinalBossFire::FinalBossFire()
{
    GameEvents::Listen(this, &FinalBossFire::OnActivate);
}

FinalBossFire::~FinalBossFire()
{
    GameEvents::Unlisten<ActivateBossFire>(this);
}

const char* FinalBossFire::StationObjectName(int stationId)
{
    return stationId >= 0 && stationId < Station::SlotCount ? StationObjects[stationId] : "";
}

void FinalBossFire::Initialize()
{
    mSpine = mOwnerObj->GetOrAddComponent<SpineAnimation>();
    mSpine->mPaused = true;
    mSpine->mVisible = false;
    mCollider = mOwnerObj->GetOrAddComponent<OBBCollider>();
}

void FinalBossFire::OnAwake()
{
    mActive = false;
}

std::vector<int> FinalBossFire::WorkingStations() const
{
    std::vector<int> working;
    GameObject* player = Manager::FindObject("Player");
    StationInterface* ship = player ? player->GetComponent<StationInterface>() : nullptr;
    if (!ship)
    {
        Log::Error("FinalBossFire", "WorkingStations", "no object \"Player\" with a ship controller: the flame breaks nothing");
        // The empty list makes DrawTargets return NoTarget twice, so the flame still plays and can
        // still hurt the player.
        return working;
    }
    for (int id = 0; id < Station::SlotCount; ++id)
        if (ship->mStations[id] && !ship->mStations[id]->IsBroken())
            working.push_back(id);
    return working;
}

std::array<int, 2> FinalBossFire::DrawTargets(std::vector<int> working)
{
    // Each entry swaps with one at or before its own place. For {0, 2, 5}, draws of 7 and 4 give 7
    // % 2 = 1 (no change) and 4 % 3 = 1, leaving {0, 5, 2} and the targets 0 and 5.
    for (size_t i = 1; i < working.size(); ++i)
        std::swap(working[i], working[static_cast<size_t>(Random::Next()) % (i + 1)]);
    return {working.size() > 0 ? working[0] : NoTarget, working.size() > 1 ? working[1] : NoTarget};
}

void FinalBossFire::OnActivate(const ActivateBossFire* event)
{
    mSpine->mVisible = event->on;
    mSpine->SetAnimation("animation", true);
    mCollider->mActive = event->on;
    if (!event->on)
        return;
    GameSound::PlayOnce(mFireVoice, "sfx_boss_fire", 1.0f);
    mSpine->mPaused = false;
    mTimer = 0.0f;
    mActive = true;
    // The draw happens once per switch-on, so a station repaired while the flame burns is not
    // added.
    mTargets = DrawTargets(WorkingStations());
}

void FinalBossFire::Update()
{
    mTimer += DeltaTime;
    if (mTimer < PlayTime)
        return;
    mActive = false;
    mSpine->mPaused = true;
}

void FinalBossFire::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (!other)
        return;
    if (other->mName == "Player")
    {
        GameEvents::Send(DamagePlayer{});
        return;
    }
    // The drawn ids differ and so do their names, so one contact breaks at most one station.
    for (int target : mTargets)
    {
        if (target == NoTarget || other->mName != StationObjectName(target))
            continue;
        BreakRoomEvent burn;
        burn.station = target;
        GameEvents::Send(burn);
        CameraShakeEvent shake;
        shake.magnitude = BreakShake;
        shake.time = 1.0f;
        shake.type = 1;
        GameEvents::Send(shake);
    }
}

void FinalBossFire::ToJson(Json::Value& componentMap) const
{
    componentMap["FinalBossFire"] = Json::Value(Json::objectValue);
}
