/*
 * Compares the entry's own kind with the stored setting on a click, then either toggles fullscreen
 * or changes the kind.
 */
#include "game/presentation/FullscreenButton.h"

#include "data/JsonHelpers.h"
#include "data/Settings.h"
#include "game/GamePanel.h"
#include "platform/WindowManager.h"

DORVEL_REGISTER_COMPONENT(FullscreenButton, Component)

namespace
{
    // Indexed by Mode, so the order must match the enum.
    const char* const ModeNames[2] = {"Original", "Windowed"};
}

void FullscreenButton::OnClickedExit()
{
    Settings& settings = *Settings::Instance();
    WindowManager& window = *WindowManager::Instance();
    const bool maximised = mState == Windowed;
    if (settings.FullscreenWindowed == maximised)
    {
        window.ToggleFullscreen();
        return;
    }
    // The setting changes between leaving and entering fullscreen, so the new kind is already in
    // place when setFullscreen runs.
    window.SetWindowed();
    settings.FullscreenWindowed = maximised;
    window.setFullscreen();
}

void FullscreenButton::OnEditor()
{
    GamePanel::Combo(*this, "State", mState, ModeNames, 2);
}

void FullscreenButton::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mState, componentMap["FullscreenButton"]["mState"]);
}

void FullscreenButton::FromJson(const Json::Value& value)
{
    JsonRead(mState, JsonMember(value, "mState"));
}
