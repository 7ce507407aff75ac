#pragma once
// Components read world transforms at Init, before the first whole-tree recomputation has
// run after a load; this brings one object's chain up to date on demand.
class GameObject;

// Recomputes the world transforms of the object and of all its ancestors, root first.
void RefreshWorldTransforms(GameObject* object);
