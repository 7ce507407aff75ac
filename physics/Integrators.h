#pragma once
// The three integration steps of a rigid body as pure functions over its motion state, so
// that each can be checked against its closed form. Each returns the displacement that the
// body adds to its up-to-date world position.
#include <glm/vec3.hpp>

namespace Integrators
{
    // Explicit Euler with drag: velocity += a * dt, then velocity *= drag^dt; moves by
    // velocity * dt.
    glm::vec3 EulerStep(glm::vec3& velocity, glm::vec3 acceleration, float drag, float dt);

    // Exact step under constant acceleration, without drag: moves by 0.5 * a * dt^2 +
    // velocity * dt, then velocity += a * dt.
    glm::vec3 ConstantAccelerationStep(glm::vec3& velocity, glm::vec3 acceleration, float dt);

    // Position Verlet. storedPosition is the world position as it stands (before any
    // refresh); the last displacement comes from it and the previous position. While
    // collided is set the velocity (which the collision response changed) serves as the
    // step's displacement and collided is cleared; otherwise velocity becomes the last
    // displacement.
    glm::vec3 VerletStep(glm::vec3 storedPosition, glm::vec3& previousPosition, glm::vec3& velocity,
                         glm::vec3 acceleration, float drag, float dt, bool& collided);
}
