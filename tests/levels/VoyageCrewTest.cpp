// "Lvl01" sailed from its start by a crew that plays it with the keys alone: nothing keeps
// the ship afloat for it. It must reach the King's castle with the ship still afloat, hear
// the King out and go on to "Lvl01.5"; a ship left to itself must sink on the way.
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "data/Settings.h"
#include "game/levels/BuildingEvent.h"
#include "game/ship/ShipDeath.h"
#include "game/ship/StationInterface.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "levels/VoyageCrew.h"
#include "levels/VoyageDriver.h"

#include <gtest/gtest.h>

#include <string>

using namespace voyage;

namespace
{
    bool AtTheCastle()
    {
        return StateOf("CastleEvent") != BuildingEvent::Waiting;
    }
}

TEST(VoyageCrew, ACrewSailsLevelOneFromItsStartToTheCastleAndTheKing)
{
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    // The crew plays at the real frame rate: Dezira's jumps and the jetpack reach as far as
    // a player's do.
    StartShippedLevel(harness, "Lvl01.json", 1.0 / 60.0);
    const ShipDeath* sinking = Find("Ship")->GetComponent<ShipDeath>();
    Crew crew(harness);
    // The stretch is about 1000 units at 5 a second: some 200 s of play.
    for (int frame = 0; frame < 60 * 260 && !AtTheCastle() && !sinking->mStarted; ++frame)
    {
        crew.Frame();
        if (frame == 60 * 8 || frame == 60 * 75)
            Shot(harness, "Lvl01-crew-" + std::to_string(frame / 60));
    }
    crew.ReleaseAll();
    ASSERT_FALSE(sinking->mStarted) << "the ship sank after " << ShipDistance << " units";
    ASSERT_TRUE(AtTheCastle()) << "the ship is " << ShipDistance << " units on";
    EXPECT_GT(ShipLife, 0.0f);
    // The stretch was played, not slept through: rocks climbed over, flyers shot at, a
    // broken station mended, boarders struck.
    EXPECT_GT(crew.mClimbs, 0);
    EXPECT_GT(crew.mShots, 0);
    EXPECT_GT(crew.mRepairs, 0);
    EXPECT_GT(crew.mStrikes, 0);

    ASSERT_TRUE(RunUntil(harness, 60 * 30, [] { return Ship()->mShipSpeed <= 0.0f; }));
    Shot(harness, "Lvl01-crew-castle");
    const int progress = Settings::Instance()->progress;
    ASSERT_TRUE(WalkAshore(harness, "King"));
    EXPECT_TRUE(TalkTo(harness, "King", "Lvl01.5"));
    EXPECT_GT(Settings::Instance()->progress, progress);
    harness.Stop();
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

TEST(VoyageCrew, AShipLeftToItselfSinksBeforeTheCastle)
{
    LevelHarness harness(LevelHarness::RepositoryData);
    StartShippedLevel(harness, "Lvl01.json");
    const ShipDeath* sinking = Find("Ship")->GetComponent<ShipDeath>();
    for (int frame = 0; frame < 20 * 260 && !AtTheCastle() && !sinking->mStarted; ++frame)
        harness.RunFrames(1);
    EXPECT_TRUE(sinking->mStarted);
    EXPECT_FALSE(AtTheCastle()) << "the ship reached the castle with " << ShipLife << " life";
    Shot(harness, "Lvl01-adrift");
    harness.Stop();
}
