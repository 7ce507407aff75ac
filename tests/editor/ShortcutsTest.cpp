// Keyboard shortcuts through the whole program's input: Ctrl counts only when it was down
// before the key, level keys ask only for levels that exist, and the timed fast-forward
// spreads its distance over its duration.
#include "EditorSession.h"

#include "core/GameHooks.h"
#include "data/ResourceManager.h"
#include "graphics/GraphicSys.h"
#include "level/LogCapture.h"

namespace
{
    float gScrolled = 0.0f;
    int gSteps = 0;
}

TEST(Shortcuts, CtrlChordsAndTheirGuards)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    LogCapture log;

    // Ctrl and S going down in the same frame is no chord.
    session.Harness().KeyDown(SDLK_LCTRL);
    session.Harness().KeyDown(SDLK_s);
    session.Frames(2);
    session.Harness().KeyUp(SDLK_s);
    session.Harness().KeyUp(SDLK_LCTRL);
    session.Frames(1);
    EXPECT_EQ(log.Count("Saving Everything"), 0);
    session.Chord(SDLK_s);
    EXPECT_EQ(log.Count("Saving Everything"), 1);

    const int polygonMode = GraphicSys::PolygonMode;
    for (int i = 0; i < 3; ++i)
        session.Chord(SDLK_x);
    EXPECT_EQ(GraphicSys::PolygonMode, polygonMode);

    // Ctrl+2 asks for the second level and also picks the Scaling tool.
    session.Chord(SDLK_2);
    EXPECT_EQ(CurrentLevel, 1u);
    session.Chord(SDLK_1);
    EXPECT_EQ(CurrentLevel, 0u);
    EXPECT_EQ(DorvelEditor::Instance()->mToolMode, Selecting);

    session.Tap(SDLK_ESCAPE);
    EXPECT_TRUE(::Running);
    session.Harness().KeyDown(SDLK_LSHIFT);
    session.Frames(2);
    session.Tap(SDLK_ESCAPE);
    EXPECT_FALSE(::Running);
}

TEST(Shortcuts, LevelKeysBeyondTheListAreIgnored)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    ResourceManager::Instance()->mLvlObjectsPaths.resize(2);
    ResourceManager::Instance()->mLvlAssetsPaths.resize(2);
    session.Chord(SDLK_3);
    EXPECT_EQ(CurrentLevel, 0u);
    EXPECT_EQ(NextLevel, 0u);
}

TEST(Shortcuts, FastForwardSpreadsThirtyUnitsOverThreeSeconds)
{
    EditorSession session;
    session.Harness().mFrameSeconds = 0.05;
    ASSERT_TRUE(session.Start());
    gScrolled = 0.0f;
    gSteps = 0;
    GameHooks::MoveWorld = [](float step) {
        gScrolled += step;
        ++gSteps;
    };
    session.Chord(SDLK_RIGHT);
    session.Frames(80);
    GameHooks::MoveWorld = [](float) {};
    // At 20 frames a second: 60 steps of a half, the last one possibly over.
    EXPECT_NEAR(gScrolled, 30.0f, 0.5f + 1e-3f);
    EXPECT_NEAR(gSteps, 60, 1);
}
