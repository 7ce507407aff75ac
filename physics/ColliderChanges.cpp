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
    struct Entry
    {
        Transform2D* transform = nullptr;
        std::vector<ColliderComponent*> colliders;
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
        Entries[key - 1].colliders.push_back(collider);
        collider->mWatchKey = key;
    }

    void Unwatch(ColliderComponent* collider)
    {
        const uint32_t key = collider->mWatchKey;
        if (key == 0)
            return;
        collider->mWatchKey = 0;
        Entry& entry = Entries[key - 1];
        entry.colliders.erase(std::remove(entry.colliders.begin(), entry.colliders.end(), collider),
                              entry.colliders.end());
        if (!entry.colliders.empty())
            return;
        if (entry.transform != nullptr)
            entry.transform->SetWatchKey(0);
        entry.transform = nullptr;
        FreeKeys.push_back(key);
    }

    bool Pending()
    {
        return Transform2D::AnyMoved();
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
                changed.insert(changed.end(), Entries[key - 1].colliders.begin(), Entries[key - 1].colliders.end());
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
