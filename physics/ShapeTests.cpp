// The tests run first in their cheap form (axis-aligned overlap, or a bounding-circle
// reject for turned boxes) and only then work out the contact. Reject distances use x and
// y only: a collider's z is a drawing depth and must not make touching shapes miss.
#include "physics/ShapeTests.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
    // The cosine and sine of an angle, worked out once for every point a test turns by it.
    struct Rotation
    {
        explicit Rotation(float angle) : c(std::cos(angle)), s(std::sin(angle)) {}
        float c, s;
    };

    glm::vec3 Turn(glm::vec3 v, const Rotation& r)
    {
        return {v.x * r.c - v.y * r.s, v.x * r.s + v.y * r.c, v.z};
    }

    // The point in the frame of a box at centre turned by an angle, given by the rotation of
    // minus that angle (no scale, z 0).
    glm::vec3 ToBoxFrame(glm::vec3 point, glm::vec3 centre, const Rotation& back)
    {
        return Turn(glm::vec3(point.x - centre.x, point.y - centre.y, 0.0f), back);
    }

    bool PointInTurnedRect(glm::vec3 point, glm::vec3 centre, glm::vec2 size, const Rotation& back);

    // Clamps into [low, high] as max-then-min, which stays defined for a box of negative
    // size (a mirrored object), where low lies above high.
    float ClampInto(float value, float low, float high)
    {
        return std::min(std::max(value, low), high);
    }

    float PlanarDistanceSquared(glm::vec3 a, glm::vec3 b)
    {
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        return dx * dx + dy * dy;
    }

    // Picks the axis of least overlap: x when strictly smaller, y on a tie; turned to point
    // along the direction given.
    void AxisAlignedNormal(float overlapX, float overlapY, glm::vec3 direction, ContactManifold& manifold)
    {
        if (overlapX < overlapY)
        {
            manifold.normal = {1.0f, 0.0f, 0.0f};
            manifold.penetration = overlapX;
        }
        else
        {
            manifold.normal = {0.0f, 1.0f, 0.0f};
            manifold.penetration = overlapY;
        }
        if (glm::dot(manifold.normal, direction) < 0.0f)
            manifold.normal = -manifold.normal;
    }

    // The corners of a box, in the order top-right, top-left, bottom-right, bottom-left.
    void Corners(glm::vec3 centre, glm::vec2 size, const Rotation& angle, glm::vec3 out[4])
    {
        const float hw = size.x * 0.5f;
        const float hh = size.y * 0.5f;
        const glm::vec3 local[4] = {{hw, hh, 0.0f}, {-hw, hh, 0.0f}, {hw, -hh, 0.0f}, {-hw, -hh, 0.0f}};
        for (int i = 0; i < 4; ++i)
        {
            const glm::vec3 turned = Turn(local[i], angle);
            out[i] = {centre.x + turned.x, centre.y + turned.y, 0.0f};
        }
    }

    // The contact point of two axis-aligned boxes: a corner of one lying in the other.
    bool BoxCornerInOther(glm::vec3 centreA, glm::vec2 sizeA, glm::vec3 centreB, glm::vec2 sizeB, glm::vec3& point)
    {
        const float leftA = centreA.x - sizeA.x * 0.5f, rightA = centreA.x + sizeA.x * 0.5f;
        const float bottomA = centreA.y - sizeA.y * 0.5f, topA = centreA.y + sizeA.y * 0.5f;
        const float leftB = centreB.x - sizeB.x * 0.5f, rightB = centreB.x + sizeB.x * 0.5f;
        const float bottomB = centreB.y - sizeB.y * 0.5f, topB = centreB.y + sizeB.y * 0.5f;
        auto inB = [&](float x, float y) { return PointInRect({x, y, 0.0f}, centreB, sizeB.x, sizeB.y); };
        auto inA = [&](float x, float y) { return PointInRect({x, y, 0.0f}, centreA, sizeA.x, sizeA.y); };

        // A corner of A inside B gives B's opposite corner.
        if (inB(rightA, topA)) { point = {leftB, bottomB, 0.0f}; return true; }
        if (inB(leftA, topA)) { point = {rightB, bottomB, 0.0f}; return true; }
        if (inB(rightA, bottomA)) { point = {leftB, topB, 0.0f}; return true; }
        if (inB(leftA, bottomA)) { point = {rightB, topB, 0.0f}; return true; }
        // Otherwise a corner of B inside A is the point itself.
        const glm::vec3 cornersB[4] = {
            {rightB, topB, 0.0f}, {leftB, topB, 0.0f}, {leftB, bottomB, 0.0f}, {rightB, bottomB, 0.0f}};
        for (const glm::vec3& corner : cornersB)
        {
            if (inA(corner.x, corner.y))
            {
                point = corner;
                return true;
            }
        }
        return false;
    }
}

