#pragma once
// What the hover labels share: a picture or text below the button's object that shows only
// while the button is selected (hovered, or refusing a move in its cooldown) and hides
// otherwise. BackTextButton shows a text, BackSpriteButton a sprite.
#include "game/presentation/ButtonScript.h"

#include <string>

class IDrawable;

class HoverLabelButton : public ButtonScript
{
public:
    void Update() override;
    void OnEditor() override;
    void OnAwake() override;
    void OnHoveredEnter() override { Show(true); }
    void OnHoveredExit() override { Show(false); }
    void OnCooldownEnter() override { Show(true); }
    void OnCooldownExit() override { Show(false); }

    std::string mTextName;
    IDrawable* mTarget = nullptr;

protected:
    /// The label's drawable on the named object, or null.
    virtual IDrawable* FindTarget() const = 0;
    void ReadName(const Json::Value& value);
    void WriteName(Json::Value& member) const;

private:
    void Show(bool visible);
};
