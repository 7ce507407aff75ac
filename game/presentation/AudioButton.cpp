/*
 * Plays the chosen sound when a click ends, on one voice that is taken once and kept until the
 * button is destroyed. The sound is stored by name and picked in the editor from the known sounds.
 */
#include "game/presentation/AudioButton.h"

#include "core/EditorHooks.h"
#include "data/JsonHelpers.h"
#include "platform/NewAudioManager.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(AudioButton, Component)

AudioButton::~AudioButton()
{
    ReleaseVoice(mVoice);
}

void AudioButton::OnClickedExit()
{
    // A failed acquire leaves the pointer null, so the next click simply asks again.
    if (!mVoice)
        mVoice = AcquireVoice();
    if (mVoice && !IsPlaying(mVoice))
        Play2DSound(soundName, mVoice, 0, "SoundEffect");
}

void AudioButton::OnEditor()
{
    if (!ImGui::BeginCombo("Audio Name", soundName.c_str()))
        return;
    for (const auto& [name, record] : GetSounds())
        if (ImGui::Selectable(name.c_str(), name == soundName) && name != soundName)
        {
            // Recorded before the assignment, while the component still holds the old name.
            EditorHooks::RecordComponentEdit(*this);
            soundName = name;
        }
    ImGui::EndCombo();
}

void AudioButton::ToJson(Json::Value& componentMap) const
{
    JsonWrite(soundName, componentMap["AudioButton"]["soundName"]);
}

void AudioButton::FromJson(const Json::Value& value)
{
    JsonRead(soundName, JsonMember(value, "soundName"));
}
