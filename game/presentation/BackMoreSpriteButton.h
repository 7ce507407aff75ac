#pragma once
// A hover label made of several sprites (each on its own named object), shown together
// while the button is selected. A sprite whose object carries a mute indicator shows only
// when the mixer agrees with it, so "muted" and "sound on" pictures never show together.
// The names are kept as written, whether their objects exist yet or not, and resolved when
// the menu wakes.
#include "game/presentation/ButtonScript.h"

#include <string>
#include <vector>

class BackSpritesMuted;
class SpriteComponent;

class BackMoreSpriteButton : public ButtonScript
{
    DORVEL_COMPONENT(BackMoreSpriteButton)

    struct Entry
    {
        std::string mName;
        SpriteComponent* mSprite = nullptr;
        BackSpritesMuted* mIndicator = nullptr;
    };

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;
    void OnHoveredEnter() override { ShowAll(); }
    void OnHoveredExit() override { HideAll(); }
    void OnCooldownEnter() override { ShowAll(); }
    void OnCooldownExit() override { HideAll(); }

    std::vector<Entry> mEntries;

private:
    void Resolve(Entry& entry);
    void ShowAll();
    void HideAll();
};
