// A grunt on a small ship level, through the whole program: it flies to the stern's entry,
// boards, walks the waypoints to the one station there is and breaks it with its blows.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "enemies/EnemyNodes.h"
#include "game/GameFixture.h"
#include "game/TestStation.h"
#include "game/enemies/EnemyPaths.h"
#include "game/ship/StationInterface.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    using EnemyNodes::Node;
    constexpr float Floor = GameFixture::DeckTop;


    Json::Value GruntObject(glm::vec2 at)
    {
        Json::Value grunt = GameFixture::Object("Grunt1", at);
        Json::Value& components = grunt["mComponentMap"];
        components["EnemyPaths"]["mSpeedOffShip"] = 6.0f;
        components["EnemyPaths"]["mSpeedOnShip"] = 6.0f;
        components["EnemyPaths"]["mActiveRange"] = 30.0f;
        components["Grunt"]["mHitTime"] = 0.2f;
        components["Grunt"]["mHitDamage"] = 1.0f;
        components["WorldMovement"]["mSpeed"] = 0.0f;
        components["RigidBody"] = GameFixture::Body(true, false);
        components["BoxCollider"] = GameFixture::Box("enemy", true, {0.8f, 1.4f});
        return grunt;
    }
}

TEST(GruntOnBoard, BoardsAndBreaksTheOnlyStation)
{
    LogCapture log;
    LevelHarness harness{""};
    GameFixture::Level level = GameFixture::ShipLevel();
    Json::Value& ship = level.Find("Ship");
    GameFixture::AddChild(ship, Node("pDown-1", 14.0f, Floor + 1.0f));
    GameFixture::AddChild(ship, Node("pDown-2", 8.0f, Floor));
    GameFixture::AddChild(ship, Node("pDown-3", 3.0f, Floor));
    GameFixture::AddChild(ship, Node("pCentral", 5.0f, Floor));
    Json::Value rudder = Node("SRudder", -6.0f, Floor, 1.0f);
    rudder["mComponentMap"]["TestStation"]["mId"] = 3;
    GameFixture::AddChild(ship, rudder);
    level.objects.push_back(GruntObject({20.0f, Floor + 2.0f}));
    GameFixture::Write(harness.Folder(), level);
    ASSERT_TRUE(harness.Start());

    GameObject* grunt = Manager::FindObject("Grunt1");
    ASSERT_NE(grunt, nullptr);
    EnemyPaths& paths = *grunt->GetComponent<EnemyPaths>();
    TestStation& station = *Manager::FindObject("SRudder")->GetComponent<TestStation>();
    harness.RunFrames(2);
    // The only station of the lower side is the rudder.
    EXPECT_EQ(paths.mRouteCode, 12);
    ASSERT_EQ(paths.mPath.size(), 3u); // pDown-1, pDown-2, the rudder
    EXPECT_EQ(paths.mPath.front()->mName, "pDown-1");

    // At 6 units a second the walk takes about 4 s; the blows break the station.
    for (int frame = 0; frame < 600 && !station.mBroken; ++frame)
        harness.RunFrames(1);
    EXPECT_TRUE(station.mBroken);
    EXPECT_EQ(grunt->mParent, Manager::FindObject("Ship"));
    EXPECT_LT(ShipLife, 12.0f);

    // Nothing else works: the grunt paces the lower deck between the centre and the broken
    // station and deals no more blows.
    const float lifeAfterBreak = ShipLife;
    harness.RunFrames(240);
    const glm::vec3 at = grunt->GetComponent<Transform2D>()->mWorldTransform.mPosition;
    EXPECT_GT(at.x, -7.0f);
    EXPECT_LT(at.x, 9.0f);
    EXPECT_FLOAT_EQ(ShipLife, lifeAfterBreak);
    EXPECT_EQ(grunt->mParent, Manager::FindObject("Ship"));
    EXPECT_EQ(log.Count("EnemyPaths"), 0);
}
