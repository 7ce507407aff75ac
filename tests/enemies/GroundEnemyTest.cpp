// Grunts and bombers on a small ship level, through the whole program: a bomber takes the
// station at the end of its route, holds it and leaves a bomb there; grunts and bombers go
// for Dezira only when she stands close, vulnerable and in their line of sight, and a grunt
// walks back over its crumbs once she gets away.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "enemies/EnemyNodes.h"
#include "game/GameFixture.h"
#include "game/TestStation.h"
#include "game/enemies/Bomb.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/EnemyAction.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyPaths.h"
#include "game/ship/PlayerMovement.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
    using EnemyNodes::Node;
    // Heights in these tests count from the deck's top: a waypoint at Floor lies on the deck, and
    // the grunt at Floor + 0.7 has its centre half its 1.4 box height above it.
    constexpr float Floor = GameFixture::DeckTop;


    // A ground enemy of the archetype named, with its kind's scripts.
    Json::Value Enemy(const std::string& name, const std::string& archetype, glm::vec2 at)
    {
        // The caller's name is the object's name in the level, while the archetype also picks the
        // scripts below: "Bomber" gets the bomber's, and any other archetype gets the grunt's.
        Json::Value enemy = GameFixture::Object(name, at);
        enemy["mArchetype"] = archetype;
        Json::Value& components = enemy["mComponentMap"];
        components["EnemyPaths"]["mSpeedOffShip"] = 6.0f;
        components["EnemyPaths"]["mSpeedOnShip"] = 6.0f;
        components["EnemyPaths"]["mChasingSpeed"] = 6.0f;
        components["EnemyPaths"]["mActiveRange"] = 30.0f;
        // The sight tests are built on this range: the grunt starts 3 units from Dezira, inside
        // it, and at x = -11 she is well outside it.
        components["EnemyAction"]["mDetectionRange"] = 5.0f;
        components["WorldMovement"]["mSpeed"] = 0.0f;
        // Static, without gravity, and with a ghost box, so no falling or pushing by the physics
        // is mixed into the walk along the route.
        components["RigidBody"] = GameFixture::Body(true, false);
        components["BoxCollider"] = GameFixture::Box("enemy", true, {0.8f, 1.4f});
        components["DespawnLogic"] = Json::Value(Json::nullValue);
        if (archetype == "Bomber")
        {
            // Half a second of hold leaves the tests room to look at the bomber after it has taken
            // the station and before the bomb is down.
            components["Bomber"]["mDropTime"] = 0.5f;
            components["Bomber"]["mTurnAroundTime"] = 0.5f;
            components["BomberDefend"]["mBombMaxDist"] = 4.0f;
        }
        else
        {
            components["Grunt"]["mHitTime"] = 10.0f;
            components["Grunt"]["mHitDamage"] = 0.1f;
            components["EnemyAttack"]["mPushTime"] = 0.05f;
        }
        return enemy;
    }

    Json::Value BombRecord()
    {
        Json::Value bomb = GameFixture::Object("Bomb", {0.0f, 0.0f}, {0.8f, 0.8f});
        // A long fuse keeps the bomb on the station for all the frames in which the first test
        // watches the bomber pace.
        bomb["mComponentMap"]["Bomb"]["mExplodeTime"] = 30.0f;
        bomb["mComponentMap"]["SpriteComponent"] = GameFixture::Sprite();
        bomb["mComponentMap"]["CircleCollider"]["mCollisionGroup"] = "!default";
        bomb["mComponentMap"]["CircleCollider"]["mGhost"] = true;
        return bomb;
    }

    // The lower route of the fixture ship, ending at the rudder (slot 3).
    GameFixture::Level LowerRouteLevel()
    {
        GameFixture::Level level = GameFixture::ShipLevel();
        // This reference points into level.objects, so the nodes are added in place. Push further
        // objects only once it is no longer used, since a growing vector may move its elements.
        Json::Value& ship = level.Find("Ship");
        // The deck is 24 wide around x = 0, so its right edge is at 12. The route begins 2 units
        // outside it at 14, comes down on the deck at 8 and runs left to the rudder at -6.
        GameFixture::AddChild(ship, Node("pDown-1", 14.0f, Floor + 1.0f));
        GameFixture::AddChild(ship, Node("pDown-2", 8.0f, Floor));
        GameFixture::AddChild(ship, Node("pDown-3", 3.0f, Floor));
        GameFixture::AddChild(ship, Node("pCentral", 5.0f, Floor));
        Json::Value rudder = Node("SRudder", -6.0f, Floor, 1.0f);
        rudder["mComponentMap"]["TestStation"]["mId"] = 3;
        GameFixture::AddChild(ship, rudder);
        return level;
    }

    void MovePlayer(float x)
    {
        // Changes x alone and keeps her height. The player is looked up in the running level and
        // used unchecked, so call this only after the harness has started.
        Manager::FindObject("Player")->GetComponent<Transform2D>()->mLocalTransform.mPosition.x = x;
    }
}

