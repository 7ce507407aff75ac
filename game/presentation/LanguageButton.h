#pragma once
// A language entry of the options window: its click makes every text of the game show in
// that language at once (texts read the setting each time they draw); the choice is kept in
// the settings and written at exit.
#include "game/presentation/ButtonScript.h"

class LanguageButton : public ButtonScript
{
    DORVEL_COMPONENT(LanguageButton)

    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnClickedExit() override;

    // 0 English, 1 Basque, 2 Spanish.
    int32_t mLanguage = 0;
};
