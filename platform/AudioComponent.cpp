/*
 * Polls its own channel each update and, once that has stopped playing, starts the named sound
 * again and adopts the new channel.
 */
#include "platform/AudioComponent.h"

#include "data/JsonHelpers.h"
#include "platform/NewAudioManager.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(AudioComponent, Component)

AudioComponent::~AudioComponent()
{
    mChannel.Stop();
}

void AudioComponent::Update()
{
    if (mChannel.IsPlaying())
        return;
    mVoice = Play2DSound(mName, 0, "Music");
    // Without a voice or channel mChannel keeps its old value, so the next update tries again.
    if (!mVoice || !mVoice->mChannel)
        return;
    mChannel = mVoice->mChannel;
    // Applied once per start: a slider change made while the sound plays is heard from the next
    // start.
    mVoice->SetVolume(mVolume);
}

void AudioComponent::OnEditor()
{
    if (ImGui::BeginCombo("Music", mName.c_str()))
    {
        for (const auto& [name, sound] : GetSounds())
        {
            if (ImGui::Selectable(name.c_str(), name == mName))
                mName = name;
        }
        ImGui::EndCombo();
    }
    ImGui::SliderFloat("Volume", &mVolume, 0.0f, 1.0f, "%.3f");
}

void AudioComponent::ToJson(Json::Value& componentMap) const
{
    Json::Value& own = componentMap["AudioComponent"];
    JsonWrite(mName, own["mName"]);
    JsonWrite(mVolume, own["mVolume"]);
}

void AudioComponent::FromJson(const Json::Value& value)
{
    JsonRead(mName, JsonMember(value, "mName"));
    JsonRead(mVolume, JsonMember(value, "mVolume"));
}
