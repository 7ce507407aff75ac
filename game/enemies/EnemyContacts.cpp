/*
 * Matches an object's exact name against the hull colliders' pattern; null is no hull.
 */
#include "game/enemies/EnemyContacts.h"

#include "core/GameObject.h"

bool EnemyContacts::IsHull(const GameObject* other)
{
    if (!other)
        return false;
    const std::string& name = other->mName;
    return name.size() == 9 && name.compare(0, 8, "Collider") == 0 && name[8] >= '1' && name[8] <= '5';
}
