#pragma once
// A hub menu entry that sends the camera to another window (or, for Play, out of the menu
// into the tutorial). While the camera travels the menu has no selection; the window's
// ActivateWindowButton hands it its default button once the camera has arrived.
#include "game/presentation/ButtonScript.h"

class ButtonManager;
class CameraForTutorial;
class ChangeLvl;
class PlayerMovement;

class CameraMenu : public ButtonScript
{
    DORVEL_COMPONENT(CameraMenu)

    enum Window : int { Main = 0, Options, Play, Levels, Credits, Controls, WindowCount };

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;
    void OnRegister() override;
    void OnClickedExit() override;

    // The hub camera's shot for the window.
    static int ShotOf(int window);

    int32_t state = Main;
    CameraForTutorial* mDirector = nullptr;
    PlayerMovement* mPlayer = nullptr;
    ChangeLvl* mChangeLvl = nullptr;
    ButtonManager* mManager = nullptr;
};
