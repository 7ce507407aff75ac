// The ground enemies' routes over the ship's waypoints: the weighted draw of a station, the
// routes from each entry, re-planning around a broken station and the cases with no route.
#include "core/Random.h"
#include "game/enemies/EnemyRoutes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
    using Slot = EnemyRoutes::Slot;

    // Every slot fitted and working with weight 1, then the listed changes.
    struct Ship
    {
        // Each slot holds whether it is fitted, whether it is broken and its draw weight, in the
        // order of the braces below.
        EnemyRoutes::Slots slots;
        Ship()
        {
            for (auto& slot : slots)
                slot = {true, false, 1};
        }
        // The three setters return the object itself, so a case can chain them on a temporary, as
        // in Ship().Broken(a).Broken(b). The table then keeps its own copy.
        Ship& Broken(int slot) { slots[slot].broken = true; return *this; }
        Ship& Missing(int slot) { slots[slot].present = false; return *this; }
        Ship& Weight(int slot, int weight) { slots[slot].weight = weight; return *this; }
    };

    // Puts the node names in one string with single spaces between them. An empty route gives an
    // empty string, and a failed check prints the whole path.
    std::string Joined(const EnemyRoutes::Route& route)
    {
        std::string text;
        for (const char* node : route.nodes)
            text += (text.empty() ? "" : " ") + std::string(node);
        return text;
    }
}

TEST(EnemyRoutes, EntryRoutesFollowTheOnlyWorkingStationOfTheirSide)
{
    struct Case
    {
        int entry;
        Ship ship;
        const char* nodes;
        // The code goes with the last node of the path: 4 Engine, 5 CannonUp, 8 Reload, 9
        // CannonDown, 11 pCentral, 13 Dash.
        int end;
    };
    // Each row leaves its entry at most one station to choose, so the random draw has a single
    // outcome and no seed is needed. With none left the route ends at pCentral. The last row shows
    // that weight 0 rules out a station just as breaking it does, even though it is fitted and
    // working.
    const Case cases[] = {
        {1, Ship().Broken(Slot::Engine), "pUp-R1 pUp-R2 CannonUp", 5},
        {1, Ship().Broken(Slot::CannonUp), "pUp-R1 pUp-R2 pUp-R3 pUp-4 pUp-5 pUp-6 Engine", 4},
        {2, Ship().Broken(Slot::Engine), "pUp-L1 pUp-L2 pUp-4 pUp-R3 pUp-R2 CannonUp", 5},
        {2, Ship().Broken(Slot::CannonUp).Broken(Slot::Engine), "pUp-L1 pUp-L2 pUp-4 pUp-5 pCentral", 11},
        {6, Ship().Broken(Slot::CannonDown), "pMid-U1 pMid-U2 Reload", 8},
        {7, Ship().Broken(Slot::Reload), "pMid-D1 pMid-D2 pMid-3 pMid-4 pMid-5 CannonDown", 9},
        {10, Ship().Broken(Slot::Rudder).Broken(Slot::Dash), "pDown-1 pDown-2 pDown-3 pCentral", 11},
        {10, Ship().Missing(Slot::Rudder), "pDown-1 pDown-2 pDown-3 Dash", 13},
        {10, Ship().Weight(Slot::Rudder, 0).Weight(Slot::Dash, 0), "pDown-1 pDown-2 pDown-3 pCentral", 11},
    };
    std::vector<int8_t> scratch;
    for (const Case& c : cases)
    {
        const EnemyRoutes::Route route = EnemyRoutes::PlanFromEntry(c.entry, c.ship.slots, scratch);
        EXPECT_EQ(Joined(route), c.nodes) << "entry " << c.entry;
        EXPECT_EQ(route.endCode, c.end) << "entry " << c.entry;
    }
}

TEST(EnemyRoutes, ReplanningWalksOnToTheNeighbourOrBackToTheCentre)
{
    struct Case
    {
        // The code of the place where the enemy now stands. That place is not repeated in the
        // route: from 4, the Engine, the first node is pUp-6.
        int end;
        Ship ship;
        const char* nodes;
    };
    // An enemy leaves for the neighbour even when its own station works, as the rows with an
    // unchanged ship show. If the neighbour is broken or missing, the path turns off to pCentral:
    // from 4 it leaves the upper route at pUp-5 instead of going on to pUp-4.
    const Case cases[] = {
        {4, Ship().Broken(Slot::Engine), "pUp-6 pUp-5 pUp-4 pUp-R3 pUp-R2 CannonUp"},
        {4, Ship().Broken(Slot::Engine).Broken(Slot::CannonUp), "pUp-6 pUp-5 pCentral"},
        {5, Ship().Missing(Slot::Engine), "pUp-R2 pUp-R3 pUp-4 pUp-5 pCentral"},
        {8, Ship(), "pMid-3 pMid-4 pMid-5 CannonDown"},
        {9, Ship().Broken(Slot::Reload), "pMid-5 pCentral"},
        {12, Ship(), "pDown-2 pDown-3 Dash"},
        {13, Ship().Broken(Slot::Rudder), "pCentral"},
        {13, Ship(), "pDown-3 pDown-2 Rudder"},
    };
    std::vector<int8_t> scratch;
    for (const Case& c : cases)
        EXPECT_EQ(Joined(EnemyRoutes::Replan(c.end, c.ship.slots, scratch)), c.nodes) << "end " << c.end;
}

