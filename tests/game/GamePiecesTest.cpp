// The game's pure pieces: timed paths, the damage rule and the damage look, camera steps,
// shakes, the ship box, events between listeners.
#include "core/EngineGlobals.h"
#include "game/GameEvents.h"
#include "game/presentation/CameraLogic.h"
#include "game/presentation/CameraShake.h"
#include "game/ship/DespawnLogic.h"
#include "game/ship/Path.h"
#include "game/ship/StationInterface.h"
#include "game/ship/StationOutlineControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace
{
    glm::vec3 V(float x, float y, float z = 0.0f) { return glm::vec3(x, y, z); }

    // Compares by component with a tolerance, as curve and time arithmetic rarely gives exact
    // floats.
    void ExpectNear(const glm::vec3& a, const glm::vec3& b)
    {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }

    // Sets the global frame time for one scope. The destructor restores it even when an ASSERT
    // leaves the test early, so no other test inherits the value. It must be a named variable: a
    // temporary would restore the time at once.
    struct FrameTime
    {
        explicit FrameTime(float seconds) : saved(DeltaTime) { DeltaTime = seconds; }
        ~FrameTime() { DeltaTime = saved; }
        float saved;
    };
}

TEST(Path, EvaluatesByTime)
{
    Path line;
    line.AddLinearSegment(2.0f, V(0, 0), V(10, 0));
    Path raised;
    // Both points lie at z 4, but a linear segment is expected to give z 0, while the Bezier curve
    // below keeps its z of 4.
    raised.AddLinearSegment(2.0f, V(0, 0, 4), V(10, 0, 4));
    Path curve;
    // The arguments are start, end, control point and seconds. Halfway, the curve is at 0.25 x
    // (0,0) + 0.5 x (5,10) + 0.25 x (10,0) = (5,5).
    curve.AddBezierSegment(V(0, 0, 4), V(10, 0, 4), V(5, 10, 4), 1.0f);
    // Time runs on across the segments: at 2.5 s the second one is 1.5 s into its 3 s, half of the
    // way from y 0 to y 6, so y is 3.
    Path twoParts;
    twoParts.AddLinearSegment(1.0f, V(0, 0), V(1, 0));
    twoParts.AddLinearSegment(3.0f, V(1, 0), V(1, 6));
    Path empty;

    // Times before the start or after the end give the first or last point, and a path with no
    // segments gives the origin.
    const struct
    {
        const Path* path;
        float t;
        glm::vec3 expected;
    } cases[] = {
        {&line, 1.0f, V(5, 0)},         {&line, -1.0f, V(0, 0)},         {&line, 5.0f, V(10, 0)},
        {&line, 2.0f, V(10, 0)},        {&raised, 1.0f, V(5, 0, 0)},     {&curve, 0.5f, V(5, 5, 4)},
        {&twoParts, 1.0f, V(1, 0)},     {&twoParts, 2.5f, V(1, 3)},      {&empty, 1.0f, V(0, 0)},
    };
    for (const auto& c : cases)
        ExpectNear(c.path->GetPositionAtTime(c.t), c.expected);

    // One added segment makes two entries. The second closes the path and holds the total time,
    // here 2 s.
    ASSERT_EQ(line.mSegments.size(), 2u);
    EXPECT_FLOAT_EQ(line.mSegments[1].StartTime, 2.0f);
    EXPECT_FLOAT_EQ(line.mSegments[0].SegmentVelocity, 5.0f);
    // The closing entry also carries the length so far: 1 for the first segment plus 6 for the
    // second.
    EXPECT_FLOAT_EQ(twoParts.mSegments[2].StartDistance, 7.0f);
    // The parabola from (0,0) over (5,10) to (10,0) is about 14.79 long.
    EXPECT_NEAR(curve.mSegments[0].SegmentDistance, 14.789f, 0.01f);
}

