/*
 * Runs one button of the exit confirmation, with mState choosing which of the three roles it
 * plays. The roles share the window "AreYouSure", which OnAwake hides, and move the selection
 * through the hub's button manager. Each click handles one role.
 */
#include "game/presentation/ExitButton.h"

#include "core/EngineGlobals.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/MenuLookup.h"
#include "game/presentation/PauseMenu.h"

DORVEL_REGISTER_COMPONENT(ExitButton, Component)

namespace
{
    // In the order of Choice, because the panel writes the picked row straight into mState.
    const char* const ChoiceNames[ExitButton::ChoiceCount] = {"No", "Yes", "Quit"};
}

void ExitButton::OnAwake()
{
    ButtonScript::OnAwake();
    mManager = MenuLookup::HubManager();
    mWindow = MenuLookup::HubObject("AreYouSure");
    PauseMenu::SetTreeVisualsVisible(mWindow, false);
}

void ExitButton::Update()
{
    // Select needs the manager, so the lookup is repeated each frame until it succeeds.
    if (!mManager)
        mManager = MenuLookup::HubManager();
}

void ExitButton::Select(const char* buttonName)
{
    // When the button or the manager is missing the selection stays where it was, but the caller
    // still shows or hides the window.
    if (Button* button = MenuLookup::HubButton(buttonName); button && mManager)
        mManager->SetCurrent(button);
}

void ExitButton::OnClickedExit()
{
    switch (mState)
    {
    case No:
        Select("PlayMain");
        PauseMenu::SetTreeVisualsVisible(mWindow, false);
        break;
    case Yes:
        Running = false;
        break;
    case Quit:
        Select("ExitNo");
        PauseMenu::SetTreeVisualsVisible(mWindow, true);
        break;
    // A number read from JSON that is no Choice makes the click do nothing.
    default:
        break;
    }
}

void ExitButton::OnEditor()
{
    GamePanel::Combo(*this, "State", mState, ChoiceNames, ChoiceCount);
}

void ExitButton::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mState, componentMap["ExitButton"]["mState"]);
}

void ExitButton::FromJson(const Json::Value& value)
{
    JsonRead(mState, JsonMember(value, "mState"));
}
