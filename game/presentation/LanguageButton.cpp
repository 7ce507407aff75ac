/*
 * Stores the entry's language number in the settings when its button is clicked.
 */
#include "game/presentation/LanguageButton.h"

#include "data/JsonHelpers.h"
#include "data/Settings.h"
#include "game/GamePanel.h"

DORVEL_REGISTER_COMPONENT(LanguageButton, Component)

namespace
{
    // The position in this list is the number saved and stored in the settings.
    const char* const LanguageNames[3] = {"English", "Basque", "Spanish"};
}

void LanguageButton::OnClickedExit()
{
    // The number comes from level data; unchecked, -1 would turn into 4294967295 in the unsigned
    // setting.
    if (mLanguage >= 0 && mLanguage < 3)
        Settings::Instance()->LanguageSelected = static_cast<uint32_t>(mLanguage);
}

void LanguageButton::OnEditor()
{
    GamePanel::Combo(*this, "Language", mLanguage, LanguageNames, 3);
}

void LanguageButton::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mLanguage, componentMap["LanguageButton"]["mLanguage"]);
}

void LanguageButton::FromJson(const Json::Value& value)
{
    JsonRead(mLanguage, JsonMember(value, "mLanguage"));
}
