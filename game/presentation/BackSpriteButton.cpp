/*
 * Finds the hover label's sprite by name below the button's object; an empty name, no such child
 * or a child without a sprite gives null.
 */
#include "game/presentation/BackSpriteButton.h"

#include "core/GameObject.h"
#include "graphics/SpriteComponent.h"

DORVEL_REGISTER_COMPONENT(BackSpriteButton, Component)

IDrawable* BackSpriteButton::FindTarget() const
{
    GameObject* object = mTextName.empty() ? nullptr : mOwnerObj->FindChild(mTextName);
    return object ? object->GetComponent<SpriteComponent>() : nullptr;
}
