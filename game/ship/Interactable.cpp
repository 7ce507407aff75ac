/*
 * Contacts between the player and this area become outline events carrying the number mStation:
 * one with a holding duration when she enters and one with a negative duration when she leaves.
 */
#include "game/ship/Interactable.h"

#include "core/GameObject.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/Station.h"
#include "game/ship/StationPanel.h"

DORVEL_REGISTER_COMPONENT(Interactable, Script)

void Interactable::OnAwake()
{
    mStationRef = mOwnerObj->GetDerivedComponent<Station>();
}

void Interactable::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    if (!CollisionPartner::Named(event, "Player"))
        return;
    // A broken station still lights up although it cannot be used, and an object without a Station
    // component lights up too.
    if (mStationRef && !mStationRef->CanBeUsed() && !mStationRef->IsBroken())
        return;
    StationOutlineEvent outline;
    outline.duration = HoldHighlight;
    outline.station = mStation;
    GameEvents::Send(outline);
}

void Interactable::OnCollisionEnded(const EventSystem::CollisionEvent* event)
{
    if (!CollisionPartner::Named(event, "Player"))
        return;
    StationOutlineEvent outline;
    // Leaving sends this without asking about the station's state, since that may have changed
    // while she stood inside.
    outline.duration = -1.0f;
    outline.station = mStation;
    GameEvents::Send(outline);
}

void Interactable::OnEditor()
{
    StationPanel::OutlineNumber(*this, mStation);
}

void Interactable::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mStation, componentMap["Interactable"]["mStation"]);
}

void Interactable::FromJson(const Json::Value& value)
{
    JsonRead(mStation, JsonMember(value, "mStation"));
}
