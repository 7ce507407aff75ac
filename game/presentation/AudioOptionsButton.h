#pragma once
// A mute or volume entry of an options window (the hub's or the pause menu's). A click
// mutes or unmutes a group, or steps its volume by 0.02; holding accept on a volume entry
// keeps stepping by 0.005 a frame once 0.2 s have passed since the last click. Every change
// goes to the mixer and into the settings, which the program writes at exit.
#include "game/presentation/ButtonScript.h"

#include <string>

class SpriteComponent;

class AudioOptionsButton : public ButtonScript
{
    DORVEL_COMPONENT(AudioOptionsButton)

    enum State : int
    {
        MuteMaster = 0, MuteMusic, MuteSoundEffect,
        VolumeUpMaster, VolumeUpMusic, VolumeUpSoundEffect,
        VolumeDownMaster, VolumeDownMusic, VolumeDownSoundEffect,
        StateCount
    };
    static constexpr float ClickStep = 0.02f;
    static constexpr float HeldStep = 0.005f;
    static constexpr float RepeatDelay = 0.2f;

    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;
    void OnClickedExit() override;
    void OnClickedUpdate() override;

    // A volume entry (up or down), which the manager repeats while accept is held.
    bool StepsVolume() const { return state >= VolumeUpMaster && state <= VolumeDownSoundEffect; }

    int32_t state = MuteMaster;
    float mRepeatTimer = RepeatDelay;
    // Sound-on and muted icons of the three groups: [group][0 on, 1 muted], menu and pause copies.
    SpriteComponent* mIcons[3][2] = {};
    SpriteComponent* mPauseIcons[3][2] = {};

private:
    void FindIcons();
    void ToggleMute(int group);
    void StepVolume(float step);
};
