#pragma once
// The two fullscreen entries of an options window: "Original" (desktop fullscreen) and
// "Windowed" (a window maximised to the display). Choosing the other kind switches to it;
// choosing the kind already set toggles between fullscreen and a window.
#include "game/presentation/ButtonScript.h"

class FullscreenButton : public ButtonScript
{
    DORVEL_COMPONENT(FullscreenButton)

    enum Mode : int { Original = 0, Windowed = 1 };

    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnClickedExit() override;

    int32_t mState = Original;
};
