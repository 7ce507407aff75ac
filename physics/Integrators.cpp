#include "physics/Integrators.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace
{
    // drag^dt, computed in double precision as the stored tuning assumes. A level's bodies
    // share a few drags and every frame the same step, so the last few factors are kept:
    // the power is worked out once per drag and step instead of once per body and frame.
    float DragFactor(float drag, float dt)
    {
        struct Known
        {
            float drag, dt, factor;
            bool filled;
        };
        constexpr std::size_t kKept = 8;
        thread_local Known known[kKept] = {};
        thread_local std::size_t nextSlot = 0;
        for (const Known& entry : known)
        {
            // Bit for bit, so that a NaN drag finds itself and each answer is the power's own.
            if (entry.filled && std::memcmp(&entry.drag, &drag, sizeof drag) == 0 &&
                std::memcmp(&entry.dt, &dt, sizeof dt) == 0)
                return entry.factor;
        }
        const float factor = static_cast<float>(std::pow(static_cast<double>(drag), static_cast<double>(dt)));
        known[nextSlot] = {drag, dt, factor, true};
        nextSlot = (nextSlot + 1) % kKept;
        return factor;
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
