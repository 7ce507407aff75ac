#pragma once
// Moves a menu's selection along the buttons' neighbour links with the menu actions and
// turns accept into a click. A direction without a neighbour is refused with the
// button's cooldown and a "wrong" sound; a wrap-around is simply a link from the last
// button back to the first. Menu sounds stay silent while the game is paused.
#include "core/Script.h"
#include "game/presentation/Button.h"

class Voice;

class ButtonManager : public Script
{
    DORVEL_COMPONENT(ButtonManager)

    void Initialize() override {}
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Makes the button the current one: the old current goes back to Idle.
    void SetCurrent(Button* button);
    // Drops the current button (it goes back to Idle): the menu then ignores input.
    void ClearCurrent();
    // Whether the manager reads input this frame (the pause menu's only while paused).
    bool Runs() const;

    Voice* mMoveVoice = nullptr;
    Voice* mWrongVoice = nullptr;
    Voice* mClickVoice = nullptr;
    ButtonLink mCurrent;
    // The volume-step behaviour of the button reached by the last move, when it has one.
    Component* mCurrentAudioOptions = nullptr;

private:
    void Move(int direction);
    void PlayOnce(const char* sound, Voice*& voice);
};
