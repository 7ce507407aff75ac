#pragma once
// Moves a menu's selection along the buttons' neighbour links with the menu actions and
// turns accept into a click. A direction without a neighbour is refused with the
// button's cooldown and a "wrong" sound; a wrap-around is simply a link from the last
// button back to the first. Menu sounds stay silent while the game is paused.
//
// The mouse works beside the keys: pointing at a shown, selectable button of the same menu
// selects it as a move would, and a left click on the selected button clicks it (the click
// ends when the button is let go). The mouse is read only while the menu has a selection,
// so it cannot pick a button while the camera travels between windows.
#include "core/Script.h"
#include "game/presentation/Button.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class AudioOptionsButton;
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
    AudioOptionsButton* mCurrentAudioOptions = nullptr;
    // The pointer's window position at the last frame the manager read it.
    glm::ivec2 mLastMouse{-1, -1};

    // Whether the menu's click is held: accept, or the left mouse button.
    static bool AcceptHeld();

private:
    void Move(int direction);
    void MoveTo(const ButtonLink& next);
    void ReadMouse();
    // The menu's shown, selectable button under the world point, or null.
    Button* ButtonAt(const glm::vec3& point) const;
    void PlayOnce(const char* sound, Voice*& voice);
};
