#pragma once
// Keeps one named sound playing in the "Music" group at a fixed volume, starting it again
// in the first update after it ends: a level's music, placed without a script. It runs
// only when objects update (play mode, not paused).
#include "core/Component.h"
#include "platform/MixerChannel.h"

#include <string>

class Voice;

class AudioComponent : public Component
{
    DORVEL_COMPONENT(AudioComponent)

    // Stops the music this component started.
    ~AudioComponent() override;
    // Plays the sound again when it is not playing.
    void Update() override;
    // A "Music" combo over the loaded sounds and a "Volume" slider.
    void OnEditor() override;
    // {"AudioComponent": {"mName", "mVolume"}}.
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    std::string mName = "default";
    float mVolume = 0.0f;
    // The voice of the last play; not owned.
    Voice* mVoice = nullptr;

private:
    // The channel of the last play. The pooled voice may be handed to another caller once
    // this sound ends, so whether the music still plays is asked of its own channel.
    MixerChannel mChannel;
};
