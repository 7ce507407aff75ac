#include "physics/Integrators.h"

#include <cmath>

namespace
{
    // drag^dt, computed in double precision as the stored tuning assumes.
    float DragFactor(float drag, float dt)
    {
        return static_cast<float>(std::pow(static_cast<double>(drag), static_cast<double>(dt)));
    }
}

namespace Integrators
{
    glm::vec3 EulerStep(glm::vec3& velocity, glm::vec3 acceleration, float drag, float dt)
    {
        velocity += acceleration * dt;
        velocity *= DragFactor(drag, dt);
        return velocity * dt;
    }

    glm::vec3 ConstantAccelerationStep(glm::vec3& velocity, glm::vec3 acceleration, float dt)
    {
        const glm::vec3 displacement = 0.5f * acceleration * dt * dt + velocity * dt;
        velocity += acceleration * dt;
        return displacement;
    }

    glm::vec3 VerletStep(glm::vec3 storedPosition, glm::vec3& previousPosition, glm::vec3& velocity,
                         glm::vec3 acceleration, float drag, float dt, bool& collided)
    {
        const glm::vec3 lastStep = storedPosition - previousPosition;
        previousPosition = storedPosition;
        const glm::vec3 push = acceleration * dt * dt;
        const float factor = DragFactor(drag, dt);
        if (collided)
        {
            collided = false;
            return push + velocity * factor;
        }
        velocity = lastStep;
        return push + lastStep * factor;
    }
}