TEST(Path, StoresAndRejectsDamagedRecords)
{
    Path path;
    path.AddLinearSegment(2.0f, V(0, 0), V(10, 0));
    path.AddBezierSegment(V(10, 0), V(20, 0), V(15, 5), 0.8f);
    Json::Value stored;
    path.ToJson(stored);
    // The stored size counts the closing entry too: two segments plus one.
    EXPECT_EQ(stored["mSize"].asInt(), 3);

    Path read;
    read.AddLinearSegment(1.0f, V(5, 5), V(6, 6));   // replaced, never doubled
    read.FromJson(stored);
    ASSERT_EQ(read.mSegments.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(read.mSegments[i].mType, path.mSegments[i].mType);
        EXPECT_FLOAT_EQ(read.mSegments[i].StartTime, path.mSegments[i].StartTime);
        ExpectNear(read.mSegments[i].pos[2], path.mSegments[i].pos[2]);
    }

    // With a size of 1 there is no entry after the first to end the segment, so the position must
    // stay at the first point at whatever time is asked here.
    Json::Value single = stored;
    single["mSize"] = 1;
    Path one;
    one.FromJson(single);
    ExpectNear(one.GetPositionAtTime(1.0f), V(0, 0));

    Json::Value damaged = stored;
    // The size claims 40 entries where three are stored. The record is refused as a whole, leaving
    // an empty path and not a partly filled one.
    damaged["mSize"] = 40;
    Path none;
    none.FromJson(damaged);
    EXPECT_TRUE(none.mSegments.empty());

    // A segment of no time stands for its end point instead of dividing by zero.
    Path instant;
    instant.AddLinearSegment(0.0f, V(0, 0), V(4, 0));
    // A length of 4 over 0 seconds would be infinite; the velocity is kept at 0, and the position
    // at time 0 is the first point.
    EXPECT_EQ(instant.mSegments[0].SegmentVelocity, 0.0f);
    ExpectNear(instant.GetPositionAtTime(0.0f), V(0, 0));
}

// A hit that brings life to the threshold or below stops at the threshold, which then drops by one
// but not below 0. So 12 - 5 gives 11, not 7, with the threshold going from 11 to 10, and one hit
// crosses a single threshold. Landing exactly on it counts: 11.5 - 0.5 = 11 crosses, while 3.2 -
// 0.1 = 3.1 stays above 3.
TEST(ShipDamage, ThresholdRule)
{
    const struct
    {
        float life;
        int32_t threshold;
        float amount;
        float lifeAfter;
        int32_t thresholdAfter;
        bool breaks;
    } cases[] = {
        {12.0f, 11, 0.5f, 11.5f, 11, false}, {11.5f, 11, 0.5f, 11.0f, 10, true},
        {12.0f, 11, 5.0f, 11.0f, 10, true},  {0.5f, 0, 1.0f, 0.0f, 0, true},
        {3.2f, 3, 0.1f, 3.1f, 3, false},
    };
    for (const auto& c : cases)
    {
        const StationInterface::DamageStep step = StationInterface::ApplyDamage(c.life, c.threshold, c.amount);
        EXPECT_FLOAT_EQ(step.life, c.lifeAfter) << c.life << " - " << c.amount;
        EXPECT_EQ(step.threshold, c.thresholdAfter);
        EXPECT_EQ(step.crossed, c.breaks);
    }
}

// The look gets worse in two rounds over the same four groups of parts: steps 0 to 3 put on
// "broken1", steps 4 to 7 "broken2".
TEST(ShipDamage, LookSteps)
{
    const struct
    {
        const char* firstPart;
        const char* secondPart;
        const char* skin;
    } expected[] = {
        {"helixes", nullptr, "broken1"}, {"rearSails", nullptr, "broken1"}, {"back", nullptr, "broken1"},
        {"front", "jaws", "broken1"},    {"helixes", nullptr, "broken2"},   {"rearSails", nullptr, "broken2"},
        {"back", nullptr, "broken2"},    {"front", "jaws", "broken2"},
    };
    for (int step = 0; step < 8; ++step)
    {
        const StationInterface::LookStep* look = StationInterface::DamageLook(step);
        // Stops the test before the lines below read through a null pointer.
        ASSERT_NE(look, nullptr);
        EXPECT_STREQ(look->parts[0], expected[step].firstPart);
        EXPECT_EQ(look->parts[1] == nullptr, expected[step].secondPart == nullptr);
        EXPECT_STREQ(look->skin, expected[step].skin);
    }
    // Steps outside 0 to 7 have no look, so a caller has to check for null.
    EXPECT_EQ(StationInterface::DamageLook(8), nullptr);
    EXPECT_EQ(StationInterface::DamageLook(-1), nullptr);
}

