// The shipped sea level plays: the boat sails, the world scrolls past it, and the keys move
// Dezira about the deck. Screenshots go to $DORVEL_SCREENSHOTS when it is set.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonFile.h"
#include "game/presentation/CameraLogic.h"
#include "game/ship/PlayerMovement.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cstdlib>
#include <string>

namespace
{
    glm::vec3 WorldPosition(const char* name)
    {
        GameObject* object = Manager::FindObject(name);
        const Transform2D* transform = object ? object->GetComponent<Transform2D>() : nullptr;
        return transform ? transform->mWorldTransform.mPosition : glm::vec3(-1000.0f);
    }

    void Shot(const LevelHarness& harness, const std::string& name)
    {
        if (const char* folder = std::getenv("DORVEL_SCREENSHOTS"))
            harness.SaveScreenshot(std::string(folder) + "/Lvl01-" + name + ".png");
    }
}

TEST(SeaLevel, TheBoatSailsAndDeziraMovesOnDeck)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    Json::Value shipped;
    ASSERT_TRUE(JsonFile::Load("Assets/Settings/Settings.json", shipped, "SeaLevelTest", "Start"));
    for (const std::string& key : harness.mSettings.getMemberNames())
        shipped["Settings"][key] = harness.mSettings[key];
    harness.mSettings = shipped["Settings"];
    Json::Value list;
    ASSERT_TRUE(JsonFile::Load("Assets/Levels/Levels.json", list, "SeaLevelTest", "Start"));
    int index = -1;
    for (Json::ArrayIndex i = 0; i < list["Levels"].size(); ++i)
        if (list["Levels"][i]["Objects"].asString().find("Lvl01.json") != std::string::npos)
            index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    list["FirstLevel"] = index;
    ASSERT_TRUE(JsonFile::Save("Assets/Levels/Levels.json", list, "SeaLevelTest", "Start"));
    harness.mSettings["ResWidth"] = 960;
    harness.mSettings["ResHeight"] = 540;
    ASSERT_TRUE(harness.Start());

    harness.RunFrames(60);
    const PlayerMovement* dezira = Manager::FindObject("Player")->GetComponent<PlayerMovement>();
    EXPECT_EQ(dezira->CurrentState(), PlayerMovement::Idle);
    const glm::vec3 standing = WorldPosition("Player");
    EXPECT_NEAR(standing.y, 3.8f + 1.056f, 0.1f);   // on the upper deck
    EXPECT_NEAR(ShipDistance, 5.0 * 59.0 / 60.0, 0.2);
    const float buoy = WorldPosition("Buoy0").x;
    Shot(harness, "start");

    harness.KeyDown(SDLK_d);
    harness.RunFrames(45);
    harness.KeyUp(SDLK_d);
    harness.RunFrames(2);
    EXPECT_GT(WorldPosition("Player").x, standing.x + 4.0f);
    EXPECT_LT(WorldPosition("Buoy0").x, buoy - 3.0f);   // the world scrolls past

    harness.KeyDown(SDLK_w);
    harness.RunFrames(50);
    EXPECT_EQ(dezira->CurrentState(), PlayerMovement::Fly);
    EXPECT_GT(WorldPosition("Player").y, standing.y + 3.0f);
    Shot(harness, "flying");
    harness.KeyUp(SDLK_w);
    harness.RunFrames(90);
    EXPECT_NEAR(WorldPosition("Player").y, standing.y, 0.1f);

    harness.KeyDown(SDLK_SPACE);
    harness.RunFrames(12);
    Shot(harness, "attack");
    harness.KeyUp(SDLK_SPACE);
    harness.RunFrames(30);

    // Off the deck's fore end into the hold: the camera closes in.
    harness.KeyDown(SDLK_d);
    harness.RunFrames(90);
    harness.KeyUp(SDLK_d);
    harness.RunFrames(60);
    harness.KeyDown(SDLK_a);
    harness.RunFrames(60);
    harness.KeyUp(SDLK_a);
    harness.RunFrames(60);
    EXPECT_LT(WorldPosition("Player").y, -2.0f);
    EXPECT_EQ(Manager::FindObject("Camera")->GetComponent<CameraLogic>()->mMode, CameraLogic::Inside);
    Shot(harness, "hold");

    harness.Stop();
    for (const std::string& line : log.Lines())
        if (line.find("TestStation") == std::string::npos)   // the test program's own station
            ADD_FAILURE() << "log line: " << line;
}
