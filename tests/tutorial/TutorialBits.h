#pragma once
// Helpers of the tutorial tests: contacts delivered straight to a script, as the collision
// pass would, and the interact key held in a given state for the next call.
#include "core/EventSystem.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "physics/ColliderComponent.h"
#include "platform/InputManager.h"

#include <SDL_keycode.h>

namespace TutorialBits
{
    inline ColliderComponent* ColliderOf(const char* name)
    {
        GameObject* object = Manager::FindObject(name);
        return object ? object->GetDerivedComponent<ColliderComponent>() : nullptr;
    }

    template <class S>
    S& ScriptOn(const char* name)
    {
        return *Manager::FindObject(name)->GetComponent<S>();
    }

    // The contact of kind K between the script's object and the named other object.
    template <class K, class S>
    void Touch(S& script, const char* other)
    {
        K event(script.mOwnerObj->template GetDerivedComponent<ColliderComponent>(), ColliderOf(other));
        if (event.mKind == EventSystem::CollisionEvent::Started)
            script.OnCollisionStarted(&event);
        else if (event.mKind == EventSystem::CollisionEvent::Persisted)
            script.OnCollisionPersisted(&event);
        else
            script.OnCollisionEnded(&event);
    }

    inline void Key(SDL_Keycode key, KeyState state) { KeyboardStates[key] = state; }
}