TEST(CameraLogicSteps, StepAndZoomRules)
{
    FrameTime frame(0.5f);
    CameraLogic camera;
    // This is the rate a step falls back on when its own is nearly zero: 10 x 2 x 0.5 = 10 in the
    // fourth case.
    camera.mTransMultiplier.y = 2.0f;

    // A step adds (to - from) x rate x frame time to the current value. In the last case that is
    // (10 - 4) x 1 x 0.5 = 3, counted from the start value 0 and not from 4.
    const struct
    {
        float rate, from, to, start, expected;
    } steps[] = {
        {1.0f, 0.0f, 10.0f, 0.0f, 5.0f},     // 10 x 1 x 0.5 towards the target
        {1.0f, 10.0f, 0.0f, 10.0f, 5.0f},
        {1.0f, 9.95f, 10.0f, 3.0f, 10.0f},   // within 0.1: snaps, whatever the value
        {0.003f, 0.0f, 10.0f, 0.0f, 10.0f},  // a tiny rate takes the frame's rate (2)
        {1.0f, 4.0f, 10.0f, 0.0f, 3.0f},     // "from" measures only: the value steps from itself
    };
    for (const auto& s : steps)
    {
        camera.mCameraPos = glm::vec2(s.start, 0.0f);
        camera.StepPosition(s.rate, s.from, 0.0f, s.to, 0.0f);
        EXPECT_NEAR(camera.mCameraPos.x, s.expected, 1e-4f) << s.from << " to " << s.to;
    }

    // y holds while the camera is pushed.
    camera.mCameraPos = glm::vec2(0.0f, 0.0f);
    // By the rule for x, this step would raise y by 5; any push above zero must suppress that.
    camera.mPush = 1.0f;
    camera.StepPosition(1.0f, 0.0f, 0.0f, 0.0f, 10.0f);
    EXPECT_FLOAT_EQ(camera.mCameraPos.y, 0.0f);
}

