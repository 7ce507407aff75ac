// The pause menu on a shipped level, driven by keys: pausing stops the world and shows the
// menu on "Resume"; the selection follows the neighbours, wraps from the top entry to the
// bottom one and refuses a side without a neighbour with a short cooldown; resume and
// restart do what they say.
#include "core/EngineGlobals.h"
#include "core/Transform2D.h"
#include "game/presentation/Button.h"
#include "game/presentation/ButtonManager.h"
#include "game/presentation/Pause.h"
#include "data/Settings.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "level/LogCapture.h"
#include "presentation/PresentationLevel.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

namespace
{
    // A tap lasts four frames, one with the key down and three after it is let go. The cooldown
    // check below counts on that length.
    void Press(LevelHarness& harness, SDL_Keycode key)
    {
        harness.KeyDown(key);
        harness.RunFrames(1);
        harness.KeyUp(key);
        harness.RunFrames(3);   // a click acts when accept is let go
    }

    // Gives an empty string when there is no manager or nothing is selected, so a comparison with
    // a button's name then fails as an ordinary expectation instead of reading through a null
    // pointer.
    std::string CurrentName()
    {
        const ButtonManager* manager = PresentationLevel::Find<ButtonManager>("ButtonManager");
        return manager && manager->mCurrent.mButton ? manager->mCurrent.mName : "";
    }

    // A name that finds no sprite counts as hidden. Only an EXPECT_TRUE proves that the sprite
    // exists, so the hidden checks lean on the shown ones made for the same name.
    bool Shows(const char* name)
    {
        const SpriteComponent* sprite = PresentationLevel::Find<SpriteComponent>(name);
        return sprite && sprite->mVisible;
    }

    float PlayerX()
    {
        return PresentationLevel::Object("Player")->GetComponent<Transform2D>()->mWorldTransform.mPosition.x;
    }
}

TEST(PauseMenu, PausingStopsTheWorldAndTheMenuFollowsItsNeighbours)
{
    // Built before the harness, so it is there to catch the lines of the level's start, and is
    // destroyed after it.
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    ASSERT_TRUE(PresentationLevel::Start(harness, "Lvl01.json"));
    harness.RunFrames(130);
    EXPECT_FALSE(Shows("MainPause"));

    Press(harness, SDLK_ESCAPE);
    ASSERT_TRUE(Paused);
    EXPECT_TRUE(Shows("MainPause"));
    EXPECT_FALSE(Shows("OptionsPause"));
    EXPECT_EQ(CurrentName(), "ResumePauseButton");
    // Read while paused; the check after resuming needs a later time than this.
    const double time = LevelTime;
    harness.KeyDown(SDLK_d);   // Dezira would walk, were the world running
    harness.RunFrames(20);
    harness.KeyUp(SDLK_d);
    const float standing = PlayerX();
    harness.RunFrames(20);
    EXPECT_EQ(PlayerX(), standing);
    PresentationLevel::Shot(harness, "Lvl01-pause");

    // Each row starts where the one before it ended: down to Restart, up to Resume, up past the
    // top to Menu, down past the bottom to Resume. The checks that follow need the walk to end on
    // Resume.
    const struct { SDL_Keycode key; const char* reached; } moves[] = {
        {SDLK_s, "RestartPauseButton"}, {SDLK_w, "ResumePauseButton"},
        {SDLK_w, "MenuPauseButton"},    {SDLK_DOWN, "ResumePauseButton"},
    };
    for (const auto& move : moves)
    {
        Press(harness, move.key);
        EXPECT_EQ(CurrentName(), move.reached);
    }
    Button* resume = PresentationLevel::Find<Button>("ResumePauseButton");
    EXPECT_EQ(resume->mMachine.mCurrent, &resume->mHoveredState);
    Press(harness, SDLK_d);   // nothing to the right: refused
    EXPECT_EQ(CurrentName(), "ResumePauseButton");
    // The cooldown has to outlast the frames of the press itself and be over within ten more.
    EXPECT_EQ(resume->mMachine.mCurrent, &resume->mCooldown);
    harness.RunFrames(10);
    EXPECT_EQ(resume->mMachine.mCurrent, &resume->mHoveredState);

    // Options, then back out with the pause key: the next pause opens on the main window.
    Press(harness, SDLK_s);
    Press(harness, SDLK_s);
    Press(harness, SDLK_s);
    EXPECT_EQ(CurrentName(), "OptionsMainPause");
    Press(harness, SDLK_e);
    EXPECT_TRUE(Shows("OptionsPause"));
    EXPECT_FALSE(Shows("MainPause"));
    EXPECT_EQ(CurrentName(), "p_Fullscreen");
    Press(harness, SDLK_ESCAPE);
    EXPECT_FALSE(Paused);
    Press(harness, SDLK_ESCAPE);
    EXPECT_TRUE(Shows("MainPause"));
    EXPECT_FALSE(Shows("OptionsPause"));
    EXPECT_EQ(CurrentName(), "ResumePauseButton");

    // Resume: the world runs again.
    Press(harness, SDLK_e);
    EXPECT_FALSE(Paused);
    EXPECT_FALSE(Shows("MainPause"));
    harness.RunFrames(10);
    EXPECT_GT(LevelTime, time);

    // Restart: the level starts over.
    Press(harness, SDLK_ESCAPE);
    Press(harness, SDLK_s);
    EXPECT_EQ(CurrentName(), "RestartPauseButton");
    Press(harness, SDLK_e);
    harness.RunFrames(5);
    EXPECT_FALSE(Paused);
    // The level had run more than 130 frames by now, over two seconds at 60 a second, so a time
    // under one second means its clock began again.
    EXPECT_LT(LevelTime, 1.0);
    EXPECT_FALSE(Shows("MainPause"));
    for (const std::string& line : log.Lines())
        if (line.find("ERROR") != std::string::npos)
            ADD_FAILURE() << "log line: " << line;
}

