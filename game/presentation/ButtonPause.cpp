/*
 * Carries out the action chosen for a pause-menu button at the moment its click ends. OnRegister
 * finds the "Pause" object's script, and through it the ButtonManager whose selection has to
 * follow each change of window. OnClickedExit then switches on mAction, working through the
 * engine's global flags and the windows held by Pause.
 */
#include "game/presentation/ButtonPause.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "data/JsonHelpers.h"
#include "data/ResourceManager.h"
#include "game/presentation/Button.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/Pause.h"
#include "game/presentation/PauseMenu.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(ButtonPause, Component)

namespace
{
    // Indexed by Action, so the order must match the enum. The number is what gets saved:
    // reordering the enum would change what existing data means.
    const char* const ActionNames[ButtonPause::ActionCount] = {"Resume", "Restart", "Controls", "Options", "Menu", "Main"};
    constexpr int32_t ProgressBarLoading = 1;

    // The level starts again and the pause ends.
    void RestartTheLevel()
    {
        RestartLevel = true;
        Paused = false;
    }
}

void ButtonPause::OnRegister()
{
    if (!mPause)
        if (GameObject* pause = Manager::FindObject("Pause"))
            mPause = pause->GetComponent<Pause>();
    FindManager();
}

void ButtonPause::FindManager()
{
    // Update repeats this search until it succeeds, then the early return makes it cheap. The
    // pause script itself is looked up only in OnRegister.
    if (mManager || !mPause)
        return;
    if (GameObject* manager = mPause->mOwnerObj->FindChild("ButtonManager"))
        mManager = manager->GetComponent<ButtonManager>();
}

void ButtonPause::Update()
{
    FindManager();
}

void ButtonPause::Select(const char* buttonName)
{
    GameObject* object = mPause ? mPause->mOwnerObj->FindChild(buttonName) : nullptr;
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (mManager && button)
        mManager->SetCurrent(button);
}

void ButtonPause::OpenWindow(GameObject* window, const char* firstButton)
{
    // Uses mPause unchecked, relying on the test at the top of OnClickedExit. A button that is not
    // found leaves the selection where it was, but the windows still change.
    Select(firstButton);
    PauseMenu::ShowWindow(window, true);
    PauseMenu::ShowWindow(mPause->mMain, false);
}

void ButtonPause::RestartFromMenu()
{
    if (mManager)
        mManager->ClearCurrent();
    RestartTheLevel();
}

void ButtonPause::OnClickedExit()
{
    if (!mPause)
    {
        Log::Error("ButtonPause", "OnClickedExit", "no object \"Pause\" with its script: the button does nothing");
        return;
    }
    switch (mAction)
    {
    case Resume:
        Paused = false;
        mPause->ShowMain();
        break;
    case Restart:
        RestartFromMenu();
        break;
    case Controls:
        OpenWindow(mPause->mControls, "ControlMainPause");
        mPause->mOptionsHidden = 1;
        break;
    case Options:
        OpenWindow(mPause->mOptions, "p_Fullscreen");
        mPause->mOptionsHidden = 0;
        break;
    case Menu:
    {
        Paused = false;
        if (mManager)
            mManager->ClearCurrent();
        const unsigned hub = GetLevelIndex("Tutorial");
        InMenu = true;
        LoadingScreenMode = ProgressBarLoading;
        // When the hub is already the running level it is restarted; otherwise NextLevel asks for
        // the change.
        if (hub == CurrentLevel)
            RestartTheLevel();
        else
            NextLevel = hub;
        break;
    }
    case Main:
        mPause->ShowMain();
        break;
    default:
        break;
    }
}

void ButtonPause::OnEditor()
{
    // A stored action outside the enum is shown as the first entry, yet mAction keeps its value
    // until another entry is picked. Clicking with such a value does nothing.
    int action = mAction >= 0 && mAction < ActionCount ? mAction : 0;
    if (ImGui::Combo("Action", &action, ActionNames, ActionCount) && action != mAction)
    {
        EditorHooks::RecordComponentEdit(*this);
        mAction = action;
    }
}

void ButtonPause::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mAction, componentMap["ButtonPause"]["mAction"]);
}

void ButtonPause::FromJson(const Json::Value& value)
{
    JsonRead(mAction, JsonMember(value, "mAction"));
}
