#pragma once
// Calls from the object model into areas that build on it (physics, graphics, the game's
// menus). Core cannot include their headers, so each area fills in the hook it answers for
// at start-up (from a static initialiser in its own file); until then a hook is null and
// the call does nothing, which is also what the core tests run with.
class Component;
class GameObject;
class Script;

namespace EngineHooks
{
    // Script::Init found a collider on the script's owner: add the script to that
    // collider's list of scripts to notify. Must not add a script that is already listed
    // (a script can be initialised again when components are reloaded). Set by physics.
    extern void (*AttachScriptToCollider)(Component& collider, Script& script);

    // A script is being destroyed while its owner still has this collider: take the script
    // out of the collider's list, so no contact is delivered to a deleted script. Set by
    // physics.
    extern void (*DetachScriptFromCollider)(Component& collider, Script& script);

    // GameObject::Activate/Deactivate: set the visible flag when the component is a
    // drawable; leave any other component alone. Set by graphics.
    extern void (*SetDrawableVisible)(Component& component, bool visible);

    // Registers the menu buttons of a new tree in play mode (the game's InitButtons), run
    // after StartScripts on every copy GameObject::Clone makes.
    extern void (*InitButtons)(GameObject* root);
}
