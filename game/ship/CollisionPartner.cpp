/*
 * Reads the other party out of a collision event, answering null or false when the event or its
 * other collider is null.
 */
#include "game/ship/CollisionPartner.h"

#include "core/GameObject.h"
#include "physics/ColliderComponent.h"

namespace CollisionPartner
{
    GameObject* Other(const EventSystem::CollisionEvent* event)
    {
        if (!event || !event->mOther)
            return nullptr;
        return event->mOther->mOwnerObj;
    }

    bool Named(const EventSystem::CollisionEvent* event, const char* name)
    {
        const GameObject* other = Other(event);
        return other && other->mName == name;
    }
}
