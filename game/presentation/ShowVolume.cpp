/*
 * Prints one mixer volume as a whole number into a text object. OnAwake looks the texts up by name
 * for both menus; Update then picks the one for the current pause state, reads the group's volume
 * as a fraction and writes its percentage.
 */
#include "game/presentation/ShowVolume.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "graphics/TextComponent.h"
#include "platform/MixGroup.h"
#include "platform/NewAudioManager.h"

#include <cmath>
#include <string>

DORVEL_REGISTER_COMPONENT(ShowVolume, Script)

namespace
{
    const char* const GroupNames[ShowVolume::GroupCount] = {"Master", "Music", "Sound effect"};
    const char* const TextNames[ShowVolume::GroupCount] = {"MasterVolumeShow", "MusicVolumeShow", "SoundEffectVolumeShow"};
    constexpr float Forgiven = 0.001f;

    // Returns a fraction for all three groups: Music and SoundEffect come as percent and are
    // divided by 100, so 58 becomes 0.58. Without a master group it gives 0.
    float GroupVolume(int group)
    {
        if (group == ShowVolume::Master)
        {
            const MixGroup* master = GetMasterChannelGroup();
            return master ? master->GetVolume() : 0.0f;
        }
        return GetChannelGroupVolumePercent(group == ShowVolume::Music ? "Music" : "SoundEffect") / 100.0f;
    }
}

int ShowVolume::Percent(float volume)
{
    return static_cast<int>(std::floor(volume * 100.0f + Forgiven));
}

void ShowVolume::FindTexts()
{
    for (int group = 0; group < GroupCount; ++group)
        for (int copy = 0; copy < 2; ++copy)
            if (!mTexts[copy][group])
            {
                // Index 0 takes the plain name and index 1 the same name behind "p_", as in
                // p_MusicVolumeShow.
                GameObject* object = Manager::FindObject((copy ? "p_" : "") + std::string(TextNames[group]));
                mTexts[copy][group] = object ? object->GetComponent<TextComponent>() : nullptr;
            }
}

void ShowVolume::OnAwake()
{
    FindTexts();
}

void ShowVolume::Update()
{
    // A loaded state can lie outside the enum, and it indexes mTexts below.
    if (state < Master || state >= GroupCount)
        return;
    if (TextComponent* text = mTexts[Paused ? 1 : 0][state])
        text->SetText(TextComponent::English, std::to_string(Percent(GroupVolume(state))));
}

void ShowVolume::OnEditor()
{
    GamePanel::Combo(*this, "Volume to show", state, GroupNames, GroupCount);
}

void ShowVolume::ToJson(Json::Value& componentMap) const
{
    JsonWrite(state, componentMap["ShowVolume"]["state"]);
}

void ShowVolume::FromJson(const Json::Value& value)
{
    JsonRead(state, JsonMember(value, "state"));
}
