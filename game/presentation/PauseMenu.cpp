/*
 * Walks object trees to switch pictures, animations, texts and buttons on or off. Visuals are
 * changed through the whole depth of a tree, buttons only on the object and its direct children,
 * and ShowWindow applies both to one window.
 */
#include "game/presentation/PauseMenu.h"

#include "core/GameObject.h"
#include "game/presentation/Button.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"

namespace
{
    // Option indicators that decide their own picture by the setting they show.
    bool KeepsOwnSprite(GameObject* object)
    {
        bool keeps = false;
        // The result is accumulated over the components, so a later one of another type cannot
        // undo a match.
        object->ForEachComponent([&keeps](Component& component) {
            const std::string name = component.GetType().GetPlainName();
            keeps = keeps || name == "BackSpritesMuted" || name == "TickButton";
        });
        return keeps;
    }
}

void PauseMenu::SetVisualsVisible(GameObject* object, bool visible)
{
    // The exemption covers the sprite alone; an animation or text on the same object still follows
    // the window.
    if (SpriteComponent* sprite = object->GetComponent<SpriteComponent>(); sprite && !KeepsOwnSprite(object))
        sprite->mVisible = visible;
    if (SpineAnimation* spine = object->GetComponent<SpineAnimation>())
        spine->mVisible = visible;
    if (TextComponent* text = object->GetComponent<TextComponent>())
        text->mVisible = visible;
}

void PauseMenu::SetTreeVisualsVisible(GameObject* object, bool visible)
{
    if (!object)
        return;
    SetVisualsVisible(object, visible);
    for (GameObject* child : object->mChildList)
        SetTreeVisualsVisible(child, visible);
}

void PauseMenu::SetButtonsActive(GameObject* object, bool active)
{
    // Null is accepted so that callers can pass a window that was not found.
    if (!object)
        return;
    if (Button* button = object->GetComponent<Button>())
        button->mActive = active;
    // Goes one level down: a button that is a grandchild keeps its state, so nested windows need a
    // call of their own.
    for (GameObject* child : object->mChildList)
        if (Button* button = child->GetComponent<Button>())
            button->mActive = active;
}

void PauseMenu::ShowWindow(GameObject* window, bool shown)
{
    SetTreeVisualsVisible(window, shown);
    SetButtonsActive(window, shown);
}

bool PauseMenu::Contains(const GameObject* object)
{
    // The walk starts at the object itself, so the object named "Pause" counts as contained too,
    // and a null object gives false.
    for (; object; object = object->mParent)
        if (object->mName == "Pause")
            return true;
    return false;
}
