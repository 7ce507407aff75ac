/*
 * Checks ray casts first against bare shapes, then against colliders on real objects. A cast
 * returns the distance along the ray to the first hit, or -1 for a miss, and can also store the
 * hit point through an optional pointer. RaycastColliders applies this to a list, keeps the
 * nearest hit and reports which collider it was.
 */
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
    // From the centre there is no entry point ahead, so the distance to the way out is returned,
    // here the radius.
    EXPECT_FLOAT_EQ(RayVsCircle(centre, kAlongX, 1.0f, centre), 1.0f);                     // from inside
    EXPECT_FLOAT_EQ(RayVsCircle({0.0f, 1.0f, 0.0f}, kAlongX, 1.0f, centre), 5.0f);         // tangent
    EXPECT_FLOAT_EQ(RayVsCircle(kOrigin, -kAlongX, 1.0f, centre), -1.0f);                   // behind
    // The line touches the circle at x = 5, but the ray starts at x = 10 and leads away, so the
    // touch at distance -5 counts as a miss.
    EXPECT_FLOAT_EQ(RayVsCircle({10.0f, 1.0f, 0.0f}, kAlongX, 1.0f, centre), -1.0f);        // tangent behind
    EXPECT_FLOAT_EQ(RayVsCircle(kOrigin, glm::vec3(0.0f), 1.0f, centre), -1.0f);            // no direction
}

TEST(Raycast, BoxAtAnyQuarterTurnAndDiamond)
{
    const glm::vec3 centre(5.0f, 0.0f, 0.0f);
    // A square covers the same area after a quarter turn, so its near face stays at 5 - 1 = 4. The
    // tolerance takes up the rounding of the sines and cosines.
    for (int quarter = 0; quarter < 4; ++quarter)
        EXPECT_NEAR(RayVsBox(kOrigin, kAlongX, centre, {2, 2}, quarter * kPi / 2), 4.0f, 1e-5f) << quarter;
    glm::vec3 hit(0.0f);
    // Turned by an eighth, the square points a corner at the ray. Half its diagonal is the square
    // root of 2, so the hit is at about 3.586.
    EXPECT_NEAR(RayVsBox(kOrigin, kAlongX, centre, {2, 2}, kPi / 4, &hit), 5.0f - std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(hit.x, 5.0f - std::sqrt(2.0f), 1e-5f);
    EXPECT_FLOAT_EQ(RayVsBox(centre, kAlongX, centre, {2, 2}, 0.0f), 1.0f);                 // leaves the box
    EXPECT_FLOAT_EQ(RayVsBox({0.0f, 3.0f, 0.0f}, kAlongX, centre, {2, 2}, 0.0f), -1.0f);    // passes above
}

TEST(Raycast, SegmentCasesAndParallelRay)
{
    // The third vector is perpendicular to the wall and has length 2. The distance below is still
    // 3, so that length must not scale the result.
    const RaySegment wall{{3, -1, 0}, {3, 1, 0}, {-2, 0, 0}};
    glm::vec3 hit(7.0f);
    EXPECT_FLOAT_EQ(RayVsSegment(kOrigin, kAlongX, wall, &hit), 3.0f);
    EXPECT_FLOAT_EQ(hit.x, 3.0f);
    EXPECT_FLOAT_EQ(RayVsSegment({0, 2, 0}, kAlongX, wall), -1.0f);                         // beyond an end
    EXPECT_FLOAT_EQ(RayVsSegment({0, 0, 0}, {0, 1, 0}, wall), -1.0f);                       // parallel
    // The odd starting value shows whether a miss writes to the point; it must not.
    glm::vec3 untouched(7.0f);
    EXPECT_FLOAT_EQ(RayVsSegment({4, 0, 0}, kAlongX, wall, &untouched), -1.0f);             // behind
    EXPECT_FLOAT_EQ(untouched.x, 7.0f);
}

#include "PhysicsFixture.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/OBBCollider.h"

using RaycastColliderTest = PhysicsTest;

TEST_F(RaycastColliderTest, NearestActiveColliderWins)
{
    // Circle and box both begin at x = 4, the circle through its radius of 1 and the box through
    // its half width of 1. The third collider lies behind them at 9 and shows a corner to the ray.
    GameObject* near = MakeObject("near", 5, 0);
    GameObject* tie = MakeObject("tie", 5, 0);
    GameObject* far = MakeObject("far", 9, 0);
    auto* circle = AddCollider<CircleCollider>(near);
    circle->mRadiusMultiplier = 1.0f;
    auto* box = AddCollider<BoxCollider>(tie);
    box->mSizeMultiplier = {2, 2};
    auto* turned = AddCollider<OBBCollider>(far);
    turned->mSizeMultiplier = {2, 2};
    turned->mOrientation = kPi / 4;

    EXPECT_FLOAT_EQ(RaycastCollider(kOrigin, kAlongX, circle), 4.0f);
    EXPECT_NEAR(RaycastCollider(kOrigin, kAlongX, turned), 9.0f - std::sqrt(2.0f), 1e-5f);
    EXPECT_FLOAT_EQ(RaycastCollider(kOrigin, -kAlongX, box), -1.0f);

    ColliderComponent* hit = nullptr;
    glm::vec3 point(0.0f);
    // The farthest collider comes first, so taking the first hit would fail. The null entry must
    // be passed over, and the box wins the tie because an equal distance does not replace the hit
    // already found.
    EXPECT_FLOAT_EQ(RaycastColliders(kOrigin, kAlongX, hit, &point, {turned, nullptr, box, circle}), 4.0f);
    EXPECT_EQ(hit, box);   // the earlier of two hits at the same distance
    EXPECT_FLOAT_EQ(point.x, 4.0f);

    // Inactive colliders are left out of a list cast, so the ray now reaches the turned box behind
    // them.
    box->mActive = false;
    circle->mActive = false;
    EXPECT_NEAR(RaycastColliders(kOrigin, kAlongX, hit, nullptr, {box, circle, turned}), 9.0f - std::sqrt(2.0f),
                1e-5f);
    EXPECT_EQ(hit, turned);
    EXPECT_FLOAT_EQ(RaycastCollider(kOrigin, kAlongX, box), 4.0f);   // alone, the flag is not consulted

    // On a miss both outputs keep what the caller had in them, so the return value has to be
    // tested before they are used. An empty list counts as a miss too.
    ColliderComponent* untouched = circle;
    glm::vec3 kept(7.0f);
    EXPECT_FLOAT_EQ(RaycastColliders(kOrigin, -kAlongX, untouched, &kept, {box, circle, turned}), -1.0f);
    EXPECT_EQ(untouched, circle);
    EXPECT_EQ(kept, glm::vec3(7.0f));
    EXPECT_FLOAT_EQ(RaycastColliders(kOrigin, kAlongX, untouched, &kept, {}), -1.0f);
}
