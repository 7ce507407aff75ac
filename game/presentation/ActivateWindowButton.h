#pragma once
// Watches the hub camera and, once it has arrived at this script's window, gives the menu
// the window's default button, so the selection comes back only when the window is in view.
// The credits window also starts the credits roll while it is in view and stops it away.
#include "core/Script.h"

class Button;
class ButtonManager;
class GameObject;
class Transform2D;

class ActivateWindowButton : public Script
{
    DORVEL_COMPONENT(ActivateWindowButton)

    enum Window : int { Main = 0, Options, Levels, Credits, Controls, WindowCount };
    // Camera and window centres closer than this on both axes count as arrived.
    static constexpr float Arrived = 0.1f;

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    int32_t mState = Main;
    bool mArrived = false;
    Button* mDefaults[WindowCount] = {};
    Transform2D* mWindows[WindowCount] = {};
    Transform2D* mCamera = nullptr;
    ButtonManager* mManager = nullptr;
};
