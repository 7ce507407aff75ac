#pragma once
// The character whose talk ends a level: the King at his castle sends the ship on to
// "Lvl01.5", the Dwarf at his forge to "Lvl02". It watches its own NPC: once the talk has
// begun it raises the talk's camera by the height of its building's event, and once the
// dialogue box has gone again the game moves on. Outside its own level it does nothing.
#include "core/Script.h"

#include <string>

class NPC;
class SpriteComponent;

class TalkingCharacter : public Script
{
    DORVEL_COMPONENT(TalkingCharacter)

    struct Names
    {
        const char* level;      // where it talks ("Lvl01")
        const char* eventName;  // its building's event object ("CastleEvent")
        const char* nextLevel;  // where its talk leads ("Lvl01.5")
    };
    explicit TalkingCharacter(const Names& names) : mNames(names) {}

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override {}
    void FromJson(const Json::Value&) override {}

    // The character below the object can be talked to.
    static void Activate(GameObject* character);
    // Its talk no longer changes the level (the ship sets off instead).
    static void Deactivate(GameObject* character);

    bool mTalked = false;

private:
    Names mNames;
    bool mInItsLevel = false;
    SpriteComponent* mDialogueBox = nullptr;
    NPC* mCharacter = nullptr;
};
