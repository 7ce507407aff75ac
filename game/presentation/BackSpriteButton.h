#pragma once
// A hover label that is a sprite: the SpriteComponent of the object named mTextName below the
// button's object shows while the button is selected.
#include "game/presentation/HoverLabelButton.h"

class BackSpriteButton : public HoverLabelButton
{
    DORVEL_COMPONENT(BackSpriteButton)

    void ToJson(Json::Value& componentMap) const override { WriteName(componentMap["BackSpriteButton"]); }
    void FromJson(const Json::Value& value) override { ReadName(value); }

protected:
    IDrawable* FindTarget() const override;
};
