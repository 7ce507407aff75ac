/*
 * Checks the narrow-phase geometry without any objects or colliders. Most shape pairs run through
 * one table: RunTest picks the function for a pair, and the loop compares the contact's normal,
 * depth and point with the expected ones. The later tests cover what the table leaves out, such as
 * turned normals, depth in z, positions that are not numbers, and points inside rectangles.
 */
#include "physics/ShapeTests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace
{
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kEps = 1e-4f;

    enum class Shape { Circle, Box, OrientedBox };

    // One shape of a narrow-phase case: a circle uses size.x as its radius.
    struct ShapeData
    {
        Shape shape;
        glm::vec3 centre;
        // Full width and height for boxes, not half of them.
        glm::vec2 size;
        float angle = 0.0f;
    };

    // The normal points from a towards b. For a pair that does not touch, the contact fields are
    // not compared and can keep their defaults.
    struct ContactCase
    {
        std::string name;
        ShapeData a;
        ShapeData b;
        bool touching;
        glm::vec3 normal{0.0f};
        float penetration = 0.0f;
        glm::vec3 point{0.0f};
        // Off where the touching faces are parallel: two corners are then equally deep, and either
        // could serve as the contact point.
        bool checkPoint = true;
    };

    // Runs the geometric test that fits the pair, the first shape as the test's first one.
    bool RunTest(const ShapeData& a, const ShapeData& b, ContactManifold* m)
    {
        // In a mixed pair the box has to come first. A circle listed before a box would match none
        // of these checks and fall through to the oriented box test. A plain box against an
        // oriented one ends there too, with angle 0.
        if (a.shape == Shape::Circle && b.shape == Shape::Circle)
            return CircleCircleTest(a.centre, b.centre, a.size.x, b.size.x, m);
        if (a.shape == Shape::Box && b.shape == Shape::Circle)
            return BoxCircleTest(a.centre, b.centre, a.size.x, a.size.y, b.size.x, m);
        if (a.shape == Shape::Box && b.shape == Shape::Box)
            return BoxBoxTest(a.centre, a.size, b.centre, b.size, m);
        if (a.shape == Shape::OrientedBox && b.shape == Shape::Circle)
            return CircleOrientedBoxTest(a.centre, a.size, a.angle, b.centre, b.size.x, m);
        return OrientedBoxTest(a.centre, a.size, a.angle, b.centre, b.size, b.angle, m);
    }

    ShapeData Circle(float x, float y, float r) { return {Shape::Circle, {x, y, 0}, {r, r}}; }
    ShapeData Box(float x, float y, float w, float h) { return {Shape::Box, {x, y, 0}, {w, h}}; }
    ShapeData Obb(float x, float y, float w, float h, float a) { return {Shape::OrientedBox, {x, y, 0}, {w, h}, a}; }
}

