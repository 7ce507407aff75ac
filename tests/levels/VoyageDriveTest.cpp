// The shipped levels after the castle, each played by the scripted player from its start
// to its level change, "Lvl01.5" from the castle to the Dwarf's forge, "Lvl02" from the
// forge under the arch into the city, along its quay and out to the boss's waters. The stretches
// between the story's triggers are jumped over (the world moved on at once); every trigger
// is met on the way.
#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "core/Transform2D.h"
#include "game/levels/BuildingEvent.h"
#include "game/levels/Lvl2TransitionCamera.h"
#include "game/levels/NPC.h"
#include "game/levels/PresentationBomber.h"
#include "game/ship/StationInterface.h"
#include "level/LevelHarness.h"
#include "platform/InputActions.h"
#include "level/LogCapture.h"
#include "levels/VoyageDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace voyage;

namespace
{
    // Reads the open dialogue on, a line at a time, until done says so.
    bool ReadOn(LevelHarness& harness, const std::function<bool()>& done)
    {
        for (int line = 0; line < 20; ++line)
        {
            if (RunUntil(harness, 40, done))
                return true;
            Press(harness, SDLK_RETURN);
        }
        return done();
    }

    void ExpectNoErrors(const LogCapture& log)
    {
        for (const std::string& line : log.Lines())
            EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
    }
}

TEST(VoyageDrive, FromTheCastleToTheForgeWhereTheDwarfsTalkLeadsOn)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    StartShippedLevel(harness, "Lvl01.5.json");
    EXPECT_EQ(StateOf("CastleEvent"), BuildingEvent::Stopping);
    EXPECT_EQ(StateOf("ForgeEvent"), BuildingEvent::Waiting);

    harness.mFrameSeconds = 1.0 / 60.0;
    ASSERT_TRUE(TakeTheWheel(harness));
    ASSERT_TRUE(RunUntil(harness, 300, [] { return StateOf("CastleEvent") == BuildingEvent::Finished; }));
    harness.mFrameSeconds = 0.05;
    // The bomber's presentation holds the ship's crew while it plays, then lets go.
    SailUpTo(Find("PresentationBomber"), 190.0f);
    ASSERT_TRUE(RunUntil(harness, 200, [] { return InputBlocked; }));
    ASSERT_TRUE(RunUntil(harness, 600, [] { return !InputBlocked; }));
    Shot(harness, "Lvl015-bomber");
    SailUpTo(Manager::FindObject("SpeedDown", Find("ForgeEvent")), 25.0f);
    ASSERT_TRUE(RunUntil(harness, 300, [] { return StateOf("ForgeEvent") != BuildingEvent::Waiting; }));
    ASSERT_TRUE(RunUntil(harness, 1000, [] { return Ship()->mShipSpeed <= 0.0f; }));
    harness.RunFrames(60);
    EXPECT_TRUE(Find("Dwarf")->GetComponent<NPC>()->mActivated);
    Shot(harness, "Lvl015-forge");
    ClearEnemies(World);
    harness.mFrameSeconds = 1.0 / 60.0;

    const int progress = Settings::Instance()->progress;
    ASSERT_TRUE(WalkAshore(harness, "Dwarf"));
    EXPECT_TRUE(TalkTo(harness, "Dwarf", "Lvl02"));
    EXPECT_GT(Settings::Instance()->progress, progress);
    harness.RunFrames(10);
    EXPECT_EQ(StateOf("ForgeEvent"), BuildingEvent::Stopping);
    harness.Stop();
    ExpectNoErrors(log);
}

TEST(VoyageDrive, OffTheDecksEndIntoTheHoldDeziraIsNotCrushedByTheBowWall)
{
    LevelHarness harness(LevelHarness::RepositoryData);
    StartShippedLevel(harness, "Lvl01.5.json");
    harness.mFrameSeconds = 1.0 / 60.0;
    // The ship stands at the castle; she runs right along the upper deck and off its end,
    // and tries the jetpack as she falls down beside the bow wall.
    const float floorTop = WorldY("HoldFloor") + 0.3f;
    float lowest = WorldY("Player");
    const auto low = [&] {
        lowest = std::min(lowest, WorldY("Player"));
        return false;
    };
    harness.KeyDown(SDLK_d);
    RunUntil(harness, 150, [&] {
        if (WorldY("Player") < WorldY("UpperDeck") - 3.0f)
            harness.KeyDown(SDLK_w);
        return low();
    });
    harness.KeyUp(SDLK_w);
    harness.KeyUp(SDLK_d);
    RunUntil(harness, 90, low);
    EXPECT_GT(lowest, floorTop) << "Dezira was taken off the ship";
}