// The edges belong to the box, as x 12 is inside and 12.01 is not. The right side narrows lower
// down: x 11 is inside at y -3.9 but outside at -5, where 9.5 still fits. The box moves with the
// ship's height, so y 5 is inside for a ship at 10 but would be above one at 0.
TEST(CameraLogicSteps, ShipBoxEdges)
{
    const struct
    {
        glm::vec3 player;
        float shipY;
        bool inside;
    } cases[] = {
        {V(-8, -8), 0.0f, true},  {V(12, 0), 0.0f, true},   {V(12.01f, -1), 0.0f, false},
        {V(11, -5), 0.0f, false}, {V(9.5f, -5), 0.0f, true}, {V(11, -3.9f), 0.0f, true},
        {V(0, 0.1f), 0.0f, false}, {V(0, 12), 10.0f, false}, {V(0, 5), 10.0f, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CameraLogic::InShipBox(c.player, c.shipY), c.inside) << c.player.x << ", " << c.player.y;
}

TEST(CameraShakeRecords, StrongestShakeLeadsAndFinishedOnesLeave)
{
    FrameTime frame(0.1f);
    CameraShake shake;
    shake.AddShake(ShakeRecord::Constant, 3.0f, 1.0f);
    shake.AddShake(ShakeRecord::RampDown, 10.0f, 0.5f);
    shake.AddShake(ShakeRecord::Constant, 50.0f, 0.0f);   // no time: contributes nothing
    shake.ComputeShake();
    // The shakes are not added up: the strongest one sets the magnitude. Time advances before the
    // strength is taken, so the ramp is already 0.1 s into its 0.5 s: 10 x (1 - 0.2) = 8.
    EXPECT_NEAR(shake.mMagnitude, 8.0f, 1e-4f);
    for (int i = 0; i < 6; ++i)
        shake.ComputeShake();
    // After 0.7 s the ramp is over, and the weaker constant shake, which lasts 1 s, takes the
    // lead.
    EXPECT_NEAR(shake.mMagnitude, 3.0f, 1e-4f);
    for (int i = 0; i < 10; ++i)
        shake.ComputeShake();
    EXPECT_TRUE(shake.mShakes.empty());
    const glm::vec2 lastOffset = shake.mShakeOffset;
    shake.ComputeShake();
    EXPECT_EQ(shake.mMagnitude, 0.0f);
    // With no shake left the offset keeps its last value, so the end shows in the magnitude and
    // not in a zero offset.
    EXPECT_EQ(shake.mShakeOffset, lastOffset);

    CameraShake constant;
    constant.AddShake(ShakeRecord::Constant, 1.5f, 2.0f);
    // Fifteen frames are 1.5 s of the shake's 2 s, so it is running throughout. The offset on each
    // axis stays within a tenth of the magnitude, 0.15 for 1.5.
    for (int i = 0; i < 15; ++i)
    {
        constant.ComputeShake();
        EXPECT_GE(constant.mShakeOffset.x, -0.15f);
        EXPECT_LE(constant.mShakeOffset.x, 0.15f);
        EXPECT_GE(constant.mShakeOffset.y, -0.15f);
        EXPECT_LE(constant.mShakeOffset.y, 0.15f);
    }
}

TEST(GameEventsDelivery, OutlineListenersInOrderAndNotAfterDestruction)
{
    FrameTime frame(0.1f);
    auto first = std::make_unique<StationOutlineControl>();
    auto second = std::make_unique<StationOutlineControl>();
    first->mStation = 3;
    second->mStation = 3;
    // Both start dark, so a lit outline below can come only from the event.
    first->mActive = second->mActive = false;

    StationOutlineEvent timed;
    timed.station = 3;
    timed.duration = 0.2f;
    GameEvents::Send(timed);
    EXPECT_TRUE(first->mActive);
    EXPECT_TRUE(second->mActive);
    EXPECT_FLOAT_EQ(second->mHighlightTimer, 0.2f);

    // Another station's number, and a held highlight, leave the timer alone.
    StationOutlineEvent other;
    other.station = 4;
    other.duration = 9.0f;
    GameEvents::Send(other);
    StationOutlineEvent held;
    held.station = 3;
    held.duration = HoldHighlight;
    GameEvents::Send(held);
    EXPECT_FLOAT_EQ(first->mHighlightTimer, 0.2f);
    // Three frames of 0.1 s outlast the 0.2 s timer with one to spare for rounding. The outline
    // goes dark although a hold was sent meanwhile: a hold does not prolong a countdown that is
    // already running.
    for (int i = 0; i < 3; ++i)
        first->Update();
    EXPECT_FALSE(first->mActive);

    // The destructor has to take the listener off the list, or the next send would call into freed
    // memory.
    second.reset();
    GameEvents::Send(timed);   // the destroyed listener is gone from the list
    EXPECT_TRUE(first->mActive);

    // No listener at all: nothing happens.
    GameEvents::Send(LevelFinished{});
}

TEST(Despawn, LeftLimit)
{
    // Both results fit the first value minus twice the second minus 20: 0 - 60 - 20 = -80 and 10 -
    // 120 - 20 = -130.
    EXPECT_FLOAT_EQ(DespawnLogic::LeftLimit(0.0f, 30.0f), -80.0f);
    EXPECT_FLOAT_EQ(DespawnLogic::LeftLimit(10.0f, 60.0f), -130.0f);
}
