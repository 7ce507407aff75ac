/*
 * Break and Repair mirror each other: both change the outline and send a speed event, to
 * mShipVelWhenBroken for a broken engine and back to the ship's normal speed for a repaired one.
 * The target is settled once, on awake, by FindOrMakeTarget, which is static so that another
 * station can use it for its own slot.
 */
#include "game/ship/StationEngine.h"

#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/ship/FixingLogic.h"
#include "game/ship/StationInterface.h"
#include "physics/BoxCollider.h"

DORVEL_REGISTER_COMPONENT(StationEngine, Station)

GameObject* StationEngine::FindOrMakeTarget(GameObject& station, int slot)
{
    // A child that is already there comes back unchanged: slot is not applied to it.
    if (GameObject* target = station.FindChild("target"))
        return target;
    GameObject* target = station.AddChild("target");
    if (!target)
        return nullptr;
    // A local position, so the target keeps this offset as the station moves.
    target->GetOrAddComponent<Transform2D>()->mLocalTransform.mPosition = glm::vec3(1.8f, -0.4f, 0.0f);
    target->GetOrAddComponent<BoxCollider>();
    target->GetOrAddComponent<FixingLogic>()->mStationId = static_cast<uint8_t>(slot);
    target->mLocked = true;
    return target;
}

void StationEngine::OnAwake()
{
    if (!mTarget)
        mTarget = FindOrMakeTarget(*mOwnerObj, Engine);
}

void StationEngine::SendSpeed(float target) const
{
    ShipSpeedControlEvent speed;
    speed.time = 1.0f;
    speed.target = target;
    GameEvents::Send(speed);
}

void StationEngine::Break()
{
    mBroken = true;
    SendOutline(OutlineEngine, 0.2f);
    SendSpeed(mShipVelWhenBroken);
}

void StationEngine::Repair()
{
    SendOutline(OutlineEngine, -1.0f);
    mBroken = false;
    GameObject* player = Manager::FindObject("Player");
    // Without a player or its StationInterface the engine still counts as repaired, but no speed
    // event is sent.
    const StationInterface* ship = player ? player->GetComponent<StationInterface>() : nullptr;
    if (ship)
        SendSpeed(ship->mShipNormalSpeed);
}

void StationEngine::OnEditor()
{
    GamePanel::Int(*this, "mWeight", mWeight);
    GamePanel::Float(*this, "mShipVelWhenBroken", mShipVelWhenBroken);
}

void StationEngine::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["StationEngine"];
    JsonWrite(mWeight, member["mWeight"]);
    JsonWrite(mShipVelWhenBroken, member["mShipVelWhenBroken"]);
}

void StationEngine::FromJson(const Json::Value& value)
{
    JsonRead(mWeight, JsonMember(value, "mWeight"));
    JsonRead(mShipVelWhenBroken, JsonMember(value, "mShipVelWhenBroken"));
}