TEST(VoyageDrive, FromTheForgeThroughTheCityToTheBoss)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    StartShippedLevel(harness, "Lvl02.json");
    EXPECT_EQ(StateOf("ForgeEvent"), BuildingEvent::Stopping);
    Lvl2TransitionCamera* director = Find("Camera")->GetComponent<Lvl2TransitionCamera>();
    ASSERT_NE(director, nullptr);
    const auto at = [director](Lvl2TransitionCamera::Step step) {
        return [director, step] { return director->Current() == step; };
    };

    // The masthead lantern rides the flag's bone, high over the deck, and sways with it.
    const float lanternX = WorldX("MastheadLantern"), lanternY = WorldY("MastheadLantern");
    EXPECT_GT(lanternY, WorldY("UpperDeck") + 4.0f);
    EXPECT_NEAR(lanternX, WorldX("RearSailsShip") - 9.75f, 0.5f);

    harness.mFrameSeconds = 1.0 / 60.0;
    ASSERT_TRUE(TakeTheWheel(harness));
    ASSERT_TRUE(RunUntil(harness, 300, [] { return StateOf("ForgeEvent") == BuildingEvent::Finished; }));
    EXPECT_NE(WorldY("MastheadLantern"), lanternY);

    // Under the arch the director takes the camera; past it, it follows the ship again.
    harness.mFrameSeconds = 0.05;
    SailUpTo(Find("ArchExitActivate"), 5.0f);
    ASSERT_TRUE(RunUntil(harness, 100, at(Lvl2TransitionCamera::BigArcher)));
    EXPECT_TRUE(InputBlocked);
    Shot(harness, "Lvl02-arch");
    ASSERT_TRUE(RunUntil(harness, 300, at(Lvl2TransitionCamera::FollowShip)));

    // Into the city: the overall view, then the ship eases to a stop at the quay and the
    // player has Dezira back.
    SailUpTo(Find("CityEnter"), 5.0f);
    ASSERT_TRUE(RunUntil(harness, 100, at(Lvl2TransitionCamera::OverallCity)));
    ASSERT_TRUE(RunUntil(harness, 200, at(Lvl2TransitionCamera::ShipInCity)));
    ASSERT_TRUE(RunUntil(harness, 500, [] { return Ship()->mShipSpeed <= 0.01f && !InputBlocked; }));
    // The ship lies alongside the quay: its bow a little short of the quay's first floor.
    const float bow = WorldX("MRR") + 0.5f;
    const float quayLeft = WorldX("Floor1") - 0.5f * Find("Floor1")->GetComponent<Transform2D>()->mWorldTransform.mScale.x;
    EXPECT_NEAR(bow, quayLeft, 3.0f);
    Shot(harness, "Lvl02-quay");

    // Ashore and along the quay to the citizen, the director following Dezira.
    harness.mFrameSeconds = 1.0 / 60.0;
    const float quay = WorldY("Floor1");
    const auto inTheWater = [quay] { return WorldY("Player") < quay - 1.0f; };
    ASSERT_TRUE(WalkTo(harness, WorldX("NPCCity") + 0.5f, inTheWater, at(Lvl2TransitionCamera::MeetNPC)));
    Shot(harness, "Lvl02-citizen");
    // The talk waits for its lines to be read.
    EXPECT_FALSE(RunUntil(harness, 240, [&] { return director->Current() != Lvl2TransitionCamera::MeetNPC; }));
    // The talk, the blast that takes the dash, and the talk about it.
    ASSERT_TRUE(ReadOn(harness, at(Lvl2TransitionCamera::Explosion)));
    RunUntil(harness, 60, [] { return false; });
    Shot(harness, "Lvl02-blast");
    ASSERT_TRUE(ReadOn(harness, at(Lvl2TransitionCamera::FollowDezira)));
    EXPECT_FALSE(InputBlocked);

    // Back along the quay a grunt runs off; the citizen has a last word.
    ASSERT_TRUE(WalkTo(harness, WorldX("GruntEscape") - 0.5f, inTheWater, at(Lvl2TransitionCamera::GruntEscape)));
    RunUntil(harness, 200, [] { return false; });
    Shot(harness, "Lvl02-escape");
    ASSERT_TRUE(RunUntil(harness, 600, at(Lvl2TransitionCamera::BeforeLeaving)));
    RunUntil(harness, 100, [] { return false; });
    Shot(harness, "Lvl02-farewell");
    ASSERT_TRUE(ReadOn(harness, at(Lvl2TransitionCamera::FollowDezira)));

    // Aboard again and at the wheel: the ship leaves the city and sails on to the boss.
    ASSERT_TRUE(WalkTo(harness, WorldX("SWheel"), [] { return false; }));
    ASSERT_TRUE(RunTo(harness, WorldX("SWheel"), 0.4f));
    Press(harness, SDLK_e);
    ASSERT_TRUE(RunUntil(harness, 30, at(Lvl2TransitionCamera::FollowShip)));
    harness.mFrameSeconds = 0.05;
    ASSERT_TRUE(RunUntil(harness, 400, at(Lvl2TransitionCamera::Leaving)));
    Shot(harness, "Lvl02-leaving");
    const int progress = Settings::Instance()->progress;
    SailUpTo(Find("LevelExit"), 5.0f);
    const unsigned boss = GetLevelIndex("FinalBoss");
    ASSERT_TRUE(RunUntil(harness, 200, [boss] { return CurrentLevel == boss; }));
    EXPECT_GT(Settings::Instance()->progress, progress);
    harness.Stop();
    ExpectNoErrors(log);
}

TEST(VoyageDrive, ABlastThatNeverReachesTheBomberStillEndsItsShow)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    StartShippedLevel(harness, "Lvl01.5.json");
    ASSERT_TRUE(TakeTheWheel(harness));
    ASSERT_TRUE(RunUntil(harness, 300, [] { return StateOf("CastleEvent") == BuildingEvent::Finished; }));
    GameObject* bomber = Find("PresentationBomber");
    ASSERT_NE(bomber, nullptr);
    const PresentationBomber& show = *bomber->GetComponent<PresentationBomber>();
    SailUpTo(bomber, 190.0f);
    ASSERT_TRUE(RunUntil(harness, 600, [&] { return show.CurrentState() == PresentationBomber::WaitingForBlast; }));
    // The bomb goes before it blows (as if it fell outside the world's reach).
    GameObject* bomb = Manager::FindObject("Bomb");
    ASSERT_NE(bomb, nullptr);
    bomb->mAlive = false;
    ASSERT_TRUE(InputBlocked);
    EXPECT_TRUE(RunUntil(harness, 400, [] { return !InputBlocked; }));
    EXPECT_EQ(log.Count("the bomb's blast never reached the bomber"), 1);
}