TEST(Bomber, TakesTheStationAndLeavesABombThere)
{
    LogCapture log;
    LevelHarness harness{""};
    GameFixture::Level level = LowerRouteLevel();
    // From x = 20 by way of 14 and 8 to -6 is about 26 units, some 4.4 seconds at 6 units a
    // second.
    level.objects.push_back(Enemy("Bomber1", "Bomber", {20.0f, Floor + 2.0f}));
    // The names given here only enter the level's asset list. The two WriteArchetype calls put the
    // records where that list points, and all of it must be on disk before Start.
    GameFixture::Write(harness.Folder(), level, {"Bomb", "Bomber"});
    GameFixture::WriteArchetype(harness.Folder(), "Bomb", BombRecord());
    GameFixture::WriteArchetype(harness.Folder(), "Bomber", Enemy("Bomber", "Bomber", {0.0f, 0.0f}));
    ASSERT_TRUE(harness.Start());
    MovePlayer(12.0f); // at the bow, out of its sight

    GameObject* bomberObject = Manager::FindObject("Bomber1");
    ASSERT_NE(bomberObject, nullptr);
    const EnemyPaths& paths = *bomberObject->GetComponent<EnemyPaths>();
    const Bomber& bomber = *bomberObject->GetComponent<Bomber>();
    TestStation& rudder = *Manager::FindObject("SRudder")->GetComponent<TestStation>();
    EXPECT_EQ(paths.mKind, EnemyPaths::KindBomber);
    // One frame at a time, so the loop ends on the very frame the station is taken and the checks
    // below see the hold at its beginning. The limit of 600 makes a bomber that never arrives fail
    // the assertion instead of looping on.
    for (int frame = 0; frame < 600 && !rudder.IsOccupied(); ++frame)
        harness.RunFrames(1);
    ASSERT_TRUE(rudder.IsOccupied());
    EXPECT_FALSE(bomberObject->GetComponent<EnemyAction>()->mActive); // not before its bomb is down
    EXPECT_EQ(bomber.LiveBomb(), nullptr);

    harness.RunFrames(40); // past the half-second hold
    GameObject* bomb = bomber.LiveBomb();
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->mParent, rudder.mOwnerObj); // on the station, riding with the ship
    EXPECT_EQ(bomb->GetComponent<Bomb>()->mStation, &rudder);
    EXPECT_TRUE(rudder.IsOccupied());
    EXPECT_TRUE(bomberObject->GetComponent<EnemyAction>()->mActive);
    // It paces about its station while the bomb is there.
    harness.RunFrames(120);
    // The world position is compared because the rudder's -6 is a place in the level, the ship
    // standing at the origin. The bomber may be anywhere from -9 to -3.
    const float x = bomberObject->GetComponent<Transform2D>()->mWorldTransform.mPosition.x;
    EXPECT_NEAR(x, -6.0f, 3.0f);
    EXPECT_NE(paths.mMoveState, EnemyPaths::Dead);
    EXPECT_EQ(log.Count("Bomber.cpp"), 0);
}

TEST(Bomber, KilledOnItsSpotFreesTheStation)
{
    LevelHarness harness{""};
    GameFixture::Level level = LowerRouteLevel();
    level.objects.push_back(Enemy("Bomber1", "Bomber", {20.0f, Floor + 2.0f}));
    GameFixture::Write(harness.Folder(), level, {"Bomb", "Bomber"});
    GameFixture::WriteArchetype(harness.Folder(), "Bomb", BombRecord());
    GameFixture::WriteArchetype(harness.Folder(), "Bomber", Enemy("Bomber", "Bomber", {0.0f, 0.0f}));
    ASSERT_TRUE(harness.Start());
    MovePlayer(12.0f);
    GameObject* bomberObject = Manager::FindObject("Bomber1");
    TestStation& rudder = *Manager::FindObject("SRudder")->GetComponent<TestStation>();
    for (int frame = 0; frame < 600 && !rudder.IsOccupied(); ++frame)
        harness.RunFrames(1);
    ASSERT_TRUE(rudder.IsOccupied());
    // Killed as soon as it has the station, while the half-second hold is still running. The next
    // check runs no frame in between, so Die itself must free the station.
    bomberObject->GetComponent<EnemyPaths>()->Die();
    EXPECT_FALSE(rudder.IsOccupied());
    // The test above finds the bomb after 40 frames, so 60 would show one that was still dropped
    // after the death.
    harness.RunFrames(60);
    EXPECT_EQ(Manager::FindObject("Bomb"), nullptr); // it never dropped one
}

