#pragma once
// What the two flying enemies (kamikaze and archer) share: the swaying approach to their
// hovering spot beside the ship, the end of their idle path, and how a ship's dash leaves
// them behind. Kept as free steps so each enemy's states stay short.
#include <glm/vec3.hpp>

class Component;
class Path;
class StationInterface;
class WorldMovement;

class FlyerMotion
{
public:
    struct Step
    {
        glm::vec3 move{0.0f}; // this frame's move
        float facing = 0.0f;  // the rotation that faces against the motion
    };
    // The approach step toward the spot: its forward part grows with time t, its sideways
    // part sways with sin(period x t); speed scales both.
    static Step Approach(const glm::vec3& toSpot, float t, float period, float speed, float dt);

    // The start time of the path's open end (0 for an empty path): the idle path's length.
    static float PathEnd(const Path& path);

    // The path editor on an owner's panel; the owner is recorded for undo before a change.
    static void EditPath(Component& owner, Path& path, const glm::vec3& origin);

    // The owner's panel fields for its range: a radius, or the rectangle's two extents.
    static void EditRange(Component& owner, bool rect, float& range, float& rangeY);

    // Once per frame: while the ship dashes the flyer is carried with the scenery (its
    // anchor slides back by the ship's step when anchored); after the dash it stops scrolling
    // unless it still waits. scrollSet records the first dashing frame.
    static void DashDrift(const StationInterface* ship, WorldMovement* movement, bool& scrollSet, bool anchored,
                          bool waiting, glm::vec3& anchor);
};
