#pragma once
// The hub's way out: "Quit" opens the confirmation window "AreYouSure" with the selection
// on "No"; "No" closes it and goes back to "PlayMain"; "Yes" ends the program after the
// frame.
#include "game/presentation/ButtonScript.h"

class ButtonManager;
class GameObject;

class ExitButton : public ButtonScript
{
    DORVEL_COMPONENT(ExitButton)

    enum Choice : int { No = 0, Yes = 1, Quit = 2, ChoiceCount };

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;
    void OnClickedExit() override;

    int32_t mState = No;
    ButtonManager* mManager = nullptr;
    GameObject* mWindow = nullptr;

private:
    void Select(const char* buttonName);
};
