/*
 * Relays the start of a collision on a child object's collider to the RockLogic of the parent
 * object, which alone decides whether it is a hit. The parent is looked up once in OnAwake;
 * without a RockLogic there, an error is logged and later events are dropped.
 */
#include "game/ship/RockChildCollider.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "game/ship/RockLogic.h"
#include "physics/ColliderComponent.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(RockChildCollider, Script)

namespace
{
    bool OwnedBy(const ColliderComponent* collider, const GameObject* object)
    {
        // A null collider belongs to nobody, so an event that lacks one is not filtered out as a
        // self-contact.
        return collider && collider->mOwnerObj == object;
    }
}

void RockChildCollider::OnAwake()
{
    GameObject* parent = mOwnerObj->mParent;
    mRock = parent ? parent->GetComponent<RockLogic>() : nullptr;
    if (!mRock)
        Log::Error("RockChildCollider", "OnAwake", "\"" + mOwnerObj->mName + "\" is not the child of a RockLogic");
}

void RockChildCollider::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    if (!mRock || !event)
        return;
    // A rock touching itself is no hit.
    const GameObject* rock = mRock->mOwnerObj;
    if (OwnedBy(event->mReceiver, rock) && OwnedBy(event->mOther, rock))
        return;
    mRock->OnCollisionStarted(event);
}

void RockChildCollider::OnEditor()
{
    ImGui::TextUnformatted("this object must be the child of a RockLogic");
}

void RockChildCollider::ToJson(Json::Value& componentMap) const
{
    componentMap["RockChildCollider"] = Json::objectValue;
}
