// The shipped sea level plays: the boat sails, the world scrolls past it, and the keys move
// Dezira about the deck. Screenshots go to $DORVEL_SCREENSHOTS when it is set.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonFile.h"
#include "game/presentation/CameraLogic.h"
#include "game/ship/PlayerMovement.h"
#include "graphics/ParticleSystem.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "game/SeaLevelStart.h"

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

    void ExpectNoLogLines(const LogCapture& log)
    {
        for (const std::string& line : log.Lines())
        {
            // The test program's own station, and the editor's save before it plays.
            if (line.find("TestStation") == std::string::npos && line.find("Saving Everything") == std::string::npos)
                ADD_FAILURE() << "log line: " << line;
        }
    }
}

TEST(SeaLevel, TheBoatSailsAndDeziraMovesOnDeck)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    StartSeaLevel(harness, false);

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

    // Ctrl+n damages the ship: each step breaks a station and advances the look, and the
    // seventh lets the breaches smoke (a broken engine bleeds a little life meanwhile, and
    // the first rock may have hit the hull on the way).
    for (int i = 0; i < 7; ++i)
    {
        harness.KeyDown(SDLK_LCTRL);
        harness.RunFrames(2);
        harness.KeyDown(SDLK_n);
        harness.RunFrames(1);
        harness.KeyUp(SDLK_n);
        harness.KeyUp(SDLK_LCTRL);
        harness.RunFrames(1);
    }
    EXPECT_LE(ShipLife, 5.0f);
    EXPECT_LE(ShipLifeThreshold, 4);
    const ParticleSystem* breach = Manager::FindObject("ShipBrokenParticle3")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(breach->mActive);
    harness.RunFrames(60);
    Shot(harness, "damaged");

    harness.Stop();
    ExpectNoLogLines(log);
}

TEST(SeaLevel, TheEditorPlaysItAndStopsIt)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    StartSeaLevel(harness, true);
    harness.RunFrames(10);
    ASSERT_TRUE(EditorMode);
    const glm::vec3 start = WorldPosition("Player");
    EXPECT_EQ(ShipDistance, 0.0);

    const auto chord = [&harness](SDL_Keycode key) {
        harness.KeyDown(SDLK_LCTRL);
        harness.RunFrames(2);
        harness.KeyDown(key);
        harness.RunFrames(1);
        harness.KeyUp(key);
        harness.KeyUp(SDLK_LCTRL);
        harness.RunFrames(1);
    };
    chord(SDLK_F5);
    EXPECT_FALSE(EditorMode);
    harness.KeyDown(SDLK_d);
    harness.RunFrames(60);
    harness.KeyUp(SDLK_d);
    EXPECT_GT(ShipDistance, 3.0);
    EXPECT_GT(WorldPosition("Player").x, start.x + 3.0f);

    chord(SDLK_F7);
    harness.RunFrames(2);
    EXPECT_TRUE(EditorMode);
    EXPECT_NEAR(WorldPosition("Player").x, start.x, 0.01f);
    harness.Stop();
    ExpectNoLogLines(log);
}
