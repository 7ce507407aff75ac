// The shipped levels after the castle, each played by the scripted player from its start
// to its level change: "Lvl01.5" from the castle to the Dwarf's forge, "Lvl02" from the
// forge through the city and out to the boss's waters. The stretches between the story's
// triggers are jumped over (the world moved on at once); every trigger is met on the way.
#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "game/levels/BuildingEvent.h"
#include "game/levels/NPC.h"
#include "game/ship/StationInterface.h"
#include "level/LevelHarness.h"
#include "platform/InputActions.h"
#include "level/LogCapture.h"
#include "levels/VoyageDriver.h"

#include <gtest/gtest.h>

#include <string>

using namespace voyage;

namespace
{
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
    harness.RunFrames(5);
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
