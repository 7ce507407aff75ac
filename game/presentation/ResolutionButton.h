#pragma once
// The window-size entries of an options window (960x540 to 1920x1080) and the VSync switch.
// A size larger than the display is refused with a log line, so the window never opens
// beyond the screen; the choice is kept in the settings and written at exit.
#include "game/presentation/ButtonScript.h"

class ResolutionButton : public ButtonScript
{
    DORVEL_COMPONENT(ResolutionButton)

    enum Choice : int { R960x540 = 0, R1280x720, R1600x900, R1920x1080, VSync, ChoiceCount };

    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnClickedExit() override;

    int32_t mResolution = R960x540;
};