TEST(ShapeTests, ContactTableForEveryShapePair)
{
    // Half the diagonal of a 2 by 2 box, and so how far its corner reaches along x when it is
    // turned by an eighth.
    const float r2 = std::sqrt(2.0f);
    // Touching exactly is no contact between two circles or two boxes, but a circle of radius 0 on
    // a box edge is one, with depth 0. For a circle centre inside a box, the depth is the way to
    // the nearest face plus the radius: 1 + 1 = 2 in "circle centre inside box". Equal overlaps of
    // two boxes go to the y axis, as with the crossing thin boxes, where both are (10 + 1) / 2 =
    // 5.5. In the separating axes example, the turned box's corner is at 1.5 - 1.414 = 0.086 and
    // the other's face at 1, an overlap of 0.914.
    const std::vector<ContactCase> cases = {
        // circle - circle
        {"circles exactly touching", Circle(0, 0, 1), Circle(2, 0, 1), false},
        {"circles just overlapping", Circle(0, 0, 1), Circle(1.999f, 0, 1), true, {1, 0, 0}, 0.001f, {1, 0, 0}},
        {"circle inside circle", Circle(0, 0, 3), Circle(0, -1, 1), true, {0, -1, 0}, 3.0f, {0, -3, 0}},
        {"coincident circles push upwards", Circle(2, 2, 1), Circle(2, 2, 0.5f), true, {0, 1, 0}, 1.5f, {2, 3, 0}},
        // box - circle
        {"circle beside box", Box(0, 0, 2, 2), Circle(1.5f, 0, 1), true, {1, 0, 0}, 0.5f, {1, 0, 0}},
        {"circle off a corner", Box(0, 0, 2, 2), Circle(1.6f, 1.6f, 0.5f), false},
        {"circle centre inside box", Box(0.5f, 0, 4, 2), Circle(0, 0, 1), true, {0, 1, 0}, 2.0f, {0, 0, 0}},
        {"circle centre at tall box centre", Box(0, 0, 1, 3), Circle(0, 0, 0.5f), true, {1, 0, 0}, 1.0f, {0, 0, 0}},
        {"circle inside below centre", Box(0, 0, 4, 4), Circle(0, -1, 0.5f), true, {0, -1, 0}, 1.5f, {0, -1, 0}},
        {"zero radius on the edge", Box(0, 0, 2, 2), Circle(1, 0.5f, 0), true, {1, 0, 0}, 0.0f, {1, 0.5f, 0}},
        {"zero radius just outside", Box(0, 0, 2, 2), Circle(1.001f, 0, 0), false},
        // box - box
        {"diagonal unit boxes", Box(0, 0, 1, 1), Box(0.5f, 0.5f, 1, 1), true, {0, 1, 0}, 0.5f, {0, 0, 0}},
        {"boxes touching along an edge", Box(0, 0, 2, 2), Box(2, 0, 2, 2), false},
        {"box inside box", Box(0, 0, 4, 4), Box(-1.5f, 0, 1, 1), true, {-1, 0, 0}, 1.0f, {-1, 0.5f, 0}},
        {"crossing thin boxes", Box(0, 0, 10, 1), Box(0, 0, 1, 10), true, {0, 1, 0}, 5.5f, {0, 0, 0}},
        // oriented box - circle
        {"circle against turned box", Obb(0, 0, 2, 2, kPi / 4), Circle(2, 0, 1), true, {1, 0, 0}, r2 - 1,
         {r2, 0, 0}},
        {"circle far from turned box", Obb(0, 0, 2, 2, kPi / 4), Circle(5, 0, 1), false},
        // oriented box - oriented box (and boxes as angle-0 oriented ones)
        {"separating axes example", Obb(0, 0, 2, 2, 0), Obb(1.5f, 0, 2, 2, kPi / 4), true, {1, 0, 0},
         r2 - 0.5f, {1.5f - r2, 0, 0}},
        {"turned boxes apart", Obb(0, 0, 2, 2, kPi / 6), Obb(4, 0, 2, 2, kPi / 3), false},
        {"box against turned box", Obb(0, 0, 2, 2, kPi / 2), Obb(0, 1.5f, 2, 2, 0), true, {0, 1, 0}, 0.5f,
         {1, 1, 0}, false},
    };

    for (const ContactCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ContactManifold m;
        // Callers may pass no manifold, and the answer must be the same with and without one.
        EXPECT_EQ(RunTest(c.a, c.b, nullptr), c.touching);
        // Stops the test on a wrong answer, since the values compared below would then mean
        // nothing.
        ASSERT_EQ(RunTest(c.a, c.b, &m), c.touching);
        if (!c.touching)
            continue;
        EXPECT_NEAR(m.normal.x, c.normal.x, kEps);
        EXPECT_NEAR(m.normal.y, c.normal.y, kEps);
        EXPECT_NEAR(m.penetration, c.penetration, 1e-3f);
        if (c.checkPoint)
        {
            EXPECT_NEAR(m.point.x, c.point.x, kEps);
            EXPECT_NEAR(m.point.y, c.point.y, kEps);
        }
    }
}

