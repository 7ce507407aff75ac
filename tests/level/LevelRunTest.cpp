// The whole program on fixture levels: load and draw, updates, restart, level switch, the
// files written at exit, and bad input that must cost one log line and never the run.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Main.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonFile.h"
#include "data/ResourceManager.h"
#include "graphics/GraphicSys.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineSource.h"
#include "graphics/TextComponent.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "level/TestProbe.h"
#include "platform/NewAudioManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
    float ProbeX()
    {
        GameObject* probe = Manager::FindObject("Probe");
        Transform2D* transform = probe ? probe->GetComponent<Transform2D>() : nullptr;
        return transform ? transform->mLocalTransform.mPosition.x : -1000.0f;
    }

    bool HasTexture(const std::string& key)
    {
        return GraphicSys::mTextures.count(key) != 0;
    }

    class LevelRunTest : public ::testing::Test
    {
    protected:
        void SetUp() override { TestProbe::Reset(); }
        LogCapture mLog;
    };
}

TEST_F(LevelRunTest, ALevelLoadsDrawsAndUpdates)
{
    LevelHarness harness("basic");
    ASSERT_TRUE(harness.Start());
    EXPECT_EQ(CurrentLevel, 0u);
    EXPECT_FALSE(EditorMode);   // NoEditor
    EXPECT_TRUE(HasTexture("Assets\\Sprites\\Test\\Checker.png"));
    EXPECT_TRUE(GraphicSys::mSprites.count("Cell3"));
    EXPECT_TRUE(GraphicSys::mSprites.count("AtlasBlue"));
    EXPECT_TRUE(GetSounds().count("Beep"));
    EXPECT_NE(GraphicSys::FindRenderLayer("Front"), nullptr);

    harness.RunFrames(5);
    EXPECT_EQ(TestProbe::sUpdates, 5);
    EXPECT_FLOAT_EQ(ProbeX(), 5.5f);
    EXPECT_NEAR(LevelTime, 5.0 / 60.0, 1e-6);
    EXPECT_NEAR(DeltaTime, 1.0f / 60.0f, 1e-6);

    // Text and particles run with the level.
    const TextComponent* title = Manager::FindObject("Title")->GetComponent<TextComponent>();
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->mFont, nullptr);
    EXPECT_GT(Manager::FindObject("Sparks")->GetComponent<ParticleSystem>()->LiveCount(), 0u);

    // The backdrop fills the window with red.
    EXPECT_EQ(harness.PixelAt(320, 180), 0xff0000u);
    EXPECT_TRUE(harness.SaveScreenshot((harness.Folder().Path() / "alpha.png").string()));
    harness.Stop();
    EXPECT_EQ(TestProbe::sAlive, 0);
}

// The probe starts inside a large trigger of its own collision group.
TEST_F(LevelRunTest, CollisionsReachScriptsAndSkeletonsLoad)
{
    LevelHarness harness("basic");
    ASSERT_TRUE(harness.Start());
    EXPECT_TRUE(GraphicSys::mSpineSources.count("tiny"));
    EXPECT_EQ(ResourceManager::Instance()->mCurrentAssets[static_cast<int>(AssetCategory::Spine)].at("Assets\\SpineAtlas\\tiny.atlas"),
              "Assets/SpineAtlas/tiny.json");
    harness.RunFrames(3);
    EXPECT_EQ(TestProbe::sCollisionsStarted, 1);
    EXPECT_EQ(mLog.Count("tiny"), 0);
}

TEST_F(LevelRunTest, ARestartBringsTheLevelBackToItsFirstState)
{
    LevelHarness harness("basic");
    ASSERT_TRUE(harness.Start());
    harness.RunFrames(4);
    ASSERT_FLOAT_EQ(ProbeX(), 4.5f);
    const size_t textures = GraphicSys::mTextures.size();

    TestProbe::sRequestRestart = true;   // asked for inside a pass, as scripts do
    harness.RunFrames(1);   // the pass frees the level at its end
    EXPECT_EQ(World, nullptr);
    harness.RunFrames(1);   // the next pass builds it again, then updates once
    EXPECT_FALSE(RestartLevel);
    EXPECT_FLOAT_EQ(ProbeX(), 1.5f);   // the stored 0.5, then one update
    EXPECT_EQ(TestProbe::sAlive, 1);
    EXPECT_NEAR(LevelTime, 1.0 / 60.0, 1e-6);
    EXPECT_EQ(GraphicSys::mTextures.size(), textures);   // nothing loaded again
    EXPECT_EQ(mLog.Count("World is nullptr"), 0);
}

