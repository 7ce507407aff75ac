/*
 * Turns a click on an options entry into a mixer change and the same change in Settings, so that
 * the two stay in step. The entry's state picks both action and group: the nine values form three
 * runs of three, each ordered master, music, sound effects. Mutes act once, when a click ends;
 * volumes act there too and again during a long hold. The icon pairs are looked up by name at
 * waking and switched by the mute toggle.
 */
#include "game/presentation/AudioOptionsButton.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "data/Settings.h"
#include "game/GamePanel.h"
#include "graphics/SpriteComponent.h"
#include "platform/NewAudioManager.h"

DORVEL_REGISTER_COMPONENT(AudioOptionsButton, Component)

namespace
{
    // Indexed by State, so the order must follow the enum.
    const char* const StateNames[AudioOptionsButton::StateCount] = {
        "Mute Master", "Mute Music", "Mute Sound effect",
        "Volume Up Master", "Volume Up Music", "Volume Up Sound Effect",
        "Volume Down Master", "Volume Down Music", "Volume Down Sound Effect"};
    // By group: 0 master, 1 music, 2 sound effects.
    const char* const IconPrefixes[3] = {"Master", "Music", "SFX"};
    // Entry 0 is not read: group 0 goes through the master calls instead.
    const char* const GroupNames[3] = {"", "Music", "SoundEffect"};

    SpriteComponent* SpriteOf(const std::string& name)
    {
        GameObject* object = Manager::FindObject(name);
        return object ? object->GetComponent<SpriteComponent>() : nullptr;
    }

    bool GroupMuted(int group)
    {
        return group == 0 ? GetMasterMute() : GetChannelGroupMute(GroupNames[group]);
    }

    void SetGroupMuted(int group, bool mute)
    {
        if (group == 0)
            SetMasterMute(mute);
        else
            SetChannelGroupMute(GroupNames[group], mute);
        Settings& settings = *Settings::Instance();
        // Same order as the groups, so one indexed assignment serves all three.
        bool* const stored[3] = {&settings.MasterMuted, &settings.MusicMuted, &settings.SfxMuted};
        *stored[group] = mute;
    }

    void AddGroupVolume(int group, float step)
    {
        Settings& settings = *Settings::Instance();
        if (group == 0)
        {
            AddMasterVolume(step);
            settings.AddMasterVol(step);
        }
        else if (group == 1)
        {
            AddChannelGroupVolume(GroupNames[group], step);
            settings.AddMusicVol(step);
        }
        else
        {
            AddChannelGroupVolume(GroupNames[group], step);
            settings.AddSfxVol(step);
        }
    }
}

void AudioOptionsButton::FindIcons()
{
    for (int group = 0; group < 3; ++group)
    {
        const std::string prefix = IconPrefixes[group];
        const std::string names[2] = {prefix + "Mute2", prefix + "MuteBar"};
        for (int icon = 0; icon < 2; ++icon)
        {
            // Only empty slots are looked up, so a second call keeps what was found. Group 2, for
            // example, looks for "SFXMute2" and "SFXMuteBar", and for the same names with "p_" in
            // front as the pause copies.
            if (!mIcons[group][icon])
                mIcons[group][icon] = SpriteOf(names[icon]);
            if (!mPauseIcons[group][icon])
                mPauseIcons[group][icon] = SpriteOf("p_" + names[icon]);
        }
    }
}

void AudioOptionsButton::OnAwake()
{
    mRepeatTimer = RepeatDelay;
    ButtonScript::OnAwake();
    // The level start applies the saved mutes after the buttons wake.
    SetMasterMute(false);
    FindIcons();
}

void AudioOptionsButton::ToggleMute(int group)
{
    // The new value is the opposite of what the mixer reports, not of what the settings or the
    // icons say.
    const bool muted = !GroupMuted(group);
    SetGroupMuted(group, muted);
    SpriteComponent* const* icons = Paused ? mPauseIcons[group] : mIcons[group];
    // The pair is switched together or not at all. The mute itself is already applied, so a menu
    // without icons still works.
    if (icons[0] && icons[1])
    {
        icons[0]->mVisible = !muted;
        icons[1]->mVisible = muted;
    }
}

void AudioOptionsButton::StepVolume(float step)
{
    // Subtracting the first value of the run gives the group: VolumeDownMusic is 7, 7 - 6 = 1, so
    // music goes down by step. A mute entry matches neither run and changes nothing, which lets
    // OnClickedUpdate call this for any state.
    if (state >= VolumeUpMaster && state <= VolumeUpSoundEffect)
        AddGroupVolume(state - VolumeUpMaster, step);
    else if (state >= VolumeDownMaster && state <= VolumeDownSoundEffect)
        AddGroupVolume(state - VolumeDownMaster, -step);
}

void AudioOptionsButton::OnClickedExit()
{
    // Rearmed here so that the next hold waits the full delay again. Releasing after a long hold
    // still adds one ClickStep.
    mRepeatTimer = RepeatDelay;
    if (state >= MuteMaster && state <= MuteSoundEffect)
        ToggleMute(state);
    else
        StepVolume(ClickStep);
}

void AudioOptionsButton::OnClickedUpdate()
{
    // With frames of 0.05 s the delay runs out after about four calls; each later call adds one
    // HeldStep, whatever the frame's length.
    if (mRepeatTimer > 0.0f)
        mRepeatTimer -= DeltaTime;
    else
        StepVolume(HeldStep);
}

void AudioOptionsButton::OnEditor()
{
    GamePanel::Combo(*this, "Position", state, StateNames, StateCount);
}

void AudioOptionsButton::ToJson(Json::Value& componentMap) const
{
    JsonWrite(state, componentMap["AudioOptionsButton"]["state"]);
}

void AudioOptionsButton::FromJson(const Json::Value& value)
{
    JsonRead(state, JsonMember(value, "state"));
}