TEST(ShapeTests, OrientedCircleNormalTurnsWithTheBox)
{
    // A circle above a box turned by a quarter turn: in the box frame the circle lies to
    // the right, and the normal turned back points up.
    ContactManifold m;
    // The turn lays the long side along x, so the box reaches only 1 upwards. The circle's lowest
    // point is at 1.5 - 1 = 0.5, which gives the depth of 0.5, and the contact lies on the box's
    // face at y = 1.
    ASSERT_TRUE(CircleOrientedBoxTest({0, 0, 0}, {2, 4}, kPi / 2, {0, 1.5f, 0}, 1, &m));
    EXPECT_NEAR(m.normal.x, 0.0f, kEps);
    EXPECT_NEAR(m.normal.y, 1.0f, kEps);
    EXPECT_NEAR(m.penetration, 0.5f, kEps);
    EXPECT_NEAR(m.point.y, 1.0f, kEps);
}

// The centres are 1.5 apart in the plane but 50 apart in z. A quick distance check that included z
// would reject both pairs.
TEST(ShapeTests, DepthIgnoredByTheRejectDistances)
{
    // A box drawn at another depth still touches the circle at z 0.
    EXPECT_TRUE(CircleOrientedBoxTest({0, 0, 50}, {2, 2}, 0.3f, {1.5f, 0, 0}, 1, nullptr));
    EXPECT_TRUE(OrientedBoxTest({0, 0, 50}, {2, 2}, 0.3f, {1.5f, 0, 0}, {2, 2}, 0.0f, nullptr));
}

TEST(ShapeTests, ShapesAtANonFinitePlaceTouchNothing)
{
    // A comparison with NaN is false, so a test that only looks for reasons to reject would run to
    // its end and report a contact. Each function has to come out as not touching instead.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(OrientedBoxTest({nan, 0, 0}, {2, 2}, 0.3f, {0, 0, 0}, {2, 2}, 0.0f, nullptr));
    EXPECT_FALSE(CircleOrientedBoxTest({nan, 0, 0}, {2, 2}, 0.3f, {0, 0, 0}, 1, nullptr));
    EXPECT_FALSE(BoxCircleTest({0, 0, 0}, {nan, 0, 0}, 2, 2, 1, nullptr));
    EXPECT_FALSE(BoxBoxTest({0, 0, 0}, {2, 2}, {nan, 0, 0}, {2, 2}, nullptr));
    EXPECT_FALSE(CircleCircleTest({0, 0, 0}, {nan, 0, 0}, 1, 1, nullptr));
}

TEST(ShapeTests, PointInRectanglesIncludesBounds)
{
    // The rectangle reaches 1 from its centre each way, so this point is its very corner and still
    // counts as inside.
    EXPECT_TRUE(PointInRect({1, 1, 0}, {0, 0, 0}, 2, 2));
    EXPECT_FALSE(PointInRect({1.01f, 0, 0}, {0, 0, 0}, 2, 2));
    // After the quarter turn, the 4 by 1 rectangle reaches 2 upwards and 0.5 sideways. The same
    // 1.9 is therefore inside along y and outside along x.
    EXPECT_TRUE(PointInOrientedRect({0, 1.9f, 0}, {0, 0, 0}, 4, 1, kPi / 2));
    EXPECT_FALSE(PointInOrientedRect({1.9f, 0, 0}, {0, 0, 0}, 4, 1, kPi / 2));
}

TEST(ShapeTests, MultipleOfPiAllowsFloatRounding)
{
    EXPECT_TRUE(IsMultipleOfPi(0.0f));
    EXPECT_TRUE(IsMultipleOfPi(kPi));
    // An angle converted from degrees in float may miss pi by a rounding error and must still be
    // accepted.
    EXPECT_TRUE(IsMultipleOfPi(180.0f * 0.017453292f));
    EXPECT_TRUE(IsMultipleOfPi(-kPi));
    EXPECT_TRUE(IsMultipleOfPi(4 * kPi));
    // A box turned by a multiple of pi covers the same area as an unturned one, which is not true
    // in general of a quarter turn.
    EXPECT_FALSE(IsMultipleOfPi(kPi / 2));
    EXPECT_FALSE(IsMultipleOfPi(kPi / 6));
    // Sets a limit to the tolerance: a turn of 0.01 radians is a real one and must not be rounded
    // away.
    EXPECT_FALSE(IsMultipleOfPi(0.01f));
}
