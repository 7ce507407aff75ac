// The arithmetic the level events rest on: how hard the ship brakes for a building, when
// the scared creature sees the ship, and how the woken crew spreads around the ship.
#include "core/EngineGlobals.h"
#include "game/levels/BuildingEvent.h"
#include "game/levels/ScaredEnemy.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LevelRules, TheShipBrakesToStopAtTheBuilding)
{
    // v 5 over d 10: -1.25 per second per second, and the ship covers d before it stands.
    EXPECT_FLOAT_EQ(BuildingEvent::Deceleration(5.0f, 10.0f), -1.25f);
    const float deceleration = BuildingEvent::Deceleration(5.0f, 10.0f);
    float speed = 5.0f, travelled = 0.0f;
    const float step = 1.0f / 600.0f;
    while (speed > 0.0f)
    {
        travelled += speed * step;
        speed += deceleration * step;
    }
    EXPECT_NEAR(travelled, 10.0f, 0.02f);
    // A building right at the marker stops the ship at once instead of dividing by zero.
    EXPECT_TRUE(std::isinf(BuildingEvent::Deceleration(5.0f, 0.0f)));
    EXPECT_LT(BuildingEvent::Deceleration(5.0f, 0.0f), 0.0f);
}

TEST(LevelRules, TheScaredCreatureSeesTheShipInsideItsBoxOnly)
{
    ScaredEnemy creature;
    const glm::vec3 own(100.0f, 0.0f, 0.0f);
    struct Case
    {
        glm::vec3 ship;
        bool seen;
    };
    // Default box: 25 to the left, 5 to the right, 10 up and down, edges not included.
    const Case cases[] = {{{96.0f, 0.0f, 0.0f}, true},  {{106.0f, 0.0f, 0.0f}, false}, {{75.0f, 0.0f, 0.0f}, false},
                          {{76.0f, 9.9f, 0.0f}, true},  {{104.9f, -9.9f, 0.0f}, true}, {{90.0f, 10.0f, 0.0f}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(creature.SeesShip(own, c.ship), c.seen) << c.ship.x << ", " << c.ship.y;
}

TEST(LevelRules, TheWokenCrewSpreadsAboveAndBelowTheShip)
{
    DeltaTime = 0.5f;
    struct Case
    {
        float enemy, offset, step;
    };
    // The ship at 0. Far from its goal an enemy moves 5 a second towards the ship's side of it;
    // near it, by what is left per second; beyond 30 it is left alone.
    const Case cases[] = {
        {20.0f, 6.0f, -2.5f},  // above, 14 over its goal: down at 5 a second
        {9.0f, 6.0f, -1.5f},   // above, 3 over: the remaining 3 per second
        {-2.0f, 6.0f, -2.0f},  // below the ship: its goal is 6 below, 4 away: the rest
        {1.0f, 10.0f, -2.5f},  // above, 9 under its goal: the far step still points at the ship
        {-40.0f, 6.0f, 0.0f},  // 34 from its goal: not moved
        {2.0f, 6.0f, 2.0f},    // above but below its goal: up by the remaining 4 per second
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ScaredEnemy::SpreadStep(c.enemy, 0.0f, c.offset), c.step) << c.enemy;
    DeltaTime = 0.0f;
}
