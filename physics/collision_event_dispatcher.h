#pragma once
// Delivers one collision event to both colliders of a contact: the receiver of the event
// first, then the other collider with the mirror event (receiver and other exchanged).
#include "core/EventSystem.h"

void trigger_event(const EventSystem::CollisionEvent& event);
