#pragma once
// Functions over the whole object tree under World: creation, the per-frame update,
// deferred deletion, searches, world transforms and clearing. Objects are deleted only
// here (Refresh at the start of a frame, ClearWorld at the end of a level): killing an
// object during a frame just clears its mAlive.
#include "core/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

// The root of the loaded level; null between Manager::ClearWorld and the next load.
extern GameObject* World;

namespace Manager
{
    // A new object with id NextObjectId (which then goes up by one) and the given parent;
    // the parent's mChildList is not touched.
    GameObject* CreateObject(const std::string& name, GameObject* parent);
    // Updates every object below the node (null: World) once, each after all its
    // descendants, whatever the scripts move around the tree meanwhile.
    void UpdateObjects(GameObject* node = nullptr);
    // Told by the tree operations before an object changes parent or place, so that a
    // running update pass still reaches every object once.
    void BeforeObjectMoves();
    // Deletes every dead object below the node (null: World) with its whole subtree.
    void Refresh(GameObject* node = nullptr);
    // Deletes every object and World, sets World to null and empties the tag registry.
    void ClearWorld();
    // Depth-first below the start (null: World), each child's subtree before the child;
    // null when nothing matches or there is no World.
    GameObject* FindObject(const std::string& name, GameObject* start = nullptr);
    // The same by id; id 0 answers World whatever the start.
    GameObject* FindObjectById(uint32_t id, GameObject* start = nullptr);
    // Recomputes every world transform under World, parents before children.
    void UpdateWorldTransforms();
    // Removes the object's first occurrence from the tag's registry list.
    void UnregisterTag(const std::string& tag, GameObject* object);

    // Every object below the start (null: World), in the order of FindObject.
    void CollectObjects(std::vector<GameObject*>& objects, GameObject* start = nullptr);

    // Appends the T of every object below the start (null: World), each child's subtree
    // before the child; without World it logs and appends nothing.
    template <class T>
    void CollectComponents(std::vector<T*>& components, GameObject* start = nullptr)
    {
        std::vector<GameObject*> objects;
        CollectObjects(objects, start);
        for (GameObject* object : objects)
        {
            if (T* component = object->GetComponent<T>())
                components.push_back(component);
        }
    }
}

// Calls OnAwake on every script of every object of the tree under and including the root.
void StartScripts(GameObject* root);
