#pragma once
// The object on the other side of a contact, as game scripts look at it.
#include "core/EventSystem.h"

class GameObject;

namespace CollisionPartner
{
    // The other collider's owner; null when the event carries none.
    GameObject* Other(const EventSystem::CollisionEvent* event);
    // Whether the other object has that exact name.
    bool Named(const EventSystem::CollisionEvent* event, const char* name);
}