namespace
{
    // A grunt standing on the deck 3 units right of Dezira, with its route ahead of it.
    class GruntNearDezira : public ::testing::Test
    {
    protected:
        // Returns void because ASSERT_TRUE leaves its function with a plain return.
        void Start(bool platformBetween)
        {
            GameFixture::Level level = LowerRouteLevel();
            level.objects.push_back(Enemy("Grunt1", "Grunt", {3.0f, Floor + 0.7f}));
            if (platformBetween)
            {
                // Halfway between Dezira at 0 and the grunt at 3. It reaches from x = 1.35 to 1.65
                // and from the deck to 2 units above it, across the straight line between them.
                Json::Value wall = GameFixture::Object("Wall", {1.5f, Floor + 1.0f}, {0.3f, 2.0f});
                wall["mComponentMap"]["BoxCollider"] = GameFixture::Box("platform");
                level.objects.push_back(wall);
            }
            GameFixture::Write(mHarness.Folder(), level, {"TemporaryPath", "Grunt"});
            // The crumbs a chasing grunt leaves are made from this archetype, and the tests know
            // them by its name.
            Json::Value crumb = GameFixture::Object("TemporaryPath", {0.0f, 0.0f}, {0.3f, 0.3f});
            crumb["mComponentMap"]["BoxCollider"] = GameFixture::Box("!default", true);
            GameFixture::WriteArchetype(mHarness.Folder(), "TemporaryPath", crumb);
            GameFixture::WriteArchetype(mHarness.Folder(), "Grunt", Enemy("Grunt", "Grunt", {0.0f, 0.0f}));
            ASSERT_TRUE(mHarness.Start());
            MovePlayer(0.0f);
            mAction = Manager::FindObject("Grunt1")->GetComponent<EnemyAction>();
            mMovement = Manager::FindObject("Player")->GetComponent<PlayerMovement>();
        }

        // GoogleTest builds a new fixture object for each test, so each one plays its own level.
        // The two pointers below belong to that level and are set by Start.
        LevelHarness mHarness{""};
        EnemyAction* mAction = nullptr;
        PlayerMovement* mMovement = nullptr;
    };
}

TEST_F(GruntNearDezira, ChasesHerInSightAndWalksBackOverItsCrumbs)
{
    Start(false);
    mHarness.RunFrames(3);
    ASSERT_TRUE(mAction->Chasing());
    EnemyPaths& paths = *mAction->mOwnerObj->GetComponent<EnemyPaths>();
    EXPECT_EQ(paths.mMoveState, EnemyPaths::Chasing);
    ASSERT_FALSE(paths.mPath.empty());
    // Dezira is the last entry of the path while the chase lasts; after it, the crumbs stand at
    // the front.
    EXPECT_EQ(paths.mPath.back()->mName, "Player");
    // She gets away: it gives up and walks back through its crumbs, then its route.
    mHarness.RunFrames(10);
    // Still on the deck, whose left edge is at -12, but far beyond the detection range of 5.
    MovePlayer(-11.0f);
    mHarness.RunFrames(2);
    EXPECT_FALSE(mAction->Chasing());
    ASSERT_FALSE(paths.mPath.empty());
    EXPECT_EQ(paths.mPath.front()->mName, "TemporaryPath");
    // Walked crumbs are removed.
    mHarness.RunFrames(120);
    int crumbs = 0;
    // Crumbs are counted among the ship's children. A removed one may still be listed there, so
    // only those alive add 1.
    for (GameObject* child : Manager::FindObject("Ship")->mChildList)
        crumbs += child->mName == "TemporaryPath" && child->mAlive;
    EXPECT_EQ(crumbs, 0);
}

TEST_F(GruntNearDezira, IgnoresHerBehindAPlatform)
{
    Start(true);
    mHarness.RunFrames(10);
    EXPECT_FALSE(mAction->Chasing());
}

TEST_F(GruntNearDezira, IgnoresHerWhileInvincible)
{
    Start(false);
    // Set again before each frame, so the timer cannot run out between the two. She stands where
    // the chase test has her seen, which leaves invincibility as the reason she is ignored.
    mMovement->mInvincibleTimer = 1.0f;
    mHarness.RunFrames(1);
    mMovement->mInvincibleTimer = 1.0f;
    mHarness.RunFrames(1);
    EXPECT_FALSE(mAction->Chasing());
}
