// The first level shows the studio's logo alone for two seconds, then the partners' logos,
// and reaches the intro level after about seven seconds.
#include "core/EngineGlobals.h"
#include "data/ResourceManager.h"
#include "graphics/SpriteComponent.h"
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
    EXPECT_EQ(CurrentLevel, GetLevelIndex("KamikazeButWithObjects"));
    for (const std::string& line : log.Lines())
        if (line.find("ERROR") != std::string::npos)
            ADD_FAILURE() << "log line: " << line;
}
