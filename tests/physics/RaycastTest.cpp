#include "physics/Raycast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
    constexpr float kPi = std::numbers::pi_v<float>;
    const glm::vec3 kOrigin(0.0f);
    const glm::vec3 kAlongX(1.0f, 0.0f, 0.0f);
}

TEST(Raycast, CircleCases)
{
    const glm::vec3 centre(5.0f, 0.0f, 0.0f);
    glm::vec3 hit(0.0f);
    EXPECT_FLOAT_EQ(RayVsCircle(kOrigin, kAlongX, 1.0f, centre), 4.0f);
    EXPECT_FLOAT_EQ(RayVsCircle(kOrigin, kAlongX, 1.0f, centre, &hit), 4.0f);
    EXPECT_FLOAT_EQ(hit.x, 4.0f);
    EXPECT_FLOAT_EQ(RayVsCircle(centre, kAlongX, 1.0f, centre), 1.0f);                     // from inside
    EXPECT_FLOAT_EQ(RayVsCircle({0.0f, 1.0f, 0.0f}, kAlongX, 1.0f, centre), 5.0f);         // tangent
    EXPECT_FLOAT_EQ(RayVsCircle(kOrigin, -kAlongX, 1.0f, centre), -1.0f);                   // behind
    EXPECT_FLOAT_EQ(RayVsCircle({10.0f, 1.0f, 0.0f}, kAlongX, 1.0f, centre), -1.0f);        // tangent behind
    EXPECT_FLOAT_EQ(RayVsCircle(kOrigin, glm::vec3(0.0f), 1.0f, centre), -1.0f);            // no direction
}

TEST(Raycast, BoxAtAnyQuarterTurnAndDiamond)
{
    const glm::vec3 centre(5.0f, 0.0f, 0.0f);
    for (int quarter = 0; quarter < 4; ++quarter)
        EXPECT_NEAR(RayVsBox(kOrigin, kAlongX, centre, {2, 2}, quarter * kPi / 2), 4.0f, 1e-5f) << quarter;
    glm::vec3 hit(0.0f);
    EXPECT_NEAR(RayVsBox(kOrigin, kAlongX, centre, {2, 2}, kPi / 4, &hit), 5.0f - std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(hit.x, 5.0f - std::sqrt(2.0f), 1e-5f);
    EXPECT_FLOAT_EQ(RayVsBox(centre, kAlongX, centre, {2, 2}, 0.0f), 1.0f);                 // leaves the box
    EXPECT_FLOAT_EQ(RayVsBox({0.0f, 3.0f, 0.0f}, kAlongX, centre, {2, 2}, 0.0f), -1.0f);    // passes above
}

TEST(Raycast, SegmentCasesAndParallelRay)
{
    const RaySegment wall{{3, -1, 0}, {3, 1, 0}, {-2, 0, 0}};
    glm::vec3 hit(7.0f);
    EXPECT_FLOAT_EQ(RayVsSegment(kOrigin, kAlongX, wall, &hit), 3.0f);
    EXPECT_FLOAT_EQ(hit.x, 3.0f);
    EXPECT_FLOAT_EQ(RayVsSegment({0, 2, 0}, kAlongX, wall), -1.0f);                         // beyond an end
    EXPECT_FLOAT_EQ(RayVsSegment({0, 0, 0}, {0, 1, 0}, wall), -1.0f);                       // parallel
    glm::vec3 untouched(7.0f);
    EXPECT_FLOAT_EQ(RayVsSegment({4, 0, 0}, kAlongX, wall, &untouched), -1.0f);             // behind
    EXPECT_FLOAT_EQ(untouched.x, 7.0f);
}