TEST_F(LevelRunTest, ALevelSwitchUnloadsWhatTheNextLevelDoesNotList)
{
    LevelHarness harness("basic");
    ASSERT_TRUE(harness.Start());
    harness.RunFrames(2);
    ASSERT_TRUE(HasTexture("Assets\\Sprites\\Test\\Checker.png"));

    GoToLevel("Beta");
    harness.RunFrames(1);
    EXPECT_EQ(CurrentLevel, 1u);
    EXPECT_EQ(mLog.Count("changing lvl from Assets\\Levels\\Alpha.json to Assets\\Levels\\Beta.json"), 1);
    EXPECT_EQ(LevelTime, 0.0);
    EXPECT_FALSE(HasTexture("Assets\\Sprites\\Test\\Checker.png"));
    EXPECT_FALSE(GraphicSys::mSprites.count("Cell0"));
    EXPECT_FALSE(GetSounds().count("Beep"));
    // Listed by both levels (once with '/' and once with '\\'): kept, not reloaded.
    EXPECT_TRUE(HasTexture("Assets\\Sprites\\WhiteRect.png"));
    const auto& current = ResourceManager::Instance()->mCurrentAssets[static_cast<int>(AssetCategory::Textures)];
    EXPECT_EQ(current.size(), 1u);
    EXPECT_EQ(Manager::FindObject("Probe"), nullptr);
    EXPECT_EQ(TestProbe::sAlive, 0);

    harness.RunFrames(2);
    EXPECT_EQ(harness.PixelAt(320, 180), 0x00ff00u);
}

TEST_F(LevelRunTest, ShutdownWritesTheSettingsAndTheLevelList)
{
    LevelHarness harness("basic");
    harness.mSettings["MasterVol"] = 0.25;
    ASSERT_TRUE(harness.Start());
    harness.RunFrames(2);
    harness.CloseWindow();
    harness.RunFrames(1);
    EXPECT_FALSE(::Running);
    harness.Stop();

    Json::Value levels;
    ASSERT_TRUE(JsonFile::Parse(harness.Folder().Read("Assets/Levels/Levels.json"), levels));
    EXPECT_EQ(levels["FirstLevel"].asInt(), 2);   // the level "Logos"
    ASSERT_EQ(levels["Levels"].size(), 4u);
    EXPECT_EQ(levels["Levels"][1]["Objects"].asString(), "Assets\\Levels\\Beta.json");

    Json::Value settings;
    ASSERT_TRUE(JsonFile::Parse(harness.Folder().Read("Assets/Settings/Settings.json"), settings));
    EXPECT_DOUBLE_EQ(settings["Settings"]["MasterVol"].asDouble(), 0.25);
    EXPECT_TRUE(settings["Settings"]["NoEditor"].asBool());
}

// Numbers beyond the int range included: the JSON library refuses to convert those.
TEST_F(LevelRunTest, AFirstLevelOutOfRangeEndsTheProgram)
{
    for (const char* first : {"1", "-1", "3000000000", "-3000000000"})
    {
        SCOPED_TRACE(first);
        LevelHarness harness("basic");
        harness.Folder().Write("Assets/Levels/Levels.json",
                               std::string(R"({"Levels": [{"Assets": "Assets/Levels/LogosAssets.json", "Objects": "Assets/Levels/Logos.json"}],
                                   "FirstLevel": )") + first + "}");
        EXPECT_FALSE(harness.Start());
        EXPECT_EQ(mLog.Count("ERROR: in file Main in function main: currentLvlIdx is out of range"), 1);
        mLog.Clear();
    }
}

// The level the repository starts with shows its scene, and a broken asset in it costs
// one log line while the rest still shows.
TEST_F(LevelRunTest, TheStarterLevelShows)
{
    for (bool broken : {false, true})
    {
        SCOPED_TRACE(broken ? "broken boat" : "whole");
        LevelHarness harness(LevelHarness::RepositoryData);
        // The level list starts with the logos; the starter scene is a level of its own.
        Json::Value list;
        ASSERT_TRUE(JsonFile::Load("Assets/Levels/Levels.json", list, "LevelRunTest", "Start"));
        for (Json::ArrayIndex i = 0; i < list["Levels"].size(); ++i)
            if (list["Levels"][i]["Objects"].asString().find("Harbour.json") != std::string::npos)
                list["FirstLevel"] = i;
        ASSERT_TRUE(JsonFile::Save("Assets/Levels/Levels.json", list, "LevelRunTest", "Start"));
        if (broken)
            harness.Folder().Write("Assets/Sprites/Harbour/Steamer.png", "not a png");
        ASSERT_TRUE(harness.Start());
        harness.RunFrames(3);
        EXPECT_TRUE(::Running);
        ASSERT_NE(Manager::FindObject("Boat"), nullptr);
        const uint32_t sky = harness.PixelAt(320, 20);
        EXPECT_GT(sky & 0xff, (sky >> 16) & 0xff);   // blue above
        if (const char* shots = std::getenv("DORVEL_SCREENSHOTS"))
            harness.SaveScreenshot(std::string(shots) + (broken ? "/starter-broken.png" : "/starter.png"));
        EXPECT_EQ(mLog.Count("Steamer"), broken ? 1 : 0);
        mLog.Clear();
    }
}
