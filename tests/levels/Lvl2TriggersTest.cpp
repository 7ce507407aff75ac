// Level 2's triggers on a small ship level: the ship's and Dezira's contacts with the named
// trigger objects send their Lvl2Event codes and do the ship's side of each moment; the
// meeting in the city gates the grunt's escape and the way back to the wheel.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/LvlSettings.h"
#include "game/GameFixture.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "levels/EventRecorder.h"
#include "levels/OneWayTable.h"
#include "physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>
#include <vector>

namespace
{
    const char* const Triggers[] = {"ArchExitActivate", "FollowShip", "CityEnter", "ShipInCity", "LeaveTheCity",
                                    "NPCCity",          "GruntEscape", "FollowDezira", "SWheel"};

    Json::Value Trigger(const std::string& name, float x)
    {
        Json::Value trigger = GameFixture::Object(name, {x, 0.0f}, {2.0f, 2.0f});
        trigger["mComponentMap"]["BoxCollider"] = GameFixture::Box("enemy", true);
        return trigger;
    }

    // Members are destroyed in reverse order: the harness goes first, while the recorder still
    // listens and the log is still captured.
    class Lvl2Triggers : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The level and the collision table must be in the folder before Start loads the
            // level.
            GameFixture::Level level = GameFixture::ShipLevel();
            Json::Value prow = GameFixture::Object("Prow", {0.0f, -30.0f}, {2.0f, 2.0f});
            prow["mComponentMap"]["BoxCollider"] = GameFixture::Box("station", true);
            // mPlayer tells the two Lvl2CollisionEvent scripts apart: false on this part of the
            // ship, true on Player.
            prow["mComponentMap"]["Lvl2CollisionEvent"]["mPlayer"] = false;
            GameFixture::AddChild(level.Find("Ship"), prow);
            level.Find("Player")["mComponentMap"]["Lvl2CollisionEvent"]["mPlayer"] = true;
            // x is raised before each use, so the nine triggers stand at 220, 240 and so on up to
            // 380, away from the ship until a test moves one.
            float x = 200.0f;
            for (const char* name : Triggers)
                level.objects.push_back(Trigger(name, x += 20.0f));
            // The wheel test expects this child's collider to be switched off when the ship leaves
            // the quay.
            Json::Value city = GameFixture::Object("City", {600.0f, 0.0f});
            Json::Value floor = GameFixture::Object("Floor", {0.0f, 0.0f}, {10.0f, 1.0f});
            floor["mComponentMap"]["BoxCollider"] = GameFixture::Box("platform");
            GameFixture::AddChild(city, floor);
            level.objects.push_back(city);
            GameFixture::Write(mHarness.Folder(), level);
            MakeCollisionTableOneWay(mHarness.Folder());
            ASSERT_TRUE(mHarness.Start());
            mHarness.RunFrames(2);
            // Drops whatever was sent during loading and the first two frames, so a test starts
            // with empty lists.
            mRecorder.Clear();
        }

        Transform2D& TransformOf(const std::string& name)
        {
            // The object must exist and carry a Transform2D, since the pointers are not checked.
            return *Manager::FindObject(name)->GetComponent<Transform2D>();
        }

        // Puts the trigger on the object for a few frames, then takes it away again.
        void Touch(const std::string& trigger, const std::string& toucher, float leaveBy = 100.0f)
        {
            // The toucher's position is read again for the second move, because it may have moved
            // during the three frames between.
            TransformOf(trigger).SetWorldPos(TransformOf(toucher).mWorldTransform.mPosition);
            mHarness.RunFrames(3);
            // The sign of leaveBy picks the side: 100 leaves the trigger to the right of the
            // toucher, -100 to the left.
            TransformOf(trigger).SetWorldPos(TransformOf(toucher).mWorldTransform.mPosition + glm::vec3(leaveBy, 0.0f, 0.0f));
            mHarness.RunFrames(2);
        }

        // The key is down for one frame and up for the next, so a second call counts as a new
        // press.
        void PressInteract()
        {
            mHarness.KeyDown(SDLK_e);
            mHarness.RunFrames(1);
            mHarness.KeyUp(SDLK_e);
            mHarness.RunFrames(1);
        }

        bool ColliderActive(const std::string& name)
        {
            return Manager::FindObject(name)->GetComponent<BoxCollider>()->mActive;
        }

        LogCapture mLog;
        EventRecorder mRecorder;
        LevelHarness mHarness{""};
    };
}

