// The level state's own rules, driven through the real loop with scripted keys: the pause
// menu and what runs while paused, the key prompts, the editor shortcuts, key j, and the
// two modes.
#include "core/DefaultLevel.h"
#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/ResourceManager.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "level/TestProbe.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace
{
    // Level 3 of the fixture: a probe, the prompts "A" (hidden) and "E" (shown), and the
    // archetype "Pause" whose root and child each carry a probe.
    constexpr const char* GammaFirst = R"({"Levels": [
        {"Assets": "Assets/Levels/AlphaAssets.json", "Objects": "Assets/Levels/Alpha.json"},
        {"Assets": "Assets/Levels/BetaAssets.json", "Objects": "Assets/Levels/Beta.json"},
        {"Assets": "Assets/Levels/LogosAssets.json", "Objects": "Assets/Levels/Logos.json"},
        {"Assets": "Assets/Levels/GammaAssets.json", "Objects": "Assets/Levels/Gamma.json"}],
        "FirstLevel": 3})";

    class LevelStateTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            TestProbe::Reset();
            mHarness.Folder().Write("Assets/Levels/Levels.json", GammaFirst);
        }
        void Press(SDL_Keycode key)
        {
            mHarness.KeyDown(key);
            mHarness.RunFrames(1);
            mHarness.KeyUp(key);
        }
        LogCapture mLog;
        LevelHarness mHarness{"basic"};
    };

    int Updates(const std::string& name)
    {
        return TestProbe::sUpdatesByName[name];
    }

    int sShortcutCalls = 0;
    void CountShortcut()
    {
        ++sShortcutCalls;
    }
}

TEST_F(LevelStateTest, ThePauseMenuHangsUnderTheCameraAndRunsAloneWhilePaused)
{
    ASSERT_TRUE(mHarness.Start());
    ASSERT_NE(PauseObject, nullptr);
    EXPECT_EQ(PauseObject->mName, "Pause");
    EXPECT_EQ(PauseObject->mParent, Manager::FindObject("Camera"));
    EXPECT_TRUE(PauseObject->mLocked);
    EXPECT_TRUE(PauseObject->mTag.HasTag("DontSerialize"));   // never saved into the level
    EXPECT_FLOAT_EQ(PauseObject->GetComponent<Transform2D>()->mLocalTransform.mPosition.y, 100.0f);

    mHarness.RunFrames(2);
    EXPECT_EQ(Updates("Probe"), 2);
    EXPECT_EQ(Updates("PauseChild"), 2);

    Press(SDLK_ESCAPE);
    EXPECT_TRUE(Paused);
    mHarness.RunFrames(3);
    EXPECT_EQ(Updates("Probe"), 2);
    EXPECT_EQ(Updates("Pause"), 6);
    EXPECT_EQ(Updates("PauseChild"), 6);
    EXPECT_NEAR(PauseObject->GetComponent<Transform2D>()->mWorldTransform.mScale.x, 0.08f, 1e-5);

    Press(SDLK_p);
    EXPECT_FALSE(Paused);
    mHarness.RunFrames(1);
    EXPECT_EQ(Updates("Probe"), 4);

    // A restart makes the pause menu again, once.
    TestProbe::sRequestRestart = true;
    mHarness.RunFrames(2);
    ASSERT_NE(PauseObject, nullptr);
    EXPECT_EQ(Manager::FindObject("Camera")->mChildList.size(), 1u);
}

// "A" hidden and "E" shown: a prompt shows. A level without "A" shows none, whatever the
// last level showed.
TEST_F(LevelStateTest, KeyPromptsFollowTheSpritesAndEndWithTheLevel)
{
    ASSERT_TRUE(mHarness.Start());
    mHarness.RunFrames(1);
    EXPECT_TRUE(PromptVisible);
    GoToLevel("Beta");
    mHarness.RunFrames(2);
    ASSERT_EQ(CurrentLevel, 1u);
    EXPECT_FALSE(PromptVisible);
}

TEST_F(LevelStateTest, EditorShortcutsNeedCtrlHeldFromAnEarlierFrame)
{
    mHarness.mSettings["NoEditor"] = false;
    ASSERT_TRUE(mHarness.Start());
    ASSERT_TRUE(EditorMode);
    void (*const play)() = EditorHooks::Play;
    EditorHooks::Play = CountShortcut;
    sShortcutCalls = 0;

    mHarness.KeyDown(SDLK_LCTRL);
    mHarness.KeyDown(SDLK_F5);   // in the same frame as Ctrl itself: nothing
    mHarness.RunFrames(1);
    EXPECT_EQ(sShortcutCalls, 0);
    mHarness.KeyUp(SDLK_F5);
    mHarness.RunFrames(1);
    Press(SDLK_F5);              // Ctrl held since earlier frames
    EXPECT_EQ(sShortcutCalls, 1);
    mHarness.KeyUp(SDLK_LCTRL);
    EditorHooks::Play = play;

    const bool mode = ManipulatorMode;
    Press(SDLK_j);
    EXPECT_NE(ManipulatorMode, mode);
}

// In edit mode the world stands still: nothing updates, the clocks stay, the cursor shows.
TEST_F(LevelStateTest, EditModeShowsTheLevelStandingStill)
{
    mHarness.mSettings["NoEditor"] = false;
    ASSERT_TRUE(mHarness.Start());
    mHarness.RunFrames(3);
    EXPECT_EQ(TestProbe::sUpdates, 0);
    EXPECT_EQ(LevelTime, 0.0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(Paused);
}

namespace
{
    int sGuiFramesBegun = 0;
    int sGuiFramesDrawn = 0;
    void CountGuiFrameBegun()
    {
        ++sGuiFramesBegun;
    }
    void CountGuiFrameDrawn()
    {
        ++sGuiFramesDrawn;
    }
}

// Render draws the GUI in edit mode and in play with Debug on; every frame it draws must
// have been begun by Update, also in a level whose object file is missing.
TEST(LevelGuiFrames, EveryGuiFrameDrawnWasBegun)
{
    LogCapture log;
    void (*const begin)() = EditorHooks::BeginGuiFrame;
    void (*const draw)() = EditorHooks::DrawGui;
    for (bool editMode : {true, false})
    {
        SCOPED_TRACE(editMode ? "edit mode" : "debug play");
        LevelHarness harness("basic");
        harness.mSettings["NoEditor"] = !editMode;
        harness.mSettings["Debug"] = true;
        std::filesystem::remove(harness.Folder().Path() / "Assets/Levels/Alpha.json");
        ASSERT_TRUE(harness.Start());
        ASSERT_EQ(World, nullptr);
        EditorHooks::BeginGuiFrame = CountGuiFrameBegun;
        EditorHooks::DrawGui = CountGuiFrameDrawn;
        sGuiFramesBegun = sGuiFramesDrawn = 0;
        harness.RunFrames(3);
        EditorHooks::BeginGuiFrame = begin;
        EditorHooks::DrawGui = draw;
        EXPECT_EQ(sGuiFramesDrawn, 3);
        EXPECT_EQ(sGuiFramesBegun, 3);
    }
}
