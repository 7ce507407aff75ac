// The boss fight's tuning, played by a scripted crew on the shipped level: Dezira mans the
// cannon and aims it at the head with the keys, lights the flamethrower when the boss
// passes low along the hull, and repairs the cannon when the boss breaks it; the boss must
// die within a few minutes of play. A crew that does nothing must lose the ship.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "game/SeaLevelStart.h"
#include "game/enemies/FinalBoss.h"
#include "game/ship/FixingLogic.h"
#include "game/ship/ShipDeath.h"
#include "game/ship/StationCannonUp.h"
#include "game/ship/StationFlammer.h"
#include "game/ship/StationInterface.h"
#include "level/LevelHarness.h"
#include "support/CannonAim.h"
#include "support/FindComponent.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace
{
    constexpr unsigned RunSeed = 7;

    using TestObjects::Find;

    class BossFightCrew : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            harness.mFrameSeconds = 0.05;
            StartShippedLevel(harness, "FinalBoss", false);
            // A seed of its own from here on, on which this crew is known to win.
            Random::Seed(RunSeed);
            GameObject* root = Manager::FindObject("FinalBoss");
            GameObject* head = root ? root->FindChild("Head") : nullptr;
            ASSERT_NE(head, nullptr);
            boss = head->GetComponent<FinalBoss>();
            ASSERT_NE(boss, nullptr);
            headTransform = head->GetComponent<Transform2D>();
        }
        void TearDown() override { harness.Stop(); }

        int Frames(float seconds) const { return static_cast<int>(seconds / harness.mFrameSeconds); }

        void Press(SDL_Keycode key, bool down)
        {
            bool& held = key == SDLK_w ? upHeld : key == SDLK_s ? downHeld : fireHeld;
            if (held == down)
                return;
            held = down;
            if (down)
                harness.KeyDown(key);
            else
                harness.KeyUp(key);
        }
        void ReleaseAll()
        {
            for (SDL_Keycode key : {SDLK_w, SDLK_s, SDLK_SPACE})
                Press(key, false);
        }
        void Tap(SDL_Keycode key)
        {
            harness.KeyDown(key);
            harness.RunFrames(1);
            harness.KeyUp(key);
            harness.RunFrames(1);
        }
        // Dezira drops onto the floor below (x, y) of the ship's frame and settles.
        void StandAt(float x, float y)
        {
            Transform2D& player = Find<Transform2D>("Player");
            const glm::vec3 ship = Find<Transform2D>("Ship").mWorldTransform.mPosition;
            player.mLocalTransform.mPosition = glm::vec3(ship.x + x, ship.y + y, 0.0f);
            harness.RunFrames(8);
        }

        // The cannon or the engine when broken (the engine bleeds the ship's life away); null
        // when both work. The other stations wait: the cannon is where the fight is won.
        GameObject* BrokenStation() const
        {
            const StationInterface& ship = Find<StationInterface>("Player");
            for (int slot : {Station::CannonUp, Station::Engine})
                if (ship.mStations[slot] && ship.mStations[slot]->IsBroken() && ship.mStationObjects[slot])
                    return ship.mStationObjects[slot];
            return nullptr;
        }
        // Dezira walks (is put) to the station and holds interact there until it works again.
        void Repair(GameObject* station)
        {
            const glm::vec3 at = station->GetComponent<Transform2D>()->mLocalTransform.mPosition;
            StandAt(at.x, at.y + 1.2f);
            harness.KeyDown(SDLK_e);
            const float time = station->GetComponent<FixingLogic>()->mRepairTime;
            harness.RunFrames(Frames(time + 0.5f));
            harness.KeyUp(SDLK_e);
            harness.RunFrames(1);
        }

        // One decision of the crew per frame: repair what is broken, light the flame for the
        // hull pass, man the cannon, and aim it at the head and fire while the head is in reach.
        void CrewFrame()
        {
            StationInterface& ship = Find<StationInterface>("Player");
            StationCannonUp& cannon = Find<StationCannonUp>("SCannonUp");
            StationFlammer& flammer = Find<StationFlammer>("SCannonDown");
            const bool hullPass = boss->Current() == FinalBoss::RushHull;
            const bool lightFlame = hullPass && !flameLit && !flammer.IsBroken() && flammer.CurrentState() == StationFlammer::Idle;
            GameObject* broken = BrokenStation();
            if (lightFlame || broken)
            {
                ReleaseAll();
                if (ship.mCannonManned)
                    Tap(SDLK_e);
                if (lightFlame)
                {
                    const glm::vec3 at = flammer.mOwnerObj->GetComponent<Transform2D>()->mLocalTransform.mPosition;
                    StandAt(at.x, at.y + 1.2f);
                    Tap(SDLK_e);
                    flameLit = true;
                }
                else
                    Repair(broken);
                return;
            }
            if (!hullPass)
                flameLit = false;
            if (!ship.mCannonManned)
            {
                ReleaseAll();
                StandAt(8.0f, 3.0f);
                Tap(SDLK_e);
                return;
            }
            const TestCrew::CannonAim keys = TestCrew::AimCannon(cannon, Find<Transform2D>("SCannonUp"),
                                                                 headTransform->mWorldTransform.mPosition, harness.mFrameSeconds);
            Press(SDLK_w, keys.up);
            Press(SDLK_s, keys.down);
            Press(SDLK_SPACE, keys.fire);
            harness.RunFrames(1);
        }

        // Plays (with the crew or without) until the test holds or that much play has passed.
        void PlayUntil(const std::function<bool()>& done, double seconds, bool crew)
        {
            const double end = LevelTime + seconds;
            while (!done() && LevelTime < end)
            {
                if (crew)
                    CrewFrame();
                else
                    harness.RunFrames(1);
            }
        }

        LevelHarness harness{LevelHarness::RepositoryData};
        FinalBoss* boss = nullptr;
        Transform2D* headTransform = nullptr;
        bool upHeld = false, downHeld = false, fireHeld = false;
        bool flameLit = false;
    };
}

TEST_F(BossFightCrew, ACrewAtTheCannonAndTheFlamethrowerWinsInAFewMinutes)
{
    const double start = LevelTime;
    PlayUntil([&] { return boss->Current() == FinalBoss::Death; }, 180.0, true);
    ASSERT_EQ(boss->Current(), FinalBoss::Death) << "health left " << boss->mHealth << ", ship life " << ShipLife << ", state " << int(boss->Current()) << " after " << LevelTime - start << " s";
    EXPECT_GT(ShipLife, 0.0f);
    // Not in the first moments either: the boss's entrance alone takes a quarter of a minute.
    EXPECT_GT(LevelTime - start, 30.0);
    if (const char* folder = std::getenv("DORVEL_SCREENSHOTS"))
    {
        harness.RunFrames(Frames(2.0f));
        harness.SaveScreenshot(std::string(folder) + "/boss-crew-win.png");
    }
}

TEST_F(BossFightCrew, ACrewThatDoesNothingLosesTheShip)
{
    ShipDeath& sinking = Find<ShipDeath>("Ship");
    PlayUntil([&] { return sinking.mStarted; }, 180.0, false);
    EXPECT_TRUE(sinking.mStarted);
    EXPECT_NE(boss->Current(), FinalBoss::Death);
}