TEST(PauseMenu, OptionsChangeTheMixerAndTheirIndicatorsShowOnlyInTheOptionsWindow)
{
    LevelHarness harness(LevelHarness::RepositoryData);
    // Has to be set before Start, which lays these values over the shipped settings. The later
    // checks count from here: sound on and music at full volume.
    harness.mSettings["MasterMuted"] = false;
    harness.mSettings["MusicVol"] = 1.0;
    ASSERT_TRUE(PresentationLevel::Start(harness, "Lvl01.json"));
    harness.RunFrames(60);
    Press(harness, SDLK_ESCAPE);
    EXPECT_FALSE(Shows("p_MasterMute2"));
    for (int i = 0; i < 3; ++i)
        Press(harness, SDLK_s);
    Press(harness, SDLK_e);
    ASSERT_EQ(CurrentName(), "p_Fullscreen");
    EXPECT_TRUE(Shows("p_MasterMute2"));
    EXPECT_FALSE(Shows("p_MasterMuteBar"));

    Press(harness, SDLK_s);
    ASSERT_EQ(CurrentName(), "p_MasterMute");
    Press(harness, SDLK_e);
    EXPECT_TRUE(Settings::Instance()->MasterMuted);
    harness.RunFrames(2);
    EXPECT_TRUE(Shows("p_MasterMuteBar"));
    EXPECT_FALSE(Shows("p_MasterMute2"));

    Press(harness, SDLK_s);
    Press(harness, SDLK_d);
    ASSERT_EQ(CurrentName(), "p_MusicVolumeDown");
    Press(harness, SDLK_e);
    harness.RunFrames(2);
    // One click takes 0.02 off 1.0. The tolerance is tighter than the 0.005 of a step made by
    // holding, so a click that also repeated would fail here.
    EXPECT_NEAR(Settings::Instance()->MusicVol, 0.98f, 1e-4f);
    EXPECT_EQ(PresentationLevel::Find<TextComponent>("p_MusicVolumeShow")->mTexts[0], "98");
    PresentationLevel::Shot(harness, "Lvl01-pause-options");

    Press(harness, SDLK_ESCAPE);
    harness.RunFrames(2);
    EXPECT_FALSE(Paused);
    // Sound is still muted at this point, so the bar goes away because the window closed and not
    // because the setting changed.
    EXPECT_FALSE(Shows("p_MasterMuteBar"));
}
