/*
 * Gives the event to its receiver, then builds one of the same kind with the two colliders
 * exchanged and gives that to the other. The receiver's handlers finish first, so the second
 * delivery depends on what they left alive.
 */
#include "physics/collision_event_dispatcher.h"

#include "core/Log.h"
#include "physics/ColliderComponent.h"
#include "physics/CollisionSystem.h"

void trigger_event(const EventSystem::CollisionEvent& event)
{
    event.mReceiver->HandleEvent(&event);
    // The receiver's scripts may have removed either collider outright; the mirror would
    // then reach a deleted collider or name one.
    if (CollisionSystem::DestroyedInPass(event.mOther) || CollisionSystem::DestroyedInPass(event.mReceiver))
        return;
    // A Started event with receiver A and other B reaches B as a Started event with receiver B and
    // other A.
    switch (event.mKind)
    {
    case EventSystem::CollisionEvent::Persisted:
    {
        const EventSystem::OnCollisionPersistedEvent mirror(event.mOther, event.mReceiver);
        event.mOther->HandleEvent(&mirror);
        break;
    }
    case EventSystem::CollisionEvent::Started:
    {
        const EventSystem::OnCollisionStartedEvent mirror(event.mOther, event.mReceiver);
        event.mOther->HandleEvent(&mirror);
        break;
    }
    case EventSystem::CollisionEvent::Ended:
    {
        const EventSystem::OnCollisionEndedEvent mirror(event.mOther, event.mReceiver);
        event.mOther->HandleEvent(&mirror);
        break;
    }
    // The receiver has already handled the event by now; an unknown kind costs only the mirror.
    default:
        Log::Error("collision_event_dispatcher", "trigger_event",
                   "Collision Event Type not recognized ( " + std::to_string(event.mKind) + " )");
        break;
    }
}
