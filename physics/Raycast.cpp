// Every shape reduces to the segment test (box edges) or the circle's quadratic. Rays
// parallel to a segment and zero directions miss instead of dividing by zero.
#include "physics/Raycast.h"

#include "physics/CircleCollider.h"
#include "physics/OBBCollider.h"

#include <glm/geometric.hpp>

#include <cfloat>
#include <cmath>

// Solves dot(N, O + D * t) = dot(N, P0) for t, then checks that the hit lies between the ends.
// From (0, 0) with direction (2, 0) to the segment (4, -1)-(4, 1) with N (1, 0), approach is 2 and
// t is 4 / 2 = 2, which gives the hit (4, 0).
float RayVsSegment(glm::vec3 origin, glm::vec3 direction, const RaySegment& segment, glm::vec3* hitPoint)
{
    const float approach = glm::dot(segment.N, direction);
    if (approach == 0.0f)
        return -1.0f;
    const float t = (glm::dot(segment.N, segment.P0) - glm::dot(segment.N, origin)) / approach;
    if (t < 0.0f)
        return -1.0f;
    const glm::vec3 hit = origin + direction * t;
    // Seen from each end, the hit must not lie behind that end. A hit exactly on an end gives 0
    // and counts.
    if (glm::dot(hit - segment.P0, segment.P1 - segment.P0) < 0.0f ||
        glm::dot(hit - segment.P1, segment.P0 - segment.P1) < 0.0f)
        return -1.0f;
    if (hitPoint)
        *hitPoint = hit;
    return t;
}

float RayVsBox(glm::vec3 origin, glm::vec3 direction, glm::vec3 centre, glm::vec2 size, float angle,
               glm::vec3* hitPoint)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float hw = size.x * 0.5f;
    const float hh = size.y * 0.5f;
    // Anticlockwise from the top left, with y up, so that neighbours in the array, the last and
    // first included, are joined by an edge.
    const glm::vec2 local[4] = {{-hw, hh}, {-hw, -hh}, {hw, -hh}, {hw, hh}};
    glm::vec3 corners[4];
    // The corners lie at z 0 and the edge normals have no z, so the ray's z does not affect t; it
    // only passes into the hit point.
    for (int i = 0; i < 4; ++i)
        corners[i] = {centre.x + local[i].x * c - local[i].y * s, centre.y + local[i].x * s + local[i].y * c, 0.0f};

    float best = FLT_MAX;
    glm::vec3 bestPoint(0.0f);
    for (int i = 0; i < 4; ++i)
    {
        const glm::vec3& start = corners[i];
        const glm::vec3& end = corners[(i + 1) % 4];
        // The edge (dx, dy) turned by a quarter: (dy, -dx).
        const glm::vec3 normal = glm::normalize(glm::vec3(end.y - start.y, -(end.x - start.x), 0.0f));
        glm::vec3 point;
        const float t = RayVsSegment(origin, direction, {start, end, normal}, &point);
        // A box without width or height has edges of zero length, whose normal is NaN. The
        // resulting t fails this comparison, and the remaining edges still decide.
        if (t >= 0.0f && t < best)
        {
            best = t;
            bestPoint = point;
        }
    }
    if (best == FLT_MAX)
        return -1.0f;
    if (hitPoint)
        *hitPoint = bestPoint;
    return best;
}

// Solves |O + D * t - centre| = radius as a quadratic in t. From (0, 0) with direction (1, 0) to a
// circle of radius 2 at (5, 0), a is 1, b is -10, c is 21 and disc is 16; the roots are 7 and 3,
// and 3 is returned. The dot products include z, so a z difference between ray and centre counts
// as distance.
float RayVsCircle(glm::vec3 origin, glm::vec3 direction, float radius, glm::vec3 centre, glm::vec3* hitPoint)
{
    const float a = glm::dot(direction, direction);
    if (a == 0.0f)
        return -1.0f;
    const glm::vec3 m = centre - origin;
    const float b = -2.0f * glm::dot(direction, m);
    const float c = glm::dot(m, m) - radius * radius;
    const float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f)
        return -1.0f;

    float t;
    if (disc == 0.0f)
    {
        t = -b / (2.0f * a);
        if (t < 0.0f) // a tangent point behind the origin is not a hit
            return -1.0f;
    }
    else
    {
        const float root = std::sqrt(disc);
        const float t1 = (root - b) / (2.0f * a);
        const float t2 = (-b - root) / (2.0f * a);
        if (t1 < 0.0f && t2 < 0.0f)
            return -1.0f;
        // Roots of different sign mean that the ray starts inside, and the larger one is the way
        // out. From the centre of that circle the roots are 2 and -2, so t is 2.
        if (t1 < 0.0f || t2 < 0.0f)
            t = std::fmax(t1, t2);
        else
            t = std::fmin(t1, t2);
    }
    if (hitPoint)
        *hitPoint = origin + direction * t;
    return t;
}

namespace
{
    glm::vec2 Size2(const ColliderComponent* collider)
    {
        const glm::vec3 size = collider->GetWorldSize();
        return {size.x, size.y};
    }

    // The shape tag alone justifies the static casts, so a collider must carry the tag of its real
    // class. A shape without a case is a miss.
    float CastByShape(glm::vec3 origin, glm::vec3 direction, const ColliderComponent* collider, glm::vec3* hitPoint)
    {
        switch (collider->GetShape())
        {
        case ColliderShape::Circle:
        {
            const auto* circle = static_cast<const CircleCollider*>(collider);
            return RayVsCircle(origin, direction, circle->GetRadius(), circle->GetWorldCenter(), hitPoint);
        }
        case ColliderShape::Box:
            return RayVsBox(origin, direction, collider->GetWorldCenter(), Size2(collider), 0.0f, hitPoint);
        case ColliderShape::OrientedBox:
        {
            const auto* box = static_cast<const OBBCollider*>(collider);
            return RayVsBox(origin, direction, box->GetWorldCenter(), Size2(box), box->GetAngle(), hitPoint);
        }
        }
        return -1.0f;
    }
}

float RaycastCollider(glm::vec3 origin, glm::vec3 direction, const ColliderComponent* collider)
{
    if (collider == nullptr)
        return -1.0f;
    const float t = CastByShape(origin, direction, collider, nullptr);
    // A NaN fails the comparison too and comes back as a miss.
    return t >= 0.0f ? t : -1.0f;
}

float RaycastColliders(glm::vec3 origin, glm::vec3 direction, ColliderComponent*& hitCollider, glm::vec3* hitPoint,
                       std::vector<ColliderComponent*> colliders)
{
    float best = FLT_MAX;
    for (ColliderComponent* collider : colliders)
    {
        // An empty slot in a list is skipped: it must not throw away a hit found before it.
        if (collider == nullptr || !collider->mActive)
            continue;
        glm::vec3 point;
        const float t = CastByShape(origin, direction, collider, &point);
        // The t values of different colliders can be compared because they all share one
        // direction. The strict comparison keeps the earlier collider on a tie.
        if (t >= 0.0f && t < best)
        {
            best = t;
            hitCollider = collider;
            if (hitPoint)
                *hitPoint = point;
        }
    }
    return best == FLT_MAX ? -1.0f : best;
}
