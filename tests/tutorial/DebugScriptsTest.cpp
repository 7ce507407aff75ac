// The test-level probes: the toggler switches its target after more than two seconds and
// prints the new state; the moving platform turns at its limits and keeps its speed through
// a save and a load.
#include "core/EngineGlobals.h"
#include "core/Transform2D.h"
#include "game/GameFixture.h"
#include "game/levels/PlatformMoveDebug.h"
#include "game/levels/checkingActivate.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "tutorial/TutorialBits.h"

#include <gtest/gtest.h>

using namespace TutorialBits;

TEST(DebugScripts, TheTogglerSwitchesItsTargetEveryTwoSecondsAndSaysSo)
{
    LogCapture log;
    LevelHarness harness("");
    harness.mFrameSeconds = 1.0 / 32.0;   // exact in binary, so 64 frames make 2 s
    GameFixture::Level level = GameFixture::ShipLevel();
    Json::Value probe = GameFixture::Object("Probe", {0.0f, 0.0f});
    probe["mComponentMap"]["checkingActivate"] = Json::Value();
    level.objects.push_back(probe);
    level.objects.push_back(GameFixture::Object("checkTarget", {0.0f, 0.0f}));
    Json::Value platform = GameFixture::Object("Platform", {0.0f, 0.0f});
    platform["mComponentMap"]["PlatformMoveDebug"]["mMinX"] = -1.0f;
    platform["mComponentMap"]["PlatformMoveDebug"]["mMaxX"] = 1.0f;
    platform["mComponentMap"]["PlatformMoveDebug"]["mSpeed"] = 10.0f;
    level.objects.push_back(platform);
    GameFixture::Write(harness.Folder(), level);
    ASSERT_TRUE(harness.Start());
    harness.RunFrames(1);
    checkingActivate& toggler = ScriptOn<checkingActivate>("Probe");
    GameObject* target = Manager::FindObject("checkTarget");
    toggler.mToggleTimer = 0.0f;

    // Exactly 2 s is not yet enough; the next frame toggles.
    harness.RunFrames(64);
    EXPECT_TRUE(target->mActive);
    harness.RunFrames(1);
    EXPECT_FALSE(target->mActive);
    EXPECT_EQ(log.Count("mActive: 0"), 1);
    harness.RunFrames(65);
    EXPECT_TRUE(target->mActive);
    EXPECT_EQ(log.Count("mActive: 1"), 1);

    // 10 units a second: the platform reaches its right limit, turns, and comes back.
    PlatformMoveDebug& mover = ScriptOn<PlatformMoveDebug>("Platform");
    EXPECT_GE(ScriptOn<Transform2D>("Platform").mLocalTransform.mPosition.x, -1.0f);
    EXPECT_LE(ScriptOn<Transform2D>("Platform").mLocalTransform.mPosition.x, 1.0f);
    mover.mMovingLeft = false;
    ScriptOn<Transform2D>("Platform").mLocalTransform.mPosition.x = 0.8f;
    harness.RunFrames(1);
    EXPECT_FLOAT_EQ(ScriptOn<Transform2D>("Platform").mLocalTransform.mPosition.x, 1.0f);
    EXPECT_TRUE(mover.mMovingLeft);
    harness.RunFrames(1);
    EXPECT_FLOAT_EQ(ScriptOn<Transform2D>("Platform").mLocalTransform.mPosition.x, 1.0f - 10.0f / 32.0f);
}

TEST(DebugScripts, SavedProbesComeBackWithEveryValue)
{
    PlatformMoveDebug mover;
    mover.mMinX = -3.0f;
    mover.mMaxX = 4.0f;
    mover.mSpeed = 2.5f;
    Json::Value map;
    mover.ToJson(map);
    PlatformMoveDebug loaded;
    loaded.FromJson(map["PlatformMoveDebug"]);
    EXPECT_FLOAT_EQ(loaded.mMinX, -3.0f);
    EXPECT_FLOAT_EQ(loaded.mMaxX, 4.0f);
    EXPECT_FLOAT_EQ(loaded.mSpeed, 2.5f);

    Json::Value probe;
    checkingActivate().ToJson(probe);
    EXPECT_TRUE(probe.isMember("checkingActivate"));
}
