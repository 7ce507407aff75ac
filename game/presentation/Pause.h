#pragma once
// The pause menu every level carries below its camera. It follows the global Paused
// flag: shown, it pauses the sound and hands the selection to "Resume"; hidden, it lies
// off screen with its buttons unselectable, and comes back to its main window the next
// time. While the game is paused only this tree updates.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"

class Button;
class ButtonManager;
class GameObject;

class Pause : public Script
{
    DORVEL_COMPONENT(Pause)

    Pause();

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;

    // Back to the main window, with the selection on "Resume".
    void ShowMain();

    // 0 while the options window is shown, else 1.
    int32_t mOptionsHidden = 1;
    ButtonManager* mManager = nullptr;
    Button* mResume = nullptr;
    GameObject* mMain = nullptr;
    GameObject* mControls = nullptr;
    GameObject* mOptions = nullptr;
    State mMenuShown;
    State mMenuHidden;
    StateMachine mMachine;

private:
    void FindParts();
    void EnterHidden();
    void EnterShown();
    void ExitShown();
};
