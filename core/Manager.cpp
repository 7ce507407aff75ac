#include "core/Manager.h"

#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "core/Script.h"
#include "core/TagRegistry.h"
#include "core/Transform2D.h"

#include <algorithm>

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

    // One update of every object below a node, each after its descendants. Scripts may move
    // objects anywhere in the tree while it runs, so the walk goes over a copy of each child
    // list and marks every object it updates: an object that moved away is still updated
    // once (where it is now), one that moved into a list still to be walked is not updated
    // twice, and children added to a list under walk are reached in the same pass. An object
    // lifted into a part of the tree walked already, before the walk reached it, is caught by
    // a last sweep over the tree as it stood at the pass's first move.
    class UpdatePass
    {
    public:
        explicit UpdatePass(GameObject* root) : mRoot(root), mDeletionsAtStart(GameObject::DeletionCount())
        {
            mPass = ++sLastPass;
            mCopies.swap(sSpareCopies);
            mOuterPass = sActivePass;
            sActivePass = this;
        }
        ~UpdatePass()
        {
            sActivePass = mOuterPass;
            mCopies.clear();
            mCopies.swap(sSpareCopies);
        }

        void Run()
        {
            UpdateChildren(mRoot);
            SweepMissed();
        }

        // Called before each move of an object while passes run.
        static void BeforeMove()
        {
            for (UpdatePass* pass = sActivePass; pass != nullptr; pass = pass->mOuterPass)
                pass->TakeTreeBeforeFirstMove();
        }

    private:
        // Pointers held across script calls may name deleted objects, but only after a
        // deletion; until then they are followed without a look-up.
        bool Exists(const GameObject* object) const
        {
            return GameObject::DeletionCount() == mDeletionsAtStart || GameObject::IsLive(object);
        }

        void UpdateChildren(GameObject* node)
        {
            const std::size_t first = mCopies.size();
            const std::size_t count = node->mChildList.size();
            mCopies.insert(mCopies.end(), node->mChildList.begin(), node->mChildList.end());
            std::size_t cursor = 0;
            for (std::size_t i = first; i < first + count; ++i)
            {
                GameObject* child = mCopies[i];
                if (StillInTree(child, node, cursor))
                    UpdateOnce(child);
            }
            mCopies.resize(first);
            UpdateArrivals(node);
        }

        // Whether a child of the copied list is still in some list of the tree; the cursor
        // follows the node's live list while it matches the copy, so the usual case costs
        // one comparison.
        bool StillInTree(GameObject* child, GameObject* node, std::size_t& cursor) const
        {
            if (!Exists(node))
                return Exists(child) && IsListed(child);
            const std::vector<GameObject*>& live = node->mChildList;
            if (cursor < live.size() && live[cursor] == child)
            {
                ++cursor;
                return true;
            }
            if (!Exists(child))
                return false;
            if (child->mParent == node)
            {
                const auto found = std::find(live.begin(), live.end(), child);
                if (found == live.end())
                    return false;
                cursor = static_cast<std::size_t>(found - live.begin()) + 1;
                return true;
            }
            return IsListed(child);
        }

        // Whether the object is in its parent's list (a script may have taken it out).
        bool IsListed(const GameObject* object) const
        {
            const GameObject* parent = object->mParent;
            if (parent == nullptr || !Exists(parent))
                return false;
            const std::vector<GameObject*>& siblings = parent->mChildList;
            return std::find(siblings.begin(), siblings.end(), object) != siblings.end();
        }

        // Children that joined the node's list during the walk and were not updated yet.
        void UpdateArrivals(GameObject* node)
        {
            std::size_t i = 0;
            while (Exists(node) && i < node->mChildList.size())
            {
                GameObject* child = node->mChildList[i];
                if (child->mUpdatePass == mPass)
                {
                    ++i;
                    continue;
                }
                UpdateOnce(child);
                // The list may have changed under the update: look again from the start.
                if (!Exists(node) || i >= node->mChildList.size() || node->mChildList[i] != child)
                    i = 0;
                else
                    ++i;
            }
        }

        void UpdateOnce(GameObject* object)
        {
            if (object->mUpdatePass == mPass)
                return;
            object->mUpdatePass = mPass;
            UpdateChildren(object);
            if (Exists(object))
                object->Update();
        }

        void TakeTreeBeforeFirstMove()
        {
            if (mTookTree || !Exists(mRoot))
                return;
            mTookTree = true;
            CollectBelow(mRoot, mTreeAtFirstMove);
        }

        // Updates the objects of the tree as it stood at the first move that are still
        // below the root and that the walk did not reach.
        void SweepMissed()
        {
            for (std::size_t i = 0; i < mTreeAtFirstMove.size(); ++i)
            {
                GameObject* object = mTreeAtFirstMove[i];
                if (Exists(object) && object->mUpdatePass != mPass && IsBelowRoot(object))
                    UpdateOnce(object);
            }
        }

        bool IsBelowRoot(const GameObject* object) const
        {
            for (const GameObject* above = object; above != mRoot; above = above->mParent)
            {
                if (!IsListed(above))
                    return false;
            }
            return true;
        }

        static inline UpdatePass* sActivePass = nullptr;
        static inline std::uint32_t sLastPass = 0;
        static inline std::vector<GameObject*> sSpareCopies;

        GameObject* mRoot;
        std::uint64_t mDeletionsAtStart;
        std::uint32_t mPass = 0;
        // The copies of the child lists under walk, one after the other.
        std::vector<GameObject*> mCopies;
        UpdatePass* mOuterPass = nullptr;
        bool mTookTree = false;
        std::vector<GameObject*> mTreeAtFirstMove;
    };

    // The object's transform, found by its record alone: a component stored under that
    // record is a Transform2D.
    Transform2D* TransformOf(const GameObject& object)
    {
        const auto found = object.mComponentMap.find(&Transform2D::StaticTypeRecord());
        return found == object.mComponentMap.end() ? nullptr : static_cast<Transform2D*>(found->second);
    }

    // The world transforms of a tree, parents before children in WalkFromRoot's order. Each
    // child is composed with the parent transform and turn its parent left on the stack, so
    // that neither is looked up or computed again per child (most children share a parent).
    // A child whose mParent is not the object listing it finds its parent itself.
    void UpdateWorldTransformsFrom(GameObject* root)
    {
        struct Pending
        {
            GameObject* object;
            const Transform2D* parent;
            TransformData::Turn turn;
            bool ownParent;
        };
        static std::vector<Pending> stack;   // kept between frames (main thread only)
        stack.assign(1, Pending{root, nullptr, {}, true});
        while (!stack.empty())
        {
            const Pending next = stack.back();
            stack.pop_back();
            Transform2D* transform = TransformOf(*next.object);
            if (transform != nullptr)
            {
                if (next.ownParent)
                    transform->UpdateWorldTransform();
                else if (next.parent != nullptr)
                    transform->AssignWorld(
                        TransformData::Compose(next.parent->mWorldTransform, next.turn, transform->mLocalTransform));
                else
                    transform->AssignWorld(transform->mLocalTransform);
            }
            if (next.object->mChildList.empty())
                continue;
            const TransformData::Turn turn = transform != nullptr ? transform->mWorldTransform.GetTurn()
                                                                  : TransformData::Turn{};
            for (GameObject* child : next.object->mChildList)
                stack.push_back(Pending{child, transform, turn, child->mParent != next.object});
        }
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
        UpdatePass(node).Run();
    }

    void BeforeObjectMoves()
    {
        UpdatePass::BeforeMove();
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
            GameObject::LeaveListsBeforeDeletion(World, detached);
            World->DestroyChildren();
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
        UpdateWorldTransformsFrom(World);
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