TEST(EnemyRoutes, FromTheCentreTheOnlyWorkingStationIsReachedByItsOwnWay)
{
    const std::map<int, const char*> ways = {
        {Slot::Dash, "Dash"},
        {Slot::Rudder, "pDown-3 pDown-2 Rudder"},
        {Slot::CannonDown, "pMid-5 CannonDown"},
        {Slot::Reload, "pMid-5 pMid-4 pMid-3 Reload"},
        {Slot::Engine, "pUp-5 pUp-6 Engine"},
        {Slot::CannonUp, "pUp-5 pUp-4 pUp-R3 pUp-R2 CannonUp"},
    };
    std::vector<int8_t> scratch;
    for (const auto& [working, nodes] : ways)
    {
        Ship ship;
        // With every other slot broken, the draw at the centre can only give the station under
        // test.
        for (int slot = 0; slot < EnemyRoutes::SlotCount; ++slot)
            if (slot != working)
                ship.Broken(slot);
        EXPECT_EQ(Joined(EnemyRoutes::Replan(EnemyRoutes::EndCentral, ship.slots, scratch)), nodes);
    }
}

TEST(EnemyRoutes, WeightedDrawFollowsTheWeightsAndSkipsWeightZero)
{
    Random::Seed(1234);
    Ship ship;
    // The working weights add up to 4, so CannonUp should get 3/4 of the draws, about 3000 of
    // 4000. The tolerance of 0.05 accepts 2800 to 3200.
    ship.Weight(Slot::CannonUp, 3).Weight(Slot::Engine, 1).Weight(Slot::Reload, 0);
    const int candidates[] = {Slot::CannonUp, Slot::Engine, Slot::Reload};
    std::vector<int8_t> scratch;
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i)
        ++counts[EnemyRoutes::PickWeighted(ship.slots, candidates, 3, scratch)];
    // count() looks without inserting, whereas counts[Slot::Reload] would create the entry.
    EXPECT_EQ(counts.count(Slot::Reload), 0u);
    EXPECT_EQ(counts[Slot::CannonUp] + counts[Slot::Engine], 4000);
    EXPECT_NEAR(counts[Slot::CannonUp] / 4000.0, 0.75, 0.05);
    EXPECT_TRUE(scratch.empty());

    // The same seed draws the same stations.
    auto draws = [&] {
        // Seeding inside the lambda starts both calls from the same state. Seeded once outside,
        // the second twenty draws would carry on the sequence.
        Random::Seed(99);
        std::vector<int> picked;
        for (int i = 0; i < 20; ++i)
            picked.push_back(EnemyRoutes::PickWeighted(ship.slots, candidates, 3, scratch));
        return picked;
    };
    EXPECT_EQ(draws(), draws());
}

TEST(EnemyRoutes, NoRouteWhereNothingCanBeReached)
{
    std::vector<int8_t> scratch;
    Ship none;
    for (int slot = 0; slot < EnemyRoutes::SlotCount; ++slot)
        none.Missing(slot);
    const int candidates[] = {Slot::Rudder, Slot::Dash};
    EXPECT_EQ(EnemyRoutes::PickWeighted(none.slots, candidates, 2, scratch), -1);
    // A ship without stations leaves the enemy standing at the centre.
    for (unsigned seed = 0; seed < 20; ++seed)
    {
        Random::Seed(seed);
        EXPECT_TRUE(EnemyRoutes::Replan(EnemyRoutes::EndCentral, none.slots, scratch).nodes.empty());
    }
    // Codes that are not entries or ends plan nothing.
    for (int code : {0, 3, 14, -1})
    {
        // Entries (1, 2, 6, 7, 10) and ends (4, 5, 8, 9, 11, 12, 13) share one range of numbers
        // without overlap, and these four codes belong to neither.
        EXPECT_TRUE(EnemyRoutes::PlanFromEntry(code, Ship().slots, scratch).nodes.empty());
        EXPECT_TRUE(EnemyRoutes::Replan(code, Ship().slots, scratch).nodes.empty());
    }
    // Every station broken: the centre falls back to any fitted station, never past the list.
    Ship broken;
    for (int slot = 0; slot < EnemyRoutes::SlotCount; ++slot)
        broken.Broken(slot);
    for (unsigned seed = 0; seed < 20; ++seed)
    {
        Random::Seed(seed);
        // Unlike the ship without stations above, these slots are still fitted, so a route must
        // come out for every seed.
        EXPECT_FALSE(EnemyRoutes::Replan(EnemyRoutes::EndCentral, broken.slots, scratch).nodes.empty());
    }
}
