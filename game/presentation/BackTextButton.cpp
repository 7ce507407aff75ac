/*
 * Finds the hover label's text by name below the button's object; an empty name, no such child or
 * a child without a text gives null.
 */
#include "game/presentation/BackTextButton.h"

#include "core/GameObject.h"
#include "graphics/TextComponent.h"

DORVEL_REGISTER_COMPONENT(BackTextButton, Component)

IDrawable* BackTextButton::FindTarget() const
{
    GameObject* object = mTextName.empty() ? nullptr : mOwnerObj->FindChild(mTextName);
    return object ? object->GetComponent<TextComponent>() : nullptr;
}
