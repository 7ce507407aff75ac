// The shared camera shot and glide every scripted camera director uses.
#include "core/Transform2D.h"
#include "game/presentation/CameraState.h"

#include <gtest/gtest.h>

TEST(CameraShots, EaseInOutQuadIsSlowAtBothEnds)
{
    // The curve is 2t² up to the middle and its mirror image after it: 0.25 gives 2 × 0.0625 =
    // 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    const struct { float timer, expected; } cases[] = {
        {0.0f, 0.0f}, {0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}, {1.0f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseInOutQuad(c.timer, 1.0f), c.expected, 1e-6f) << "at " << c.timer;
    EXPECT_EQ(EaseInOutQuad(0.0f, 0.0f), 1.0f) << "a shot without travel time has arrived";
}

TEST(CameraShots, GlideMovesUntilTheFrameThatReachesItsTime)
{
    CameraState shot;
    shot.mPos = {10.0f, 4.0f, 0.0f};
    shot.mZoom = 30.0f;
    shot.mInterpolationTime = 1.0f;
    CameraGlide glide;
    glide.Start({0.0f, 0.0f, 0.0f}, 20.0f, shot);

    // Half the time gives 5 of the 10 units. The eased width is halfway too, 25 between 20 and 30,
    // because the easing curve crosses the straight line at the middle.
    EXPECT_TRUE(glide.Advance(0.5f));
    EXPECT_NEAR(glide.Position(glide.Linear()).x, 5.0f, 1e-5f);
    EXPECT_NEAR(glide.Width(glide.Eased()), 25.0f, 1e-5f);
    // 0.5 + 0.6 passes the travel time of 1, so this call still returns true, for the caller to
    // apply the final place, and ends the glide. Only the next call returns false.
    EXPECT_TRUE(glide.Advance(0.6f)) << "the frame that passes the time still moves";
    EXPECT_FALSE(glide.mMoving);
    EXPECT_FALSE(glide.Advance(0.1f));

    shot.mInterpolationTime = 0.0f;
    glide.Start({0.0f, 0.0f, 0.0f}, 20.0f, shot);
    EXPECT_TRUE(glide.Advance(0.016f));
    EXPECT_EQ(glide.Width(glide.Linear()), 30.0f) << "a zero-time shot lands at its first update";
    EXPECT_FALSE(glide.mMoving);
}

TEST(CameraShots, JsonKeepsTheShotAndMissingKeysReadZero)
{
    CameraState shot;
    shot.mPos = {1.5f, -2.0f, 3.0f};
    shot.mZoom = 42.0f;
    shot.mInterpolationTime = 2.5f;
    const CameraState back = CameraState::FromJson(shot.ToJson());
    EXPECT_EQ(back.mPos, shot.mPos);
    EXPECT_EQ(back.mZoom, 42.0f);
    EXPECT_EQ(back.mInterpolationTime, 2.5f);

    // The object holds a zoom and nothing else, so the position has to come from the default.
    Json::Value noPosition(Json::objectValue);
    noPosition["mZoom"] = 7.0;
    const CameraState partial = CameraState::FromJson(noPosition);
    EXPECT_EQ(partial.mPos, glm::vec3(0.0f));
    EXPECT_EQ(partial.mZoom, 7.0f);
}

TEST(CameraShots, WidthChangeKeepsTheAspect)
{
    Transform2D camera;
    camera.mLocalTransform.mScale = {32.0f, 18.0f, 1.0f};
    // The height follows in proportion: 18 × 64 / 32 = 36.
    SetCameraWidth(camera, 64.0f);
    EXPECT_EQ(camera.mLocalTransform.mScale.x, 64.0f);
    EXPECT_EQ(camera.mLocalTransform.mScale.y, 36.0f);
    EXPECT_EQ(CameraWidth(&camera), 64.0f);
    EXPECT_EQ(CameraWidth(nullptr), 0.0f);
}
