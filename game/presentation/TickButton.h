#pragma once
// A tick beside an options entry, shown while the setting it stands for holds: a fullscreen
// kind, VSync, a window size or the language. It follows the settings every frame, so a
// change made anywhere (the pause menu's copy, the editor) shows at once.
#include "core/Script.h"

class Pause;
class SpriteComponent;

class TickButton : public Script
{
    DORVEL_COMPONENT(TickButton)

    enum Shows : int
    {
        Fullscreen = 0, FullscreenWindow, VSync, R1920x1080, R1600x900, R1280x720, R960x540,
        English, Basque, Spanish,
        ShowsCount
    };

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Whether the setting this tick stands for holds now.
    bool SettingHolds() const;

    int32_t mState = Fullscreen;
    SpriteComponent* mSprite = nullptr;
    Pause* mPause = nullptr;
};
