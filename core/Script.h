#pragma once
// Base of all game behaviours. A script is initialised when it is attached (Init, which
// joins the owner's collider and calls Initialize) and woken once its whole tree exists
// (OnAwake). Collision contacts reach it through its handler map: the constructor binds the
// three collision events to the three virtual callbacks, so a script only overrides those.
//
// Script has no TypeRecord of its own; it shares Component's, and every concrete script
// declares its own with DORVEL_COMPONENT (see Component.h).
//
// Colliders belong to physics, which core does not know: Init finds the owner's collider
// by its record's parent name ("class ColliderComponent") and hands the script over through
// EngineHooks::AttachScriptToCollider; the destructor undoes it through
// EngineHooks::DetachScriptFromCollider, so a deleted script never receives a contact.
#include "core/Component.h"
#include "core/EventSystem.h"

class Script : public Component
{
public:
    Script();
    ~Script() override;

    // Joins the owner's collider's list of scripts, then Initialize.
    void Init() override;

    // Called by StartScripts once the script's whole tree exists.
    virtual void OnAwake();
    // The script's own set-up, called by Init.
    virtual void Initialize() = 0;
    // The first frame the owner's collider touches another.
    virtual void OnCollisionStarted(const EventSystem::CollisionEvent* event);
    // Every frame the owner's collider touches another, the first one included.
    virtual void OnCollisionPersisted(const EventSystem::CollisionEvent* event);
    // The frame the contact ends.
    virtual void OnCollisionEnded(const EventSystem::CollisionEvent* event);

    // Event name to handler, owned; the owner's collider dispatches contacts through it.
    EventSystem::HandlerMap mHandlers;

    // The owner's collider (any shape), or null.
    Component* FindOwnerCollider() const;

private:
    void CollisionStarted(const EventSystem::OnCollisionStartedEvent* event);
    void CollisionPersisted(const EventSystem::OnCollisionPersistedEvent* event);
    void CollisionEnded(const EventSystem::OnCollisionEndedEvent* event);
};
