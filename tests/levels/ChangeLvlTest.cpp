// The level-change trigger on a two-level fixture: Dezira or a part of the ship sets it off
// once; it moves on to the named level and raises the progress; a name the list lacks logs
// and the level goes on; the hub's kind only sends the camera to its first shot.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Settings.h"
#include "game/GameEvents.h"
#include "game/GameFixture.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "levels/EventRecorder.h"
#include "levels/OneWayTable.h"
#include "platform/InputActions.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    // A ghost trigger far from everything; the test moves it onto what should touch it.
    Json::Value Exit(const std::string& level, bool changesLevel)
    {
        Json::Value exit = GameFixture::Object("Exit", {100.0f, 0.0f}, {2.0f, 2.0f});
        exit["mComponentMap"]["BoxCollider"] = GameFixture::Box("enemy", true);
        exit["mComponentMap"]["ChangeLvl"]["mLevel"] = level;
        exit["mComponentMap"]["ChangeLvl"]["mActive"] = changesLevel;
        return exit;
    }

    class ChangeLvlTrigger : public ::testing::Test
    {
    protected:
        void Start(const std::string& level, bool changesLevel)
        {
            GameFixture::Level sea = GameFixture::ShipLevel();
            sea.objects.push_back(Exit(level, changesLevel));
            // A part of the ship, and a part of that part, both in a group the trigger meets.
            Json::Value part = GameFixture::Object("Hull", {0.0f, -20.0f});
            part["mComponentMap"]["BoxCollider"] = GameFixture::Box("station", true);
            Json::Value inner = GameFixture::Object("Plank", {0.0f, -40.0f});
            inner["mComponentMap"]["BoxCollider"] = GameFixture::Box("station", true);
            GameFixture::AddChild(part, inner);
            GameFixture::AddChild(sea.Find("Ship"), part);
            GameFixture::Write(mHarness.Folder(), sea);
            MakeCollisionTableOneWay(mHarness.Folder());
            // A second level, "Next", made of a camera alone.
            Json::Value list;
            Json::Reader().parse(mHarness.Folder().Read("Assets/Levels/Levels.json"), list);
            list["Levels"][1]["Assets"] = "Assets/Levels/SeaAssets.json";
            list["Levels"][1]["Objects"] = "Assets/Levels/Next.json";
            mHarness.Folder().Write("Assets/Levels/Levels.json", list.toStyledString());
            Json::Value next;
            next["mName"] = "World";
            next["mChildList"].append(GameFixture::ShipLevel().Find("Camera"));
            mHarness.Folder().Write("Assets/Levels/Next.json", next.toStyledString());
            mHarness.mSettings["progress"] = 0;
            ASSERT_TRUE(mHarness.Start());
            mHarness.RunFrames(2);
        }

        // Puts the trigger where the named object is.
        void MoveExitTo(const std::string& name)
        {
            const glm::vec3 at = Manager::FindObject(name)->GetComponent<Transform2D>()->mWorldTransform.mPosition;
            Manager::FindObject("Exit")->GetComponent<Transform2D>()->SetWorldPos(at);
        }

        LogCapture mLog;
        EventRecorder mRecorder;
        LevelHarness mHarness{""};
    };
}

TEST_F(ChangeLvlTrigger, DeziraMovesTheGameOnToTheNamedLevelAndRaisesTheProgress)
{
    Start("Next", true);
    MoveExitTo("Player");
    mHarness.RunFrames(3);
    EXPECT_EQ(CurrentLevel, 1u);
    EXPECT_EQ(LoadingScreenMode, 1);
    // Leaving the list's first level unlocks up to the fourth stage.
    EXPECT_EQ(Settings::Instance()->progress, 4);
    EXPECT_EQ(mLog.Count("ChangeLvl"), 0);
}

TEST_F(ChangeLvlTrigger, ALevelMissingFromTheListLogsOnceAndTheLevelGoesOn)
{
    Start("Lvl99", true);
    InputBlocked = true;
    MoveExitTo("Player");
    mHarness.RunFrames(20);
    EXPECT_EQ(CurrentLevel, 0u);
    EXPECT_EQ(mLog.Count("\"Lvl99\""), 1);
    EXPECT_FALSE(InputBlocked);
    EXPECT_EQ(Settings::Instance()->progress, 0);
}

TEST_F(ChangeLvlTrigger, TheHubsKindSendsTheCameraHomeOnceWhoeverTouchesIt)
{
    struct Case
    {
        const char* toucher;
        int updates;
    };
    // Dezira and a child of the ship set it off; a grandchild of the ship does not.
    const Case cases[] = {{"Player", 1}, {"Hull", 1}, {"Plank", 0}};
    for (const Case& c : cases)
    {
        Start("", false);
        mRecorder.Clear();
        InputBlocked = true;
        MoveExitTo(c.toucher);
        mHarness.RunFrames(30);
        EXPECT_EQ(static_cast<int>(mRecorder.mCameraCodes.size()), c.updates) << c.toucher;
        if (c.updates > 0)
        {
            EXPECT_EQ(mRecorder.mCameraCodes.back(), 0);
            EXPECT_FALSE(InputBlocked);
        }
        EXPECT_EQ(CurrentLevel, 0u);
        mHarness.Stop();
    }
}
