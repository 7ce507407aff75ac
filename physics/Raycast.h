#pragma once
// Ray queries. A ray is an origin O and a direction D (not normalised here); every result t
// is the ray parameter of the hit, so the hit point is O + D * t, and a miss is -1. A hit
// point or hit collider passed by the caller is written only on a hit.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

class ColliderComponent;

// A segment from P0 to P1 with the normal N of its line (any length; it cancels out).
struct RaySegment
{
    glm::vec3 P0{0.0f};
    glm::vec3 P1{0.0f};
    glm::vec3 N{0.0f};
};

float RayVsSegment(glm::vec3 origin, glm::vec3 direction, const RaySegment& segment, glm::vec3* hitPoint = nullptr);

// A box of the given size turned by angle (radians) about its centre; the nearest edge hit.
// A ray starting inside the box hits the edge through which it leaves.
float RayVsBox(glm::vec3 origin, glm::vec3 direction, glm::vec3 centre, glm::vec2 size, float angle,
               glm::vec3* hitPoint = nullptr);

// A ray starting inside the circle hits the point where it leaves.
float RayVsCircle(glm::vec3 origin, glm::vec3 direction, float radius, glm::vec3 centre,
                  glm::vec3* hitPoint = nullptr);

// One collider, by its shape; its active flag is not consulted.
float RaycastCollider(glm::vec3 origin, glm::vec3 direction, const ColliderComponent* collider);

// The nearest hit among the active colliders of the list (the earlier one on a tie). The
// list is taken by copy because scripts pass a group's live list, which handlers change.
float RaycastColliders(glm::vec3 origin, glm::vec3 direction, ColliderComponent*& hitCollider, glm::vec3* hitPoint,
                       std::vector<ColliderComponent*> colliders);
