/*
 * OnAwake only raises a flag, and the first Update after it breaks the rudder. Contact with the
 * wheel then sends ShipForward, which TutorialShipMovement listens for, as long as the rudder is
 * found intact. The ship limits are merely edited, saved and loaded.
 */
#include "game/levels/TutorialShip.h"

#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/levels/LevelLinks.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/Station.h"
#include "game/ship/StationInterface.h"
#include "platform/InputActions.h"

DORVEL_REGISTER_COMPONENT(TutorialShip, Script)

namespace
{
    Station* Rudder(const char* source)
    {
        GameObject* object = LevelLinks::Find("SRudder", source);
        return object ? object->GetDerivedComponent<Station>() : nullptr;
    }
}

void TutorialShip::Initialize()
{
    mTransform = mOwnerObj->GetComponent<Transform2D>();
    mShip = mOwnerObj->GetOrAddComponent<StationInterface>();
}

// The rudder reaches its wheel only in its own OnAwake, which may come after this one: the
// break waits for the first frame, when every station is linked.
void TutorialShip::OnAwake() { mRudderToBreak = true; }

void TutorialShip::Update()
{
    if (!mRudderToBreak)
        return;
    // Lowered before the lookup, so the break is tried once even if no rudder is found. A later
    // repair is not undone.
    mRudderToBreak = false;
    if (Station* rudder = Rudder("TutorialShip"))
        rudder->Break();
}

void TutorialShip::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (!CollisionPartner::Named(event, "Wheel") || !mShip || !ActionInteract(KeyStates::Held))
        return;
    // The rudder's state is read afresh on each contact, so a repair takes effect without any
    // notification.
    const Station* rudder = Rudder("TutorialShip");
    if (rudder && !rudder->IsBroken())
        GameEvents::Send(ShipForward());
}

void TutorialShip::OnEditor()
{
    GamePanel::Float2(*this, "Left Limits", mShipLimits[0]);
    GamePanel::Float2(*this, "Right Limits", mShipLimits[1]);
}

void TutorialShip::ToJson(Json::Value& componentMap) const
{
    Json::Value& limits = componentMap["TutorialShip"]["mShipLimits"];
    limits = Json::Value(Json::arrayValue);
    for (const glm::vec2& limit : mShipLimits)
    {
        Json::Value entry;
        JsonWrite(limit, entry);
        limits.append(entry);
    }
}

void TutorialShip::FromJson(const Json::Value& value)
{
    const Json::Value& limits = JsonMember(value, "mShipLimits");
    // A missing, non-array or short list is tolerated: with one stored entry, the second limit is
    // read from a null value instead of past the end.
    for (Json::ArrayIndex i = 0; i < 2; ++i)
        JsonRead(mShipLimits[i], limits.isArray() && i < limits.size() ? limits[i] : Json::Value());
}
