// The shipped voyage played by a scripted player: the ship sails "Lvl01" to the King's
// castle and stops there, Dezira goes ashore over the bow and talks to the King, and
// "Lvl01.5" loads; it starts held at the castle until she takes the wheel.
#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "data/Settings.h"
#include "game/levels/BuildingEvent.h"
#include "game/levels/NPC.h"
#include "game/ship/StationInterface.h"
#include "game/ship/StationWheel.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "levels/VoyageDriver.h"

#include <gtest/gtest.h>

#include <string>

using namespace voyage;

TEST(Voyage, TheShipStopsAtTheCastleAndTheKingsTalkLeadsOn)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    StartShippedLevel(harness, "Lvl01.json");
    EXPECT_EQ(StateOf("CastleEvent"), BuildingEvent::Waiting);

    // A stretch of the sea at a quicker pace, then on to shortly before the braking marker
    // and the braking at the ship's own pace.
    RunUntil(harness, 200, [] { return false; }, 0.3f);
    SailUpTo(Manager::FindObject("SpeedDown", Find("CastleEvent")), 25.0f);
    ASSERT_TRUE(RunUntil(harness, 300, [] { return StateOf("CastleEvent") != BuildingEvent::Waiting; }));
    ASSERT_TRUE(RunUntil(harness, 1000, [] { return Ship()->mShipSpeed <= 0.0f; }));
    // Stopped in front of the castle, the stations off and the King ready to talk.
    harness.RunFrames(60);
    EXPECT_EQ(Ship()->mShipSpeed, 0.0f);
    EXPECT_FALSE(Find("SWheel")->GetComponent<StationWheel>()->mUsable);
    EXPECT_TRUE(Find("King")->GetComponent<NPC>()->mActivated);
    EXPECT_LT(WorldX("MRR"), WorldX("Castle"));
    Shot(harness, "Lvl01-castle");
    ClearEnemies(World);
    harness.mFrameSeconds = 1.0 / 60.0;

    ASSERT_TRUE(WalkAshore(harness, "King"));
    EXPECT_TRUE(TalkTo(harness, "King", "Lvl01.5"));
    EXPECT_GE(Settings::Instance()->progress, 2);
    harness.RunFrames(10);

    // The next level starts held at the same castle until Dezira takes the wheel.
    EXPECT_EQ(StateOf("CastleEvent"), BuildingEvent::Stopping);
    harness.RunFrames(60);
    EXPECT_EQ(Ship()->mShipSpeed, 0.0f);
    Shot(harness, "Lvl015-held");
    ASSERT_TRUE(TakeTheWheel(harness));
    ASSERT_TRUE(RunUntil(harness, 200, [] { return StateOf("CastleEvent") == BuildingEvent::Finished; }));
    EXPECT_NEAR(Ship()->mShipSpeed, Ship()->mShipNormalSpeed, 0.2f);
    harness.Stop();
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("CastleEvent"), std::string::npos) << line;
}
