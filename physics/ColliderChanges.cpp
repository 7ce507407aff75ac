// The watch table: one entry per watched transform, listing the colliders that stand on it
// (usually one), found from the transform by the key it was given. Keys of empty entries
// are reused. An entry outlives its transform when the transform is destroyed first (the
// components of an object go in any order); it then forgets the transform, never reading it.
#include "physics/ColliderChanges.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform2D.h"
#include "physics/ColliderComponent.h"

#include <algorithm>

namespace
{
    // The first collider is held in the entry itself: a transform usually carries one, and
    // taking a moved transform then reads no list kept elsewhere.
    struct Entry
    {
        Transform2D* transform = nullptr;
        ColliderComponent* first = nullptr;
        std::vector<ColliderComponent*> more;

        bool Empty() const { return first == nullptr; }
        void Add(ColliderComponent* collider)
        {
            if (first == nullptr)
                first = collider;
            else
                more.push_back(collider);
        }
        void Remove(ColliderComponent* collider)
        {
            more.erase(std::remove(more.begin(), more.end(), collider), more.end());
            if (first != collider)
                return;
            first = nullptr;
            if (!more.empty())
            {
                first = more.front();
                more.erase(more.begin());
            }
        }
        void AppendTo(std::vector<ColliderComponent*>& into) const
        {
            if (first == nullptr)
                return;
            into.push_back(first);
            into.insert(into.end(), more.begin(), more.end());
        }
    };

    // Key k is entry k - 1 (main thread only).
    std::vector<Entry> Entries;
    std::vector<uint32_t> FreeKeys;
    bool CheckingOn = false;
    std::size_t Stale = 0;

    void ForgetTransform(uint32_t key)
    {
        if (key != 0 && key <= Entries.size())
            Entries[key - 1].transform = nullptr;
    }

    const bool HookInstalled = [] {
        Transform2D::WatchedDestroyed = &ForgetTransform;
        return true;
    }();

    uint32_t NewKey()
    {
        if (!FreeKeys.empty())
        {
            const uint32_t key = FreeKeys.back();
            FreeKeys.pop_back();
            return key;
        }
        Entries.emplace_back();
        return static_cast<uint32_t>(Entries.size());
    }
}

namespace ColliderChanges
{
    void Watch(ColliderComponent* collider)
    {
        Transform2D* transform = collider->mTransform;
        if (collider->mWatchKey != 0 && Entries[collider->mWatchKey - 1].transform == transform)
            return;
        Unwatch(collider);
        if (transform == nullptr)
            return;
        uint32_t key = transform->WatchKey();
        if (key == 0)
        {
            key = NewKey();
            Entries[key - 1].transform = transform;
            transform->SetWatchKey(key);
        }
        Entries[key - 1].Add(collider);
        collider->mWatchKey = key;
    }

    void Unwatch(ColliderComponent* collider)
    {
        const uint32_t key = collider->mWatchKey;
        if (key == 0)
            return;
        collider->mWatchKey = 0;
        Entry& entry = Entries[key - 1];
        entry.Remove(collider);
        if (!entry.Empty())
            return;
        if (entry.transform != nullptr)
            entry.transform->SetWatchKey(0);
        entry.transform = nullptr;
        FreeKeys.push_back(key);
    }

    void Take(std::vector<ColliderComponent*>& changed)
    {
        static std::vector<Transform2D*> moved;   // main thread only
        moved.clear();
        Transform2D::TakeMoved(moved);
        for (const Transform2D* transform : moved)
        {
            const uint32_t key = transform->WatchKey();
            if (key != 0 && key <= Entries.size())
                Entries[key - 1].AppendTo(changed);
        }
    }

    void SetChecking(bool on)
    {
        CheckingOn = on;
        Stale = 0;
    }

    bool Checking()
    {
        return CheckingOn;
    }

    std::size_t StaleFound()
    {
        return Stale;
    }

    void ReportStale(const ColliderComponent* collider)
    {
        ++Stale;
        const std::string name = collider->mOwnerObj != nullptr ? collider->mOwnerObj->mName : std::string("?");
        Log::Error("BroadPhase", "Update",
                   "the collider of '" + name + "' moved or changed its shape without telling the collision pass");
    }
}
