#pragma once
// How a scripted crew aims the deck cannon with the keys: up or down towards the target a
// frame's turn at a time, and fire once the barrel points at it and it is within the
// bullets' reach and the cannon's limits. Shared by every crew that mans the cannon, so that
// they all aim as a player does.
#include "core/Transform2D.h"
#include "game/ship/StationCannonUp.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace TestCrew
{
    constexpr float DegToRad = 3.14159265f / 180.0f;

    struct CannonAim
    {
        bool up = false;
        bool down = false;
        bool fire = false;
    };

    // Whether a bullet from the barrel at from reaches to within the cannon's limits.
    inline bool InReach(const StationCannonUp& cannon, const glm::vec3& from, const glm::vec3& to)
    {
        const float angle = std::atan2(to.y - from.y, to.x - from.x);
        return glm::length(glm::vec2(to - from)) < cannon.mShootingSpeed * cannon.mBulletRange &&
               angle < cannon.mRotationLimit.x * DegToRad && angle > -cannon.mRotationLimit.y * DegToRad;
    }

    inline CannonAim AimCannon(const StationCannonUp& cannon, const Transform2D& barrel, const glm::vec3& target,
                               double frameSeconds)
    {
        const glm::vec3 from = barrel.mWorldTransform.mPosition;
        const float wanted = std::atan2(target.y - from.y, target.x - from.x);
        const float aim = barrel.mLocalTransform.mOrientation;
        const float step = cannon.mRotationSpeed * static_cast<float>(frameSeconds);
        CannonAim keys;
        keys.up = wanted > aim + step;
        keys.down = wanted < aim - step;
        keys.fire = InReach(cannon, from, target) && std::fabs(wanted - aim) < 0.1f;
        return keys;
    }
}