bool CircleCircleTest(glm::vec3 centreA, glm::vec3 centreB, float radiusA, float radiusB, ContactManifold* manifold)
{
    const glm::vec3 d = centreB - centreA;
    const float reach = radiusA + radiusB;
    if (!(reach * reach > d.x * d.x + d.y * d.y))
        return false;
    if (!manifold)
        return true;

    const float length = glm::length(d);
    if (length > 0.0f)
    {
        manifold->normal = d / length;
        manifold->penetration = reach - length;
    }
    else
    {
        // Coincident centres have no direction between them; push apart upwards.
        manifold->normal = {0.0f, 1.0f, 0.0f};
        manifold->penetration = reach;
    }
    manifold->point = centreA + manifold->normal * radiusA;
    return true;
}

bool BoxCircleTest(glm::vec3 boxCentre, glm::vec3 circleCentre, float width, float height, float radius,
                   ContactManifold* manifold)
{
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    const glm::vec3 closest(ClampInto(circleCentre.x, boxCentre.x - hw, boxCentre.x + hw),
                            ClampInto(circleCentre.y, boxCentre.y - hh, boxCentre.y + hh), 0.0f);
    const float dx = std::fabs(circleCentre.x - boxCentre.x);
    const float dy = std::fabs(circleCentre.y - boxCentre.y);
    const bool touching = (dx <= (width + radius) * 0.5f && dy <= (height + radius) * 0.5f) ||
                          PlanarDistanceSquared(closest, circleCentre) < radius * radius;
    if (!touching)
        return false;
    if (!manifold)
        return true;

    if (closest.x != circleCentre.x || closest.y != circleCentre.y)
    {
        const glm::vec3 away(circleCentre.x - closest.x, circleCentre.y - closest.y, circleCentre.z);
        const float distance = glm::length(away);
        manifold->point = closest;
        manifold->normal = away / distance;
        manifold->penetration = radius - distance;
    }
    else
    {
        AxisAlignedNormal(hw - dx + radius, hh - dy + radius, circleCentre - boxCentre, *manifold);
        manifold->point = circleCentre;
    }
    return true;
}

bool BoxBoxTest(glm::vec3 centreA, glm::vec2 sizeA, glm::vec3 centreB, glm::vec2 sizeB, ContactManifold* manifold)
{
    const glm::vec3 d = centreB - centreA;
    const float reachX = (sizeA.x + sizeB.x) * 0.5f;
    const float reachY = (sizeA.y + sizeB.y) * 0.5f;
    if (!(reachX * reachX > d.x * d.x && reachY * reachY > d.y * d.y))
        return false;
    if (!manifold)
        return true;

    AxisAlignedNormal(reachX - std::fabs(d.x), reachY - std::fabs(d.y), d, *manifold);
    if (!BoxCornerInOther(centreA, sizeA, centreB, sizeB, manifold->point))
    {
        // Crossing boxes with no corner inside the other still overlap: use the middle of
        // the overlap so that solid pairs are pushed apart like any other contact.
        const float left = std::max(centreA.x - sizeA.x * 0.5f, centreB.x - sizeB.x * 0.5f);
        const float right = std::min(centreA.x + sizeA.x * 0.5f, centreB.x + sizeB.x * 0.5f);
        const float bottom = std::max(centreA.y - sizeA.y * 0.5f, centreB.y - sizeB.y * 0.5f);
        const float top = std::min(centreA.y + sizeA.y * 0.5f, centreB.y + sizeB.y * 0.5f);
        manifold->point = {(left + right) * 0.5f, (bottom + top) * 0.5f, 0.0f};
    }
    return true;
}

bool CircleOrientedBoxTest(glm::vec3 boxCentre, glm::vec2 boxSize, float boxAngle, glm::vec3 circleCentre,
                           float radius, ContactManifold* manifold)
{
    const float reach = 0.75f * std::max(boxSize.x, boxSize.y) + radius;
    if (PlanarDistanceSquared(boxCentre, circleCentre) > reach * reach)
        return false;

    const glm::vec3 local = ToBoxFrame(circleCentre, boxCentre, Rotation(-boxAngle));
    if (!BoxCircleTest(glm::vec3(0.0f), local, boxSize.x, boxSize.y, radius, manifold))
        return false;
    if (!manifold)
        return true;

    const Rotation turn(boxAngle);
    manifold->normal = glm::normalize(Turn(manifold->normal, turn));
    manifold->point = Turn(manifold->point, turn) + glm::vec3(boxCentre.x, boxCentre.y, 0.0f);
    return true;
}

