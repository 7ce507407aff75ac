/*
 * Walks up from the object collecting transforms, then updates them from the root down.
 */
#include "physics/WorldTransforms.h"

#include "core/GameObject.h"
#include "core/Transform2D.h"

#include <vector>

void RefreshWorldTransforms(GameObject* object)
{
    std::vector<Transform2D*> chain;
    for (GameObject* node = object; node != nullptr; node = node->mParent)
    {
        // An ancestor without a transform is skipped, and the walk goes on above it.
        if (Transform2D* transform = node->GetComponent<Transform2D>())
            chain.push_back(transform);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->UpdateWorldTransform();
}
