#pragma once
// A hover label that is a text: the TextComponent of the object named mTextName below the
// button's object shows while the button is selected.
#include "game/presentation/HoverLabelButton.h"

class BackTextButton : public HoverLabelButton
{
    DORVEL_COMPONENT(BackTextButton)

    void ToJson(Json::Value& componentMap) const override { WriteName(componentMap["BackTextButton"]); }
    void FromJson(const Json::Value& value) override { ReadName(value); }

protected:
    IDrawable* FindTarget() const override;
};
