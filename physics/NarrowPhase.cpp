/*
 * Reads the world-space shape of two colliders and hands it to the geometric tests, dropping the z
 * of each size. The order of the arguments decides which shape the normal starts from, so it must
 * not be swapped freely. The manifold pointer is passed on as it came, null included.
 */
#include "physics/NarrowPhase.h"

#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/OBBCollider.h"
#include "physics/ShapeTests.h"

namespace
{
    glm::vec2 Size2(const ColliderComponent* collider)
    {
        const glm::vec3 size = collider->GetWorldSize();
        return {size.x, size.y};
    }
}

bool CircleVsCircle(const CircleCollider* a, const CircleCollider* b, ContactManifold* manifold)
{
    return CircleCircleTest(a->GetWorldCenter(), b->GetWorldCenter(), a->GetRadius(), b->GetRadius(), manifold);
}

bool BoxVsCircle(const BoxCollider* box, const CircleCollider* circle, ContactManifold* manifold)
{
    const glm::vec3 size = box->GetWorldSize();
    return BoxCircleTest(box->GetWorldCenter(), circle->GetWorldCenter(), size.x, size.y, circle->GetRadius(),
                         manifold);
}

bool BoxVsBox(const BoxCollider* a, const BoxCollider* b, ContactManifold* manifold)
{
    return BoxBoxTest(a->GetWorldCenter(), Size2(a), b->GetWorldCenter(), Size2(b), manifold);
}

// Takes the box first, although the name puts the circle first.
bool CircleVsOBB(const OBBCollider* box, const CircleCollider* circle, ContactManifold* manifold)
{
    return CircleOrientedBoxTest(box->GetWorldCenter(), Size2(box), box->GetAngle(), circle->GetWorldCenter(),
                                 circle->GetRadius(), manifold);
}

// The plain box has no angle of its own and enters the oriented test with 0.
bool BoxVsOBB(const OBBCollider* orientedBox, const BoxCollider* box, ContactManifold* manifold)
{
    return OrientedBoxTest(orientedBox->GetWorldCenter(), Size2(orientedBox), orientedBox->GetAngle(),
                           box->GetWorldCenter(), Size2(box), 0.0f, manifold);
}

// A half turn maps a rectangle onto itself, so at multiples of pi the centre and size describe it
// fully. A quarter turn swaps width and height and therefore takes the oriented test, as does a
// pair in which just one box qualifies.
bool OBBVsOBB(const OBBCollider* a, const OBBCollider* b, ContactManifold* manifold)
{
    const float angleA = a->GetAngle();
    const float angleB = b->GetAngle();
    if (IsMultipleOfPi(angleA) && IsMultipleOfPi(angleB))
        return BoxBoxTest(a->GetWorldCenter(), Size2(a), b->GetWorldCenter(), Size2(b), manifold);
    return OrientedBoxTest(a->GetWorldCenter(), Size2(a), angleA, b->GetWorldCenter(), Size2(b), angleB, manifold);
}
