#pragma once
// The description of one contact, filled by the narrow-phase tests only when the caller
// asks for it. The collision response reads the normal and the penetration.
#include <glm/vec3.hpp>

struct ContactManifold
{
    glm::vec3 point{0.0f};   // a point of the contact (not used by the response)
    glm::vec3 normal{0.0f};  // unit normal; each test states which way it points
    float penetration = 0.0f; // overlap depth along the normal
};
