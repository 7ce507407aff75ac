/*
 * Routes collider contacts to a script's overridable callbacks. The constructor registers one
 * private handler per event type, and each handler passes its event on as the base CollisionEvent.
 * Init and the destructor each look the collider up afresh through the owner, so mOwnerObj has to
 * be set before Init for the script to join one; a null owner counts as no collider.
 */
#include "core/Script.h"

#include "core/EngineHooks.h"
#include "core/GameObject.h"

namespace
{
    const char* const kColliderTypeName = "class ColliderComponent";
}

Script::Script()
{
    mHandlers.RegisterHandler(this, &Script::CollisionStarted);
    mHandlers.RegisterHandler(this, &Script::CollisionPersisted);
    mHandlers.RegisterHandler(this, &Script::CollisionEnded);
}

Script::~Script()
{
    if (EngineHooks::DetachScriptFromCollider == nullptr)
        return;
    if (Component* collider = FindOwnerCollider())
        EngineHooks::DetachScriptFromCollider(*collider, *this);
}

void Script::Init()
{
    Component* collider = FindOwnerCollider();
    // Joining comes before Initialize, and a script without a collider or an installed hook is
    // still initialised.
    if (collider != nullptr && EngineHooks::AttachScriptToCollider != nullptr)
        EngineHooks::AttachScriptToCollider(*collider, *this);
    Initialize();
}

void Script::OnAwake()
{
}

void Script::OnCollisionStarted(const EventSystem::CollisionEvent*)
{
}

void Script::OnCollisionPersisted(const EventSystem::CollisionEvent*)
{
}

void Script::OnCollisionEnded(const EventSystem::CollisionEvent*)
{
}

Component* Script::FindOwnerCollider() const
{
    return mOwnerObj == nullptr ? nullptr : mOwnerObj->FindComponentWithParent(kColliderTypeName);
}

void Script::CollisionStarted(const EventSystem::OnCollisionStartedEvent* event)
{
    OnCollisionStarted(event);
}

void Script::CollisionPersisted(const EventSystem::OnCollisionPersistedEvent* event)
{
    OnCollisionPersisted(event);
}

void Script::CollisionEnded(const EventSystem::OnCollisionEndedEvent* event)
{
    OnCollisionEnded(event);
}
