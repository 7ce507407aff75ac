#pragma once
// The collider-level contact tests: each fetches centres, sizes, radii and angles from the
// colliders and runs the geometric test of ShapeTests.h. ColliderComponent::Collide picks
// one by the two shapes.
struct ContactManifold;
class BoxCollider;
class CircleCollider;
class OBBCollider;

// Normal from A to B.
bool CircleVsCircle(const CircleCollider* a, const CircleCollider* b, ContactManifold* manifold);
// Normal from the box to the circle.
bool BoxVsCircle(const BoxCollider* box, const CircleCollider* circle, ContactManifold* manifold);
// Normal from A to B.
bool BoxVsBox(const BoxCollider* a, const BoxCollider* b, ContactManifold* manifold);
// Normal from the oriented box to the circle.
bool CircleVsOBB(const OBBCollider* box, const CircleCollider* circle, ContactManifold* manifold);
// Normal from the oriented box to the box.
bool BoxVsOBB(const OBBCollider* orientedBox, const BoxCollider* box, ContactManifold* manifold);
// Normal from A to B; boxes whose angles are both multiples of pi take the axis-aligned test.
bool OBBVsOBB(const OBBCollider* a, const OBBCollider* b, ContactManifold* manifold);
