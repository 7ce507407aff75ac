#pragma once
// What a pause-menu button does when its click ends: resume, restart the level, open the
// controls or the options window, go back to the hub, or return to the main window.
#include "game/presentation/ButtonScript.h"

class ButtonManager;
class GameObject;
class Pause;

class ButtonPause : public ButtonScript
{
    DORVEL_COMPONENT(ButtonPause)

    enum Action : int { Resume = 0, Restart = 1, Controls = 2, Options = 3, Menu = 4, Main = 5, ActionCount = 6 };

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnRegister() override;
    void OnClickedExit() override;

    int32_t mAction = Resume;

private:
    void FindManager();
    void Select(const char* buttonName);
    void RestartFromMenu();
    // Shows the window in place of the main one, with the selection on its first button.
    void OpenWindow(GameObject* window, const char* firstButton);

    Pause* mPause = nullptr;
    ButtonManager* mManager = nullptr;
};
