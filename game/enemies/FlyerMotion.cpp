/*
 * Holds no state of its own: callers pass in their timer, anchor and scroll flag and keep the
 * results. Approach only computes a step, which the caller applies, while DashDrift and the two
 * editor helpers write straight into what they are given.
 */
#include "game/enemies/FlyerMotion.h"

#include "core/EditorHooks.h"
#include "game/GamePanel.h"
#include "game/levels/WorldMovement.h"
#include "game/ship/Path.h"
#include "game/ship/StationInterface.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>

FlyerMotion::Step FlyerMotion::Approach(const glm::vec3& toSpot, float t, float period, float speed, float dt)
{
    Step step;
    const float length = glm::length(toSpot);
    // At the spot there is no direction to divide by, so the default step of no move and zero
    // facing is returned.
    if (length <= 0.0f)
        return step;
    // The vector (t, w) is turned by the angle toward the spot. With the spot straight above, that
    // angle is 90 degrees and v becomes (-w, t): climbing by t, swaying sideways by w.
    const float a = std::atan2(toSpot.y / length, toSpot.x / length);
    const float w = std::sin(period * t);
    const glm::vec3 v(t * std::cos(a) - w * std::sin(a), w * std::cos(a) + t * std::sin(a), 0.0f);
    step.facing = std::atan2(-v.y, -v.x);
    step.move = v * speed * dt;
    return step;
}

float FlyerMotion::PathEnd(const Path& path)
{
    return path.mSegments.empty() ? 0.0f : path.mSegments.back().StartTime;
}

void FlyerMotion::DashDrift(const StationInterface* ship, WorldMovement* movement, bool& scrollSet, bool anchored,
                            bool waiting, glm::vec3& anchor)
{
    if (!ship || !movement)
        return;
    if (ship->mDashing)
    {
        if (!scrollSet)
        {
            movement->mScrolling = true;
            scrollSet = true;
        }
        // An owner that sets its position from the anchor each frame would overwrite a scrolled
        // position, so the anchor itself has to slide.
        if (anchored)
            anchor.x -= ship->mShipStep * movement->mSpeed;
    }
    else if (scrollSet && !waiting)
        movement->mScrolling = false;
}

void FlyerMotion::EditPath(Component& owner, Path& path, const glm::vec3& origin)
{
    // The editor works on a copy, so the owner is recorded before the path changes.
    Path edited = path;
    edited.OnEditor(origin, false);
    Json::Value before, after;
    path.ToJson(before);
    edited.ToJson(after);
    if (before != after)
        EditorHooks::RecordComponentEdit(owner);
    path = edited;
}

void FlyerMotion::EditRange(Component& owner, bool rect, float& range, float& rangeY)
{
    if (!rect)
    {
        GamePanel::Float(owner, " range radius", range, 0.5f);
        return;
    }
    glm::vec2 extent(range, rangeY);
    if (GamePanel::Float2(owner, " range dimesions", extent))
    {
        range = extent.x;
        rangeY = extent.y;
    }
}
