// The option and level entries' own rules, without a level: volume steps stay within
// [0, 1] and repeat while held, the shown percentage forgives the float's last bit, levels
// lock by progress, and a sprite list keeps the names whose objects do not exist yet.
#include "core/EngineGlobals.h"
#include "data/Settings.h"
#include "game/presentation/AudioOptionsButton.h"
#include "game/presentation/BackMoreSpriteButton.h"
#include "game/presentation/LevelButton.h"
#include "game/presentation/ShowVolume.h"

#include <gtest/gtest.h>

namespace
{
    struct SettingsGuard
    {
        Settings saved = *Settings::Instance();
        ~SettingsGuard() { *Settings::Instance() = saved; }
    };
}

TEST(MenuOptions, VolumeStepsStayWithinRangeAndRepeatWhileHeld)
{
    SettingsGuard guard;
    Settings& settings = *Settings::Instance();
    settings.MusicVol = 0.99f;
    AudioOptionsButton up;
    up.state = AudioOptionsButton::VolumeUpMusic;
    up.OnClickedExit();
    EXPECT_FLOAT_EQ(settings.MusicVol, 1.0f);

    // One click, then a second of holding at 60 frames a second: the repeat starts 0.2 s
    // after the click and steps every frame from then on.
    settings.MasterVol = 1.0f;
    AudioOptionsButton down;
    down.state = AudioOptionsButton::VolumeDownMaster;
    down.OnClickedExit();
    DeltaTime = 1.0f / 60.0f;
    for (int frame = 0; frame < 60; ++frame)
        down.OnClickedUpdate();
    EXPECT_NEAR(settings.MasterVol, 1.0f - 0.02f - 48 * 0.005f, 0.0051f);

    settings.SfxVol = 0.01f;
    AudioOptionsButton quieter;
    quieter.state = AudioOptionsButton::VolumeDownSoundEffect;
    quieter.OnClickedExit();
    EXPECT_FLOAT_EQ(settings.SfxVol, 0.0f);
}

TEST(MenuOptions, ShownVolumeIsTheWholePercentage)
{
    const struct { float volume; int shown; } cases[] = {
        {0.355f, 35}, {0.58f, 58}, {1.0f - 21 * 0.02f, 58}, {0.575f, 57}, {1.0f, 100}, {0.0f, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowVolume::Percent(c.volume), c.shown) << c.volume;
}

TEST(MenuOptions, LevelsOpenWithProgress)
{
    SettingsGuard guard;
    const struct { const char* level; int progress; bool locked; const char* marker; } cases[] = {
        {"Lvl01", 0, true, "     XXXX"},  {"Lvl01", 1, false, "     XXXX"},
        {"Lvl01.5", 1, true, "        XXXX"}, {"Lvl01.5", 2, false, "        XXXX"},
        {"Lvl02", 2, true, "XXXX"},       {"Lvl02", 3, false, "XXXX"},
        {"FinalBoss", 3, true, " XXXX"},  {"FinalBoss", 4, false, " XXXX"},
        {"Tutorial", 0, false, ""},       {"Elsewhere", 0, false, ""},
    };
    for (const auto& c : cases)
    {
        Settings::Instance()->progress = static_cast<uint8_t>(c.progress);
        LevelButton button;
        button.mLevel = c.level;
        EXPECT_EQ(button.Locked(), c.locked) << c.level << " at " << c.progress;
        EXPECT_STREQ(LevelButton::LockedMarker(c.level), c.marker);
    }
}

TEST(MenuOptions, SpriteListKeepsNamesWhoseObjectsAreNotThereYet)
{
    Json::Value stored;
    stored["names"].append("NotLoadedYet");
    stored["names"].append("MasterMuteBar");
    BackMoreSpriteButton button;
    button.FromJson(stored);
    Json::Value written;
    button.ToJson(written);
    EXPECT_EQ(written["BackMoreSpriteButton"]["names"], stored["names"]);
}
