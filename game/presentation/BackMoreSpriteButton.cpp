/*
 * Treats the sprites of several named objects as one label. Names come from saved data or the
 * editor; Resolve turns each into a sprite and an optional mute indicator, and the hover and
 * cooldown callbacks work on those cached pointers. An object created after waking is therefore
 * not picked up until its entry is resolved again.
 */
#include "game/presentation/BackMoreSpriteButton.h"

#include "core/EditorHooks.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "game/presentation/BackSpritesMuted.h"
#include "game/presentation/Button.h"
#include "graphics/SpriteComponent.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(BackMoreSpriteButton, Component)

void BackMoreSpriteButton::Resolve(Entry& entry)
{
    // Both pointers are rewritten on every call, so a name that matches nothing clears them
    // instead of leaving the former object's sprite in the label.
    GameObject* object = entry.mName.empty() ? nullptr : Manager::FindObject(entry.mName);
    entry.mSprite = object ? object->GetComponent<SpriteComponent>() : nullptr;
    entry.mIndicator = object ? object->GetComponent<BackSpritesMuted>() : nullptr;
}

void BackMoreSpriteButton::OnAwake()
{
    ButtonScript::OnAwake();
    for (Entry& entry : mEntries)
        Resolve(entry);
}

void BackMoreSpriteButton::ShowAll()
{
    // With an indicator set to MusicMuted, for example, the sprite stays hidden here while the
    // music group is audible.
    for (const Entry& entry : mEntries)
        if (entry.mSprite)
            entry.mSprite->mVisible = !entry.mIndicator || entry.mIndicator->ShowsNow();
}

void BackMoreSpriteButton::HideAll()
{
    for (const Entry& entry : mEntries)
        if (entry.mSprite)
            entry.mSprite->mVisible = false;
}

void BackMoreSpriteButton::Update()
{
    // Repeated on each update, because a BackSpritesMuted on a listed object sets that sprite's
    // visibility again in its own Update; hiding it once at hover exit would not last.
    if (mOwnerButton && !mOwnerButton->mHovered)
        HideAll();
}

void BackMoreSpriteButton::OnEditor()
{
    if (ImGui::Button("Add one more sprite"))
    {
        EditorHooks::RecordComponentEdit(*this);
        // The new entry has no sprite until it is renamed or the menu wakes.
        mEntries.push_back(Entry{"default"});
    }
    for (std::size_t i = 0; i < mEntries.size(); ++i)
    {
        // The index keeps rows with equal names apart, such as two fresh "default" entries.
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::TreeNode(mEntries[i].mName.c_str()))
        {
            char name[31] = {};
            // std::string::copy writes no terminator; the zeroed buffer and the limit of 30
            // characters leave one in place.
            mEntries[i].mName.copy(name, sizeof(name) - 1);
            // Only Enter commits, so half-typed names are neither recorded nor resolved.
            if (ImGui::InputText("Sprite object name", name, sizeof(name), ImGuiInputTextFlags_EnterReturnsTrue) &&
                mEntries[i].mName != name)
            {
                EditorHooks::RecordComponentEdit(*this);
                mEntries[i].mName = name;
                Resolve(mEntries[i]);
            }
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
}

void BackMoreSpriteButton::ToJson(Json::Value& componentMap) const
{
    Json::Value names(Json::arrayValue);
    for (const Entry& entry : mEntries)
        names.append(entry.mName);
    componentMap["BackMoreSpriteButton"]["names"] = names;
}

void BackMoreSpriteButton::FromJson(const Json::Value& value)
{
    // Loading replaces the list: without a "names" array it ends up empty, and elements that are
    // not strings are skipped.
    mEntries.clear();
    const Json::Value& names = JsonMember(value, "names");
    if (!names.isArray())
        return;
    for (const Json::Value& name : names)
        if (name.isString())
            mEntries.push_back(Entry{name.asString()});
}
