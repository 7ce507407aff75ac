/*
 * Applies one display choice when its button is released: either the VSync toggle or a window size
 * from a table. The serialized mResolution picks the choice, and it is checked against the table's
 * range and the display before the window is changed.
 */
#include "game/presentation/ResolutionButton.h"

#include "core/Log.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "platform/WindowManager.h"

#include <string>

DORVEL_REGISTER_COMPONENT(ResolutionButton, Component)

namespace
{
    // Indexed by the Choice values, so the order here must match the enum. Sizes below follows the
    // same order but has no row for VSync.
    const char* const ChoiceNames[ResolutionButton::ChoiceCount] = {"960x540", "1280x720", "1600x900", "1920x1080", "VSync"};
    const int Sizes[4][2] = {{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};
}

void ResolutionButton::OnClickedExit()
{
    WindowManager& window = *WindowManager::Instance();
    // Handled first because VSync is 4, one past the last row of Sizes.
    if (mResolution == VSync)
    {
        window.ToggleVSync();
        return;
    }
    // The value comes from saved data or the editor, so anything outside the four sizes is dropped
    // before it indexes the table; 2 gives 1600x900.
    if (mResolution < R960x540 || mResolution > R1920x1080)
        return;
    const int width = Sizes[mResolution][0];
    const int height = Sizes[mResolution][1];
    if (!window.DisplayFits(width, height))
    {
        Log::Line("WARNING: the display cannot take a window of " + std::to_string(width) + "x" + std::to_string(height) +
                  "; the resolution is left as it was");
        return;
    }
    window.SetResolution(width, height);
}

void ResolutionButton::OnEditor()
{
    GamePanel::Combo(*this, "Resolution", mResolution, ChoiceNames, ChoiceCount);
}

void ResolutionButton::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mResolution, componentMap["ResolutionButton"]["mResolution"]);
}

void ResolutionButton::FromJson(const Json::Value& value)
{
    JsonRead(mResolution, JsonMember(value, "mResolution"));
}
