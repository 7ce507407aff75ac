/*
 * Guards each level behind the saved progress and starts the trip to it. OnAwake marks a locked
 * entry's texts; a click on an open one sends a camera event and hands the level's name to the
 * hub's ChangeLvl, or enters the level directly when there is none. The two hub partners are
 * looked up until found.
 */
#include "game/presentation/LevelButton.h"

#include "core/EditorHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "data/JsonHelpers.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "game/GameEvents.h"
#include "game/levels/ChangeLvl.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/MenuLookup.h"
#include "graphics/TextComponent.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(LevelButton, Component)

namespace
{
    struct Lock
    {
        const char* level;
        int progress;
        const char* marker;
    };
    // Names must match the level names exactly; a level not listed here needs no progress.
    const Lock Locks[] = {
        {"Lvl01", 1, "     XXXX"},
        {"Lvl01.5", 2, "        XXXX"},
        {"Lvl02", 3, "XXXX"},
        {"FinalBoss", 4, " XXXX"},
    };
    constexpr int LevelChangeShot = 14;

    const Lock* LockOf(const std::string& level)
    {
        for (const Lock& lock : Locks)
            if (level == lock.level)
                return &lock;
        return nullptr;
    }

    // A locked level shows its marker whatever the language.
    void ShowMarker(TextComponent* text, const char* marker)
    {
        if (!text)
            return;
        for (std::string& shown : text->mTexts)
            shown = marker;
    }

    std::string LevelNameAt(std::size_t index)
    {
        return ResourceManager::Instance()->mLvlObjectsPaths[index].mName;
    }
}

int LevelButton::RequiredProgress(const std::string& level)
{
    const Lock* lock = LockOf(level);
    return lock ? lock->progress : 0;
}

const char* LevelButton::LockedMarker(const std::string& level)
{
    const Lock* lock = LockOf(level);
    return lock ? lock->marker : "";
}

// With progress 2, "Lvl01.5" is open and "Lvl02", which needs 3, is locked.
bool LevelButton::Locked() const
{
    return Settings::Instance()->progress < RequiredProgress(mLevel);
}

// Looks only for what is still null, so calling it on each update costs little once both are
// found.
void LevelButton::FindPartners()
{
    if (!mChangeLvl)
        if (GameObject* trigger = MenuLookup::HubObject("ChangeLevel"))
            mChangeLvl = trigger->GetComponent<ChangeLvl>();
    if (!mManager)
        mManager = MenuLookup::HubManager();
}

void LevelButton::OnAwake()
{
    ButtonScript::OnAwake();
    FindPartners();
    GameObject* text = mOwnerObj->FindChild("Text");
    GameObject* back = text ? text->FindChild("BGtext") : nullptr;
    mText = text ? text->GetComponent<TextComponent>() : nullptr;
    mBackText = back ? back->GetComponent<TextComponent>() : nullptr;
    // The marker is written only here, over the texts' own strings, whereas a click tests the lock
    // afresh.
    if (Locked())
    {
        ShowMarker(mText, LockedMarker(mLevel));
        ShowMarker(mBackText, LockedMarker(mLevel));
    }
}

void LevelButton::Update()
{
    // Retries for partners that were not there yet when the button awoke.
    FindPartners();
}

void LevelButton::OnClickedEnter()
{
    Log::Line("LevelButton: " + mLevel);
    if (Locked())
        return;
    if (!mChangeLvl)
    {
        // Without the trigger there is no walk to make: the level is entered at once.
        Log::Error("LevelButton", "OnClickedEnter", "no ChangeLvl on the object \"ChangeLevel\": going to " + mLevel + " at once");
        GoToLevel(mLevel);
        return;
    }
    CameraUpdate shot;
    shot.code = LevelChangeShot;
    GameEvents::Send(shot);
    // From here the level change is up to the trigger; the button itself does not call GoToLevel
    // on this path.
    mChangeLvl->mLevel = mLevel;
    // Resets the manager's current link; without a manager the trip still goes ahead.
    if (mManager)
        mManager->mCurrent = ButtonLink{};
}

void LevelButton::OnEditor()
{
    if (!ImGui::BeginCombo("Change Level", mLevel.c_str()))
        return;
    const std::size_t count = ResourceManager::Instance()->mLvlObjectsPaths.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::string name = LevelNameAt(i);
        // Picking the level already set is ignored, so it records no edit.
        if (ImGui::Selectable(name.c_str(), name == mLevel) && name != mLevel)
        {
            // Recorded before the assignment, while the component still holds the old level.
            EditorHooks::RecordComponentEdit(*this);
            mLevel = name;
        }
    }
    ImGui::EndCombo();
}

void LevelButton::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mLevel, componentMap["LevelButton"]["mLevel"]);
}

void LevelButton::FromJson(const Json::Value& value)
{
    JsonRead(mLevel, JsonMember(value, "mLevel"));
}
