/*
 * Shows or hides a tick sprite according to whether one chosen setting holds. Update asks
 * SettingHolds, which checks the setting picked by mState in the shared Settings, then lets
 * MenuLookup hide the tick outside the options.
 */
#include "game/presentation/TickButton.h"

#include "core/GameObject.h"
#include "data/JsonHelpers.h"
#include "data/Settings.h"
#include "game/GamePanel.h"
#include "game/presentation/MenuLookup.h"
#include "graphics/SpriteComponent.h"

DORVEL_REGISTER_COMPONENT(TickButton, Script)

namespace
{
    const char* const ShowsNames[TickButton::ShowsCount] = {
        "Fullscreen", "FullscreenWindow", "VSync", "1920x1080", "1600x900", "1280x720", "960x540",
        "English", "Basque", "Spanish"};
    // In the enum's order from R1920x1080 on, since SettingHolds indexes by the difference:
    // R1280x720 is 5, less 3 gives row 2.
    const int Sizes[4][2] = {{1920, 1080}, {1600, 900}, {1280, 720}, {960, 540}};
}

void TickButton::OnAwake()
{
    mSprite = mOwnerObj->GetComponent<SpriteComponent>();
    mPause = MenuLookup::FindPause();
}

bool TickButton::SettingHolds() const
{
    const Settings& settings = *Settings::Instance();
    switch (mState)
    {
    // Both kinds have Fullscreen set; FullscreenWindowed tells them apart, so at most one of the
    // two holds.
    case Fullscreen:
        return settings.Fullscreen && !settings.FullscreenWindowed;
    case FullscreenWindow:
        return settings.Fullscreen && settings.FullscreenWindowed;
    case VSync:
        return settings.VSync;
    case R1920x1080:
    case R1600x900:
    case R1280x720:
    case R960x540:
    {
        const int* size = Sizes[mState - R1920x1080];
        return settings.ResWidth == size[0] && settings.ResHeight == size[1];
    }
    case English:
    case Basque:
    case Spanish:
        // LanguageSelected counts from English as 0, so Spanish is 9 - 7 = 2.
        return settings.LanguageSelected == static_cast<uint32_t>(mState - English);
    default:
        return false;
    }
}

void TickButton::Update()
{
    if (!mSprite)
        return;
    mSprite->mVisible = SettingHolds();
    // Has to follow the line above, which would otherwise make a hidden tick visible again.
    MenuLookup::HideOutsideOptions(*mSprite, mPause);
}

void TickButton::OnEditor()
{
    GamePanel::Combo(*this, "State", mState, ShowsNames, ShowsCount);
}

void TickButton::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mState, componentMap["TickButton"]["mState"]);
}

void TickButton::FromJson(const Json::Value& value)
{
    JsonRead(mState, JsonMember(value, "mState"));
}
