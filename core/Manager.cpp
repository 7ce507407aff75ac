#include "core/Manager.h"

#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "core/Script.h"
#include "core/TagRegistry.h"
#include "core/Transform2D.h"

GameObject* World = nullptr;

namespace
{
    // The subtree below and including the object, children before their parent.
    void DeleteSubtree(GameObject* object)
    {
        object->DestroyChildren();
        delete object;
    }

    // Takes the child at the index out of the node's list and deletes it with its subtree.
    void DeleteChildAt(GameObject* node, std::size_t index)
    {
        GameObject* child = node->mChildList[index];
        node->mChildList.erase(node->mChildList.begin() + static_cast<std::ptrdiff_t>(index));
        child->mParent = nullptr;
        DeleteSubtree(child);
    }

    template <class Matches>
    GameObject* SearchBelow(GameObject* node, const Matches& matches)
    {
        for (GameObject* child : node->mChildList)
        {
            if (GameObject* found = SearchBelow(child, matches))
                return found;
            if (matches(*child))
                return child;
        }
        return nullptr;
    }

    void CollectBelow(GameObject* node, std::vector<GameObject*>& objects)
    {
        for (GameObject* child : node->mChildList)
        {
            CollectBelow(child, objects);
            objects.push_back(child);
        }
    }

    // Parents before children, last child first: the order world transforms and script
    // wake-ups are computed in. Children are read after visit, so those it adds are reached.
    template <class Visit>
    void WalkFromRoot(GameObject* root, const Visit& visit)
    {
        std::vector<GameObject*> stack{root};
        while (!stack.empty())
        {
            GameObject* object = stack.back();
            stack.pop_back();
            visit(*object);
            for (GameObject* child : object->mChildList)
                stack.push_back(child);
        }
    }

    void UpdateWorldTransformOf(GameObject& object)
    {
        if (Transform2D* transform = object.GetComponent<Transform2D>())
            transform->UpdateWorldTransform();
    }
}

namespace Manager
{
    GameObject* CreateObject(const std::string& name, GameObject* parent)
    {
        GameObject* object = CreateGameObject(name, parent);
        object->mId = NextObjectId++;
        return object;
    }

    void UpdateObjects(GameObject* node)
    {
        if (node == nullptr)
            node = World;
        if (node == nullptr)
            return;
        // Indexed, with the length read at every step: children appended during the walk
        // are reached in the same pass.
        for (std::size_t i = 0; i < node->mChildList.size(); ++i)
        {
            GameObject* child = node->mChildList[i];
            UpdateObjects(child);
            child->Update();
        }
    }

    void Refresh(GameObject* node)
    {
        if (node == nullptr)
            node = World;
        if (node == nullptr)
        {
            Log::Error("Manager", "Refresh", "World == nullptr!!");
            return;
        }
        std::size_t i = 0;
        while (i < node->mChildList.size())
        {
            GameObject* child = node->mChildList[i];
            Refresh(child);
            if (child->mAlive)
                ++i;
            else
                DeleteChildAt(node, i);
        }
    }

    void ClearWorld()
    {
        if (World != nullptr)
        {
            const std::vector<GameObject*> detached = GameObject::DetachedFrom(World);
            while (!World->mChildList.empty())
                DeleteChildAt(World, 0);
            delete World;
            World = nullptr;
            GameObject::DeleteLeftovers(detached);
        }
        TagRegistry.clear();
    }

    GameObject* FindObject(const std::string& name, GameObject* start)
    {
        if (World == nullptr)
            return nullptr;
        if (start == nullptr)
            start = World;
        return SearchBelow(start, [&](const GameObject& object) { return object.mName == name; });
    }

    GameObject* FindObjectById(uint32_t id, GameObject* start)
    {
        if (World == nullptr)
            return nullptr;
        if (id == 0)
            return World;
        if (start == nullptr)
            start = World;
        return SearchBelow(start, [&](const GameObject& object) { return object.mId == id; });
    }

    void UpdateWorldTransforms()
    {
        if (World == nullptr)
        {
            Log::Error("Manager", "UpdateWorldTransforms", "World is nullptr!");
            return;
        }
        WalkFromRoot(World, UpdateWorldTransformOf);
    }

    void UnregisterTag(const std::string& tag, GameObject* object)
    {
        Tags::Unregister(tag, object);
    }

    void CollectObjects(std::vector<GameObject*>& objects, GameObject* start)
    {
        if (start == nullptr)
            start = World;
        if (start == nullptr)
        {
            Log::Error("Manager", "Refresh", "World == nullptr!!");
            return;
        }
        CollectBelow(start, objects);
    }
}

void StartScripts(GameObject* root)
{
    if (root == nullptr)
        return;
    WalkFromRoot(root, [](GameObject& object) {
        object.ForEachComponent([](Component& component) {
            if (Script* script = dynamic_cast<Script*>(&component))
                script->OnAwake();
        });
    });
}
