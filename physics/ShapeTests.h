#pragma once
// Geometric overlap tests over plain shape data (centres, sizes, radii, angles in radians),
// free of colliders so that the editor's picking and game scripts can call them too. They
// work in the x-y plane. Each returns whether the shapes touch and fills the manifold only
// when one is given.
#include "physics/ContactManifold.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Circles A and B; the normal points from A to B.
bool CircleCircleTest(glm::vec3 centreA, glm::vec3 centreB, float radiusA, float radiusB, ContactManifold* manifold);

// An axis-aligned box of width w and height h against a circle; the normal points from the
// box to the circle.
bool BoxCircleTest(glm::vec3 boxCentre, glm::vec3 circleCentre, float width, float height, float radius,
                   ContactManifold* manifold);

// Two axis-aligned boxes (size x = width, y = height); the normal points from A to B.
bool BoxBoxTest(glm::vec3 centreA, glm::vec2 sizeA, glm::vec3 centreB, glm::vec2 sizeB, ContactManifold* manifold);

// A box turned by angle about its centre against a circle; the normal points from the box
// to the circle.
bool CircleOrientedBoxTest(glm::vec3 boxCentre, glm::vec2 boxSize, float boxAngle, glm::vec3 circleCentre,
                           float radius, ContactManifold* manifold);

// Two turned boxes by separating axes; the normal points from A to B.
bool OrientedBoxTest(glm::vec3 centreA, glm::vec2 sizeA, float angleA, glm::vec3 centreB, glm::vec2 sizeB,
                     float angleB, ContactManifold* manifold);

// Point in an axis-aligned rectangle, bounds included.
bool PointInRect(glm::vec3 point, glm::vec3 centre, float width, float height);

// Point in a rectangle turned by angle about its centre, bounds included.
bool PointInOrientedRect(glm::vec3 point, glm::vec3 centre, float width, float height, float angle);

// Whether an angle is a whole multiple of pi, so that a turned box is axis-aligned. Allows
// for the rounding of a float angle (180 degrees in float is not exactly pi).
bool IsMultipleOfPi(float angle);
