/*
 * Measures and makes the steps by which a creature flies to a mark, working on local positions, so
 * both transforms need the same parent.
 */
#include "game/levels/PresentationFlight.h"

#include "core/EngineGlobals.h"
#include "core/Transform2D.h"

#include <glm/geometric.hpp>

namespace PresentationFlight
{
    float Distance(const Transform2D& own, const Transform2D& target)
    {
        return glm::length(target.mLocalTransform.mPosition - own.mLocalTransform.mPosition);
    }

    void Step(Transform2D& own, const Transform2D& target, float farDistance, float speed)
    {
        glm::vec3& position = own.mLocalTransform.mPosition;
        const glm::vec2 d(target.mLocalTransform.mPosition.x - position.x, target.mLocalTransform.mPosition.y - position.y);
        glm::vec2 step;
        // At distance 10 and a DeltaTime of 0.1 the far step is 10 * 0.45 * 0.1 = 0.45; close by,
        // a speed of 5 gives 0.5 whatever the distance. A zero d gets its own branch because
        // normalising it would divide by zero.
        if (Distance(own, target) > farDistance)
            step = d * Rate * DeltaTime;
        else if (glm::length(d) > 0.0f)
            step = glm::normalize(d) * speed * DeltaTime;
        else
            step = glm::vec2(0.0f);
        position.x += step.x;
        position.y += step.y;
    }
}
