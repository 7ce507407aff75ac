/*
 * Scrolls the level past the ship by shifting each object's local x to the left every frame, using
 * the travel that the player's StationInterface reports in mShipStep. The free functions work on
 * all such objects at once and reach the rest of the program as GameHooks pointers, installed
 * during static initialisation. StoreObject feeds two lists, SpawnRecords as the full record and
 * PendingSpawns as the list still to be used, and ShipDistance decides how the second is filled.
 */
#include "game/levels/WorldMovement.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/levels/Parallax.h"
#include "game/levels/SpawningLogic.h"
#include "game/ship/StationInterface.h"
#include "physics/RigidBody.h"

#include <vector>

DORVEL_REGISTER_COMPONENT(WorldMovement, Script)

namespace
{
    GameHooks::ReadScrollFieldsHook OtherScrollFields = nullptr;
    // One line for the whole world, not one per scrolling object.
    bool ShipMissingLogged = false;

    // The value itself is unimportant; initialising it is what runs the lambda and installs the
    // hooks.
    const bool HooksSet = [] {
        GameHooks::MoveWorld = &MoveWorld;
        GameHooks::StoreObject = &StoreObject;
        GameHooks::ResetWorldMovementSpeeds = &ResetWorldMovementSpeeds;
        // The other scrolling scripts' fields come from the hook as it stood before.
        OtherScrollFields = GameHooks::ReadScrollFields;
        // The old hook must be saved before this assignment, or the new one would call itself
        // without end. Chaining lets several scripts each fill in their own fields.
        GameHooks::ReadScrollFields = [](const GameObject& object) {
            GameHooks::ScrollFields fields = OtherScrollFields ? OtherScrollFields(object) : GameHooks::ScrollFields{};
            if (const WorldMovement* movement = object.GetComponent<WorldMovement>())
            {
                fields.hasWorldMovement = true;
                fields.speed = movement->mSpeed;
                fields.independentSpeed = movement->mIndependentSpeed;
            }
            return fields;
        };
        return true;
    }();
}

void WorldMovement::Initialize()
{
    // Adding a missing transform here is what lets Update use mTransform without a check.
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void WorldMovement::OnAwake()
{
    mPlayer = Manager::FindObject("Player");
    mShip = mPlayer ? mPlayer->GetComponent<StationInterface>() : nullptr;
    // Finding the ship rearms the message, so a later level without one is reported again.
    if (mShip)
        ShipMissingLogged = false;
}

void WorldMovement::Update()
{
    // A body that is not static is moved by the physics, and shifting it here as well would move
    // it twice.
    const RigidBody* body = mOwnerObj->GetComponent<RigidBody>();
    if ((body && !body->mIsStatic) || !mScrolling)
        return;
    if (!mShip && !ShipMissingLogged)
    {
        Log::Error("WorldMovement", "Update", "no \"Player\" with a StationInterface: the world scrolls by its own speeds only");
        ShipMissingLogged = true;
    }
    const float shipStep = mShip ? mShip->mShipStep : 0.0f;
    // mShipStep is already the distance of this frame, so only the object's own speed is
    // multiplied by DeltaTime. A step of 0.5 with mSpeed 0.5, own speed 2 and a frame of 0.1 s
    // moves it 0.25 + 0.2 = 0.45 to the left.
    mTransform->mLocalTransform.mPosition.x -= shipStep * mSpeed + mIndependentSpeed * DeltaTime;
}

void WorldMovement::OnEditor()
{
    GamePanel::Float(*this, "Speed", mSpeed);
    GamePanel::Float(*this, "Independent Speed", mIndependentSpeed);
}

void WorldMovement::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["WorldMovement"];
    JsonWrite(mSpeed, member["mSpeed"]);
    JsonWrite(mIndependentSpeed, member["mIndependentSpeed"]);
}

void WorldMovement::FromJson(const Json::Value& value)
{
    JsonRead(mSpeed, JsonMember(value, "mSpeed"));
    JsonRead(mIndependentSpeed, JsonMember(value, "mIndependentSpeed"));
}

void MoveWorld(float t)
{
    std::vector<WorldMovement*> movements;
    Manager::CollectComponents(movements);
    // Here speed is per second, so both terms take t: speed 10 for 2 s with mSpeed 0.5 and own
    // speed 1 shifts an object by 10 + 2 = 12.
    const float speed = PreviewShipSpeed();
    for (WorldMovement* movement : movements)
    {
        Transform2D* transform = movement->mOwnerObj->GetComponent<Transform2D>();
        if (transform)
            transform->mLocalTransform.mPosition.x -= speed * t * movement->mSpeed + movement->mIndependentSpeed * t;
    }
}

void StoreObject(GameObject* object)
{
    if (!object || !object->mTag.HasTag("Store") || object->mTag.HasTag("DontSerialize"))
        return;
    const Transform2D* transform = object->GetComponent<Transform2D>();
    // An object without a transform is still recorded, with the default placement of SpawnRecord.
    SpawnRecord record;
    record.kind = SpawnKindOf(object->mArchetype);
    if (transform)
    {
        const TransformData& local = transform->mLocalTransform;
        record.x = local.mPosition.x;
        record.y = local.mPosition.y;
        record.scaleX = local.mScale.x;
        record.scaleY = local.mScale.y;
        record.rotation = local.mOrientation;
    }
    SpawnRecords.push_back(record);
    // Before the ship has covered any distance, the pending list is a plain copy of all records.
    // After that only the new record is added, since a full copy would bring back entries already
    // taken out.
    if (ShipDistance == 0.0)
        PendingSpawns = SpawnRecords;
    else
        PendingSpawns.push_back(record);
}

void ResetWorldMovementSpeeds()
{
    std::vector<WorldMovement*> movements;
    Manager::CollectComponents(movements);
    // Only the factor is reset; mIndependentSpeed and mScrolling keep their values.
    for (WorldMovement* movement : movements)
        movement->mSpeed = 1.0f;
}
