// The enemies on the shipped sea level: the crew placed along "Lvl01" reaches the ship by the
// ship's own waypoints and stands at a station. Screenshots go to $DORVEL_SCREENSHOTS when it is set.
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonFile.h"
#include "game/enemies/EnemyPaths.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
    // The shipped level list with "Lvl01" first, played without the editor.
    void StartSeaLevel(LevelHarness& harness)
    {
        Json::Value shipped;
        ASSERT_TRUE(JsonFile::Load("Assets/Settings/Settings.json", shipped, "SeaLevelEnemiesTest", "Start"));
        shipped["Settings"]["ResWidth"] = 960;
        shipped["Settings"]["ResHeight"] = 540;
        shipped["Settings"]["NoEditor"] = true;
        harness.mSettings = shipped["Settings"];
        Json::Value list;
        ASSERT_TRUE(JsonFile::Load("Assets/Levels/Levels.json", list, "SeaLevelEnemiesTest", "Start"));
        for (Json::ArrayIndex i = 0; i < list["Levels"].size(); ++i)
            if (list["Levels"][i]["Objects"].asString().find("Lvl01.json") != std::string::npos)
                list["FirstLevel"] = static_cast<int>(i);
        ASSERT_TRUE(JsonFile::Save("Assets/Levels/Levels.json", list, "SeaLevelEnemiesTest", "Start"));
        ASSERT_TRUE(harness.Start());
    }
}

TEST(SeaLevelEnemies, AGruntBoardsByTheShipsWaypointsAndReachesAStation)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    StartSeaLevel(harness);

    GameObject* grunt = Manager::FindObject("Grunt1");
    GameObject* ship = Manager::FindObject("Ship");
    ASSERT_NE(grunt, nullptr);
    ASSERT_NE(ship, nullptr);
    for (const char* name : EnemyRoutes::WaypointNames)
        EXPECT_NE(Manager::FindObject(name, ship), nullptr) << name;
    // Bring the grunt near, as if the ship had sailed up to it.
    grunt->GetComponent<Transform2D>()->mLocalTransform.mPosition.x = 30.0f;

    for (int frame = 0; frame < 900 && grunt->mParent != ship; frame += 10)
        harness.RunFrames(10);
    EXPECT_EQ(grunt->mParent, ship);
    // Then it walks to a station and stands there hitting it.
    const EnemyPaths& paths = *grunt->GetComponent<EnemyPaths>();
    for (int frame = 0; frame < 900 && paths.mMoveState != EnemyPaths::AtTarget; frame += 10)
        harness.RunFrames(10);
    EXPECT_EQ(paths.mMoveState, EnemyPaths::AtTarget);
    harness.RunFrames(30);
    if (const char* folder = std::getenv("DORVEL_SCREENSHOTS"))
        harness.SaveScreenshot(std::string(folder) + "/Lvl01-grunt-aboard.png");
    EXPECT_EQ(log.Count("EnemyPaths"), 0);
}
