/*
 * Compares the single-step integrators with results worked out by hand. A step changes the
 * velocity through its reference and returns a displacement, which the caller adds to the position
 * itself. The Verlet step also keeps the previous position and a collision flag between calls, so
 * both must be handed back unchanged to the next step.
 */
#include "physics/Integrators.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    constexpr float kDt = 0.02f;
    const glm::vec3 kGravity(0.0f, -2.5f, 0.0f);
}

TEST(Integrators, EulerStepWithDrag)
{
    glm::vec3 velocity(0.0f);
    const glm::vec3 moved = Integrators::EulerStep(velocity, kGravity, 0.99f, kDt);
    // Gravity adds -2.5 * 0.02 = -0.05 to the velocity, and drag then scales that sum by 0.99 to
    // the power dt. The displacement uses this new velocity, not the one from before the step.
    const float expected = -0.05f * static_cast<float>(std::pow(0.99, 0.02));
    EXPECT_FLOAT_EQ(velocity.y, expected);
    EXPECT_FLOAT_EQ(moved.y, expected * kDt);
}

TEST(Integrators, EulerWithoutDragMatchesItsSeries)
{
    // Without drag, n steps from rest reach v = n a dt and x = a dt^2 n (n + 1) / 2.
    glm::vec3 velocity(0.0f), position(0.0f);
    const int steps = 50;
    for (int i = 0; i < steps; ++i)
        position += Integrators::EulerStep(velocity, kGravity, 1.0f, kDt);
    EXPECT_NEAR(velocity.y, steps * -2.5f * kDt, 1e-5f);
    // With 50 steps this is -0.001 * 1275 = -1.275, while the exact fall after one second is
    // -1.25. The difference comes from moving with the already updated velocity.
    EXPECT_NEAR(position.y, -2.5f * kDt * kDt * steps * (steps + 1) / 2.0f, 1e-5f);
}

TEST(Integrators, ConstantAccelerationStepIsExact)
{
    // x = v0 t + a t^2 / 2 and v = v0 + a t, whatever the number of steps.
    glm::vec3 velocity(3.0f, 1.0f, 0.0f), position(0.0f);
    const int steps = 40;
    for (int i = 0; i < steps; ++i)
        position += Integrators::ConstantAccelerationStep(velocity, kGravity, kDt);
    const float t = steps * kDt;
    EXPECT_NEAR(position.x, 3.0f * t, 1e-4f);
    // At t = 0.8 the rise of 0.8 and the fall of 1.25 * 0.64 = 0.8 cancel, so the body is back at
    // its starting height.
    EXPECT_NEAR(position.y, 1.0f * t - 1.25f * t * t, 1e-4f);
    EXPECT_NEAR(velocity.y, 1.0f - 2.5f * t, 1e-5f);
}

TEST(Integrators, VerletFromRestMatchesItsSeries)
{
    // x(n) = x0 + a dt^2 n (n + 1) / 2; velocity holds the last step's displacement.
    glm::vec3 position(0.0f), previous = position, velocity(0.0f);
    bool collided = false;
    const int steps = 30;
    for (int i = 0; i < steps; ++i)
        position += Integrators::VerletStep(position, previous, velocity, kGravity, 1.0f, kDt, collided);
    const float step = -2.5f * kDt * kDt;
    EXPECT_NEAR(position.y, step * steps * (steps + 1) / 2.0f, 1e-5f);
    // After 30 steps this is 29 * -0.001 = -0.029, the displacement of step 29. The acceleration
    // of the current step goes into the returned movement but not yet into velocity.
    EXPECT_NEAR(velocity.y, step * (steps - 1), 1e-5f);
}

TEST(Integrators, VerletTakesTheResponseVelocityAsOneStep)
{
    // The positions alone imply a movement of 1 along x. With the flag set, that is dropped and
    // velocity is used as a whole step's displacement: 0.5, not 0.5 * dt. The flag is cleared so
    // that this happens once.
    glm::vec3 position(0.0f), previous(-1.0f, 0.0f, 0.0f), velocity(0.0f, 0.5f, 0.0f);
    bool collided = true;
    const glm::vec3 moved = Integrators::VerletStep(position, previous, velocity, glm::vec3(0.0f), 1.0f, kDt, collided);
    EXPECT_FALSE(collided);
    EXPECT_FLOAT_EQ(moved.x, 0.0f);
    EXPECT_FLOAT_EQ(moved.y, 0.5f);
    EXPECT_FLOAT_EQ(velocity.y, 0.5f);
    EXPECT_FLOAT_EQ(previous.x, 0.0f);
}
