/*
 * Searches the object tree by name while stepping around the pause menu's branch, and builds the
 * typed lookups on that search. HubManager and HubButton go through HubObject, whereas FindPause
 * must use the global search because HubObject skips the very object it wants.
 */
#include "game/presentation/MenuLookup.h"

#include "core/GameObject.h"
#include "core/Manager.h"
#include "game/presentation/Button.h"
#include "core/EngineGlobals.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/Pause.h"
#include "graphics/SpriteComponent.h"

namespace
{
    // Children's subtrees before the child itself, as Manager::FindObject searches.
    GameObject* FindOutsidePause(GameObject* object, const std::string& name)
    {
        // A deeper match wins over its own ancestor: if a child and its grandchild share the name,
        // the grandchild is returned. The starting object itself is not tested.
        for (GameObject* child : object->mChildList)
        {
            if (child->mName == "Pause")
                continue;
            if (GameObject* found = FindOutsidePause(child, name))
                return found;
            if (child->mName == name)
                return child;
        }
        return nullptr;
    }
}

GameObject* MenuLookup::HubObject(const std::string& name)
{
    GameObject* world = World;
    return world ? FindOutsidePause(world, name) : nullptr;
}

ButtonManager* MenuLookup::HubManager()
{
    GameObject* object = HubObject("ButtonManager");
    return object ? object->GetComponent<ButtonManager>() : nullptr;
}

Button* MenuLookup::HubButton(const std::string& name)
{
    // Only the first object of that name is looked at; if it has no Button the result is null,
    // even if a later namesake has one.
    GameObject* object = HubObject(name);
    return object ? object->GetComponent<Button>() : nullptr;
}

Pause* MenuLookup::FindPause()
{
    GameObject* object = Manager::FindObject("Pause");
    return object ? object->GetComponent<Pause>() : nullptr;
}

void MenuLookup::HideOutsideOptions(SpriteComponent& sprite, const Pause* pause)
{
    if (InMenu)
        return;
    // This can only hide. A caller that wants the indicator seen has to set mVisible itself
    // beforehand.
    if (!Paused || (pause && pause->mOptionsHidden == 1))
        sprite.mVisible = false;
}
