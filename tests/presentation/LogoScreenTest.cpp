// The first level shows the studio's logo alone for two seconds, then the partners' logos,
// and reaches the intro level after about seven seconds. The intro tells its story and
// hands over to the hub at its end, or sooner when the player presses accept twice: the
// first press only shows the skip prompt.
#include "core/EngineGlobals.h"
#include "data/ResourceManager.h"
#include "game/presentation/Intro.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TextComponent.h"
#include "level/LogCapture.h"
#include "presentation/PresentationLevel.h"

#include <gtest/gtest.h>

namespace
{
    bool Shows(const char* name)
    {
        const SpriteComponent* sprite = PresentationLevel::Find<SpriteComponent>(name);
        return sprite && sprite->mVisible && sprite->mColor.a > 0.0f;
    }

    void Press(LevelHarness& harness, SDL_Keycode key)
    {
        harness.KeyDown(key);
        harness.RunFrames(1);
        harness.KeyUp(key);
        harness.RunFrames(1);
    }

    void ExpectNoErrors(const LogCapture& log)
    {
        for (const std::string& line : log.Lines())
            if (line.find("ERROR") != std::string::npos)
                ADD_FAILURE() << "log line: " << line;
    }
}

TEST(LogoScreen, TheLogosFollowEachOtherAndLeadToTheIntro)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    ASSERT_TRUE(PresentationLevel::Start(harness, "Logos.json"));
    const unsigned logos = CurrentLevel;
    harness.RunFrames(100);
    EXPECT_TRUE(Shows("HV logo"));
    EXPECT_FALSE(Shows("Quillbramble logo"));
    EXPECT_FALSE(Shows("FMOD logo"));
    harness.RunFrames(140);   // past the studio's fade and the partners' fade-in
    EXPECT_FALSE(Shows("HV logo"));
    EXPECT_TRUE(Shows("Quillbramble logo"));
    EXPECT_TRUE(Shows("FMOD logo"));
    PresentationLevel::Shot(harness, "Logos-partners");
    harness.RunFrames(150);
    EXPECT_EQ(CurrentLevel, logos);
    harness.RunFrames(60);
    ASSERT_EQ(CurrentLevel, GetLevelIndex("KamikazeButWithObjects"));

    // The intro: its first picture, no prompt until something is pressed.
    harness.RunFrames(120);
    EXPECT_TRUE(Shows("Picture1"));
    EXPECT_FALSE(Shows("textBG"));
    PresentationLevel::Shot(harness, "Intro-first-picture");
    Press(harness, SDLK_SPACE);
    EXPECT_EQ(CurrentLevel, GetLevelIndex("KamikazeButWithObjects"));
    EXPECT_TRUE(Shows("textBG"));
    EXPECT_TRUE(PresentationLevel::Find<TextComponent>("KeyboardText")->mVisible);
    PresentationLevel::Shot(harness, "Intro-skip-prompt");
    Press(harness, SDLK_SPACE);
    EXPECT_EQ(CurrentLevel, GetLevelIndex("Tutorial"));
    EXPECT_TRUE(InMenu);   // the hub opens on its main menu
    ExpectNoErrors(log);
}

TEST(LogoScreen, TheIntroEndsOnItsOwnAndAPromptLeftAloneGoesAway)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    ASSERT_TRUE(PresentationLevel::Start(harness, "KamikazeButWithObjects.json"));
    harness.RunFrames(2);
    Intro* intro = PresentationLevel::Find<Intro>("Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(InMenu);

    // A prompt nobody answers hides after its three seconds; accept then only shows it again.
    Press(harness, SDLK_e);
    EXPECT_TRUE(Shows("textBG"));
    harness.RunFrames(185);
    EXPECT_FALSE(Shows("textBG"));
    Press(harness, SDLK_e);
    EXPECT_EQ(CurrentLevel, GetLevelIndex("KamikazeButWithObjects"));

    // Late in the story the live scene shows, and at its length the hub loads.
    intro->mElapsed = 70.0f;
    harness.RunFrames(1);
    EXPECT_FALSE(Shows("Picture4"));
    EXPECT_TRUE(PresentationLevel::Find<TextComponent>("Caption9")->mVisible);
    PresentationLevel::Shot(harness, "Intro-live-scene");
    intro->mElapsed = Intro::Length - 0.05f;
    harness.RunFrames(2);
    EXPECT_EQ(CurrentLevel, GetLevelIndex("KamikazeButWithObjects"));
    harness.RunFrames(2);
    EXPECT_EQ(CurrentLevel, GetLevelIndex("Tutorial"));
    ExpectNoErrors(log);
}