TEST_F(Lvl2Triggers, TheShipsTriggersSendTheirCodes)
{
    const std::pair<const char*, int> cases[] = {
        {"ArchExitActivate", 0}, {"FollowShip", 1}, {"CityEnter", 2}, {"ShipInCity", 3}, {"LeaveTheCity", 7}};
    for (const auto& [trigger, code] : cases)
    {
        // Cleared for each case, so the comparison below also fails if a trigger sends its code
        // twice or sends another one as well.
        mRecorder.Clear();
        Touch(trigger, "Prow");
        EXPECT_EQ(mRecorder.mLvl2Codes, std::vector<int>{code}) << trigger;
    }
    // Dezira's own triggers mean nothing to the ship.
    mRecorder.Clear();
    Touch("NPCCity", "Prow");
    EXPECT_TRUE(mRecorder.mLvl2Codes.empty());
    EXPECT_EQ(mLog.Count("Lvl2CollisionEvent"), 0);
}

TEST_F(Lvl2Triggers, TheCityEntranceWidensTheLimitsAndTheQuayStopsTheShip)
{
    Touch("CityEnter", "Prow");
    EXPECT_EQ(LvlSettings::Instance()->mWorkingXDrawLimRight, 400.0f);
    EXPECT_EQ(LvlSettings::Instance()->mWorkingXDrawLimLeft, -200.0f);
    // The whole list is compared: exactly one HUD event, and it switches the HUD off.
    EXPECT_EQ(mRecorder.mHud, std::vector<bool>{false});

    Touch("ShipInCity", "Prow");
    ASSERT_EQ(mRecorder.mSpeeds.size(), 1u);
    EXPECT_EQ(mRecorder.mSpeeds[0].time, 18.5f);
    EXPECT_EQ(mRecorder.mSpeeds[0].target, 0.0f);
    EXPECT_TRUE(mRecorder.mSpeeds[0].force);
}

TEST_F(Lvl2Triggers, TheGruntEscapesOnlyAfterTheMeeting)
{
    // Touched too early, the trigger must send nothing and keep its collider, or the touch after
    // the meeting could not work.
    Touch("GruntEscape", "Player");
    EXPECT_TRUE(mRecorder.mLvl2Codes.empty());
    EXPECT_TRUE(ColliderActive("GruntEscape"));   // still armed

    Touch("NPCCity", "Player");
    EXPECT_EQ(mRecorder.mLvl2Codes, std::vector<int>{5});
    EXPECT_FALSE(ColliderActive("NPCCity"));
    Touch("NPCCity", "Player");   // switched off: a second pass sends nothing
    Touch("GruntEscape", "Player");
    // The list was not cleared in between, so a second code from NPCCity would show here as 5, 5,
    // 6.
    EXPECT_EQ(mRecorder.mLvl2Codes, (std::vector<int>{5, 6}));
}

TEST_F(Lvl2Triggers, TheWheelTakesTheShipOutOfTheQuayOnceAfterTheMeeting)
{
    // Touch would take the trigger away again, but the wheel needs the key pressed while the
    // contact lasts, so it is placed by hand and left there.
    TransformOf("SWheel").SetWorldPos(TransformOf("Player").mWorldTransform.mPosition);
    mHarness.RunFrames(2);
    PressInteract();
    EXPECT_TRUE(mRecorder.mLvl2Codes.empty());

    Touch("NPCCity", "Player");
    // Placed again because Player may have moved during the five frames of Touch.
    TransformOf("SWheel").SetWorldPos(TransformOf("Player").mWorldTransform.mPosition);
    mHarness.RunFrames(2);
    // Removes the meeting's code 5, so what follows comes from the wheel alone.
    mRecorder.Clear();
    PressInteract();
    EXPECT_EQ(mRecorder.mLvl2Codes, std::vector<int>{1});
    ASSERT_EQ(mRecorder.mSpeeds.size(), 1u);
    EXPECT_EQ(mRecorder.mSpeeds[0].time, 5.0f);
    EXPECT_EQ(mRecorder.mSpeeds[0].target, 12.0f);
    EXPECT_EQ(mRecorder.mShipActivations, 1);
    EXPECT_FALSE(ColliderActive("FollowDezira"));
    EXPECT_FALSE(ColliderActive("Floor"));

    PressInteract();
    Touch("GruntEscape", "Player");
    // Neither a second press nor the grunt's trigger adds anything once the ship is under way: the
    // list stays at 1 instead of growing to 1, 1 or 1, 6.
    EXPECT_EQ(mRecorder.mLvl2Codes, std::vector<int>{1});
}

TEST_F(Lvl2Triggers, LeavingFollowDeziraToTheLeftOrRight)
{
    // The trigger left on the right side of Dezira: she went back towards the ship.
    Touch("FollowDezira", "Player", 100.0f);
    // This time it ends up on the left, which sends 4. The list is kept between the two touches,
    // so the order 3, 4 is checked too.
    Touch("FollowDezira", "Player", -100.0f);
    EXPECT_EQ(mRecorder.mLvl2Codes, (std::vector<int>{3, 4}));
}
