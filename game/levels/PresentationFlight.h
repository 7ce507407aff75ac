#pragma once
// How the creatures of the enemy presentations fly to their marks: far away they cover a
// share of the remaining way each second (fast, then slowing), close by they fly at a
// steady speed so that they arrive. Both work on local positions, as the marks are the
// creature's siblings.
class Transform2D;

namespace PresentationFlight
{
    constexpr float Rate = 0.45f;

    // One frame's step of own towards target.
    void Step(Transform2D& own, const Transform2D& target, float farDistance, float speed);
    // The distance between the two local positions (all three axes).
    float Distance(const Transform2D& own, const Transform2D& target);
}