bool OrientedBoxTest(glm::vec3 centreA, glm::vec2 sizeA, float angleA, glm::vec3 centreB, glm::vec2 sizeB,
                     float angleB, ContactManifold* manifold)
{
    const glm::vec3 t = centreB - centreA;
    const float reach = 0.75f * std::max(sizeA.x, sizeA.y) + 0.75f * std::max(sizeB.x, sizeB.y);
    // Written so that a shape at a non-finite place (NaN) touches nothing.
    if (!(t.x * t.x + t.y * t.y <= reach * reach))
        return false;

    const Rotation turnA(angleA), turnB(angleB);
    const glm::vec3 axisXA(turnA.c, turnA.s, 0.0f);
    const glm::vec3 axisYA(-turnA.s, turnA.c, 0.0f);
    const glm::vec3 axisXB(turnB.c, turnB.s, 0.0f);
    const glm::vec3 axisYB(-turnB.s, turnB.c, 0.0f);
    const glm::vec3 halfXA = axisXA * (sizeA.x * 0.5f), halfYA = axisYA * (sizeA.y * 0.5f);
    const glm::vec3 halfXB = axisXB * (sizeB.x * 0.5f), halfYB = axisYB * (sizeB.y * 0.5f);

    const glm::vec3 axes[4] = {axisYA, axisXA, axisYB, axisXB};
    float smallest = 0.0f;
    glm::vec3 smallestAxis(0.0f);
    for (int i = 0; i < 4; ++i)
    {
        const glm::vec3& axis = axes[i];
        const float overlap = std::fabs(glm::dot(halfXA, axis)) + std::fabs(glm::dot(halfYA, axis)) +
                              std::fabs(glm::dot(halfXB, axis)) + std::fabs(glm::dot(halfYB, axis)) -
                              std::fabs(glm::dot(t, axis));
        if (!(overlap >= 0.0f))
            return false;
        if (i == 0 || overlap < smallest)
        {
            smallest = overlap;
            smallestAxis = axis;
        }
    }
    if (!manifold)
        return true;

    manifold->normal = glm::dot(smallestAxis, t) < 0.0f ? -smallestAxis : smallestAxis;
    manifold->penetration = smallest;

    glm::vec3 cornersA[4], cornersB[4];
    Corners(centreA, sizeA, turnA, cornersA);
    Corners(centreB, sizeB, turnB, cornersB);
    const Rotation backB(-angleB);
    for (const glm::vec3& corner : cornersA)
    {
        if (PointInTurnedRect(corner, centreB, sizeB, backB))
        {
            manifold->point = corner;
            return true;
        }
    }
    const Rotation backA(-angleA);
    for (const glm::vec3& corner : cornersB)
    {
        if (PointInTurnedRect(corner, centreA, sizeA, backA))
        {
            manifold->point = corner;
            return true;
        }
    }
    // Crossing boxes with no corner inside the other still overlap (see BoxBoxTest).
    manifold->point = {(centreA.x + centreB.x) * 0.5f, (centreA.y + centreB.y) * 0.5f, 0.0f};
    return true;
}

bool PointInRect(glm::vec3 point, glm::vec3 centre, float width, float height)
{
    return centre.x - width / 2 <= point.x && point.x <= centre.x + width / 2 && centre.y - height / 2 <= point.y &&
           point.y <= centre.y + height / 2;
}

bool PointInOrientedRect(glm::vec3 point, glm::vec3 centre, float width, float height, float angle)
{
    return PointInTurnedRect(point, centre, {width, height}, Rotation(-angle));
}

namespace
{
    bool PointInTurnedRect(glm::vec3 point, glm::vec3 centre, glm::vec2 size, const Rotation& back)
    {
        return PointInRect(ToBoxFrame(point, centre, back), glm::vec3(0.0f), size.x, size.y);
    }
}

bool IsMultipleOfPi(float angle)
{
    constexpr double tolerance = 1e-4;
    const double remainder = std::fabs(std::fmod(static_cast<double>(angle), std::numbers::pi));
    return remainder < tolerance || remainder > std::numbers::pi - tolerance;
}
