#pragma once
// How the enemies tell what touched them, where more than one script asks the same.
class GameObject;

class EnemyContacts
{
public:
    // One of the ship's five hull colliders, "Collider1" to "Collider5".
    static bool IsHull(const GameObject* other);
};
