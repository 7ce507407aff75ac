// The pass walks the group lists as they stood when a group pair began, because event
// handlers may change the real lists (a collider leaving its group, a new one joining). The
// lists are walked in place until something is about to change one of them; only then are
// the two walked lists copied, and the walk goes on over the copies. A collider destroyed
// during the pass (a handler removing a component outright) is taken out of those copies
// at once and its pairs are forgotten, so neither the pass nor a later one touches freed
// memory, and a new collider that happens to reuse the address starts with a clean
// contact history.
#include "physics/CollisionSystem.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "physics/BroadPhase.h"
#include "physics/ColliderChanges.h"
#include "physics/ColliderComponent.h"
#include "physics/ContactManifold.h"
#include "physics/RigidBody.h"
#include "physics/collision_event_dispatcher.h"

#include "core/Transform2D.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <utility>

namespace CollisionSystem
{
    std::vector<std::string> GroupNames;
    std::vector<std::set<uint8_t>> CollisionTable;
    std::vector<std::vector<ColliderComponent*>> GroupColliders;
    std::vector<ColliderComponent*> AllColliders;
    ContactSet PreviousContacts;
    int CollisionIterations = 0;
}

namespace
{
    using namespace CollisionSystem;

    // The pairs touching in the running pass; becomes PreviousContacts at its end.
    ContactSet CurrentContacts;
    // Colliders destroyed while a pass runs, still to be taken out of its list copies.
    std::vector<ColliderComponent*> DestroyedDuringPass;
    bool PassRunning = false;
    // The colliders of PreviousContacts by pass slot, two slots per pair, and those pairs by
    // slots, for the broad phase. A collider destroyed during the pass leaves null slots.
    // The slots are only written here, never into the colliders: the pass reads the
    // colliders of the previous pairs once, where their places are looked up.
    std::vector<ColliderComponent*> HadContact;
    std::vector<IndexPair> PreviousSlotPairs;

    // The sweep's memory of each group's list, kept from call to call and pass to pass.
    std::vector<std::unique_ptr<SweepOrder>> SweepOrders;

    // The two lists the running group pair walks (the same one for a group against itself):
    // the group lists themselves, or the copies taken before one of them changed.
    struct WalkedLists
    {
        std::vector<ColliderComponent*>* first = nullptr;
        std::vector<ColliderComponent*>* second = nullptr;
        bool copied = false;
    };
    WalkedLists Walked;

    // Something is about to change a group list, or the table of them: the walk goes on
    // over copies of its lists as they stand (main thread only).
    void CopyWalkedLists()
    {
        if (Walked.first == nullptr || Walked.copied)
            return;
        static std::vector<ColliderComponent*> firstCopy, secondCopy;
        const bool sameList = Walked.first == Walked.second;
        firstCopy = *Walked.first;
        Walked.first = &firstCopy;
        if (sameList)
            Walked.second = &firstCopy;
        else
        {
            secondCopy = *Walked.second;
            Walked.second = &secondCopy;
        }
        Walked.copied = true;
    }

    // Every change to a group list, or to the table of them, comes here first.
    void BeforeListsChange()
    {
        CopyWalkedLists();
        GroupListsChanging();
    }

    // Delivers an event to the scripts of both colliders; without any there is no one to
    // hear it, and nothing is done.
    void Deliver(const EventSystem::CollisionEvent& event)
    {
        if (event.mReceiver->mScripts.empty() && event.mOther->mScripts.empty())
            return;
        trigger_event(event);
    }

    // After a pair: the colliders it moved or changed (its pushes, and whatever its event
    // handlers did) are checked again against the other list.
    void RecheckChanged(CandidateQueue& candidates)
    {
        if (!ColliderChanges::Pending())
            return;
        static std::vector<ColliderComponent*> changed;   // main thread only
        changed.clear();
        TakeChanges(&changed);
        candidates.RefreshChanged(changed);
    }

    bool WasDestroyed(const ColliderComponent* collider)
    {
        return std::find(DestroyedDuringPass.begin(), DestroyedDuringPass.end(), collider) !=
               DestroyedDuringPass.end();
    }

    void BlankDestroyed(std::vector<ColliderComponent*>& list)
    {
        for (ColliderComponent*& entry : list)
        {
            if (entry != nullptr && WasDestroyed(entry))
                entry = nullptr;
        }
    }

    // An inverse mass's part of the sum; no part when the sum is 0 (two bodies that both
    // refuse to move), instead of dividing by zero.
    float Share(float inverseMass, float sum)
    {
        return sum == 0.0f ? 0.0f : inverseMass / sum;
    }

    bool IsStatic(const ColliderComponent* collider)
    {
        return collider->mBody != nullptr && collider->mBody->mIsStatic;
    }

    // Whether a pair that touched in the previous pass touches still, without the exact test:
    // two active colliders that told of no change since before that pass touch as they did.
    bool StillTouching(const ColliderComponent* a, const ColliderComponent* b)
    {
        return a->mActive && b->mActive && StoodStillSincePreviousPass(a) && StoodStillSincePreviousPass(b);
    }

    void TestGhostPair(ColliderComponent* a, ColliderComponent* b, bool touchedBefore)
    {
        const CollisionPair key(a, b);
        if ((touchedBefore && StillTouching(a, b)) || a->Collide(b, nullptr))
        {
            if (!touchedBefore)
            {
                Deliver(EventSystem::OnCollisionStartedEvent(a, b));
                if (WasDestroyed(a) || WasDestroyed(b))
                    return;
            }
            CurrentContacts.insert(key);
            Deliver(EventSystem::OnCollisionPersistedEvent(a, b));
        }
        else if (touchedBefore)
        {
            Deliver(EventSystem::OnCollisionEndedEvent(a, b));
        }
    }

    void ResolvePair(ColliderComponent* a, ColliderComponent* b, bool touchedBefore)
    {
        const CollisionPair key(a, b);
        ContactManifold manifold;
        if (!a->Collide(b, &manifold))
        {
            if (touchedBefore)
                Deliver(EventSystem::OnCollisionEndedEvent(a, b));
            return;
        }
        if (!touchedBefore)
        {
            Deliver(EventSystem::OnCollisionStartedEvent(a, b));
            if (WasDestroyed(a) || WasDestroyed(b))
                return;
        }
        CurrentContacts.insert(key);

        ColliderComponent* first = a;
        ColliderComponent* second = b;
        if (a->mBody != nullptr && b->mBody != nullptr)
        {
            // A circle's normal against a box points towards the circle: turn the pair so
            // the normal runs from the first to the second.
            if (a->GetShape() == ColliderShape::Circle && b->GetShape() != ColliderShape::Circle)
                std::swap(first, second);
            SeparateBodies(first->mBody, second->mBody, manifold);
            ApplyImpulse(first->mBody, second->mBody, manifold);
            first->mBody->mCollided = true;
            second->mBody->mCollided = true;
        }
        Deliver(EventSystem::OnCollisionPersistedEvent(first, second));
    }

    // touchedBefore: the pair is in PreviousContacts (the broad phase knows it already).
    void ProcessPair(ColliderComponent* a, ColliderComponent* b, bool touchedBefore)
    {
        if (a->mGhost || b->mGhost || (IsStatic(a) && IsStatic(b)))
            TestGhostPair(a, b, touchedBefore);
        else
            ResolvePair(a, b, touchedBefore);
    }

    // Every a of the first list against every b of the second (only the later ones when
    // both are the same list), CollisionIterations times, in that order. Pairs the broad
    // phase rules out are neither touching nor owed an Ended event, so they are skipped;
    // colliders the pass moves on the way are checked again, so that the pairs met are
    // exactly those a plain double loop would find touching. The lists are Walked's, which
    // may turn into copies while a pair is worked on.
    void ProcessLists(bool sameList, SweepOrder* firstOrder, SweepOrder* secondOrder)
    {
        static CandidateQueue candidates;   // reused from pass to pass (main thread only)
        for (int iteration = 0; iteration < CollisionIterations; ++iteration)
        {
            candidates.Build(*Walked.first, *Walked.second, sameList, PreviousSlotPairs, HadContact, firstOrder,
                             secondOrder);
            IndexPair pair;
            while (candidates.Next(pair))
            {
                ColliderComponent* a = (*Walked.first)[pair.first];
                ColliderComponent* b = (*Walked.second)[pair.second];
                if (a == nullptr || b == nullptr)
                    continue;
                // Bounds apart: not touching, and owed an Ended only when they touched before.
                const bool touchedBefore = candidates.TouchedBefore(pair);
                if (!touchedBefore && !candidates.BoundsOverlap(pair))
                    continue;
                const bool wasCopied = Walked.copied;
                ProcessPair(a, b, touchedBefore);
                if (Walked.copied && !wasCopied)
                    candidates.Rebind(*Walked.first, *Walked.second);
                if (!DestroyedDuringPass.empty())
                {
                    BlankDestroyed(*Walked.first);
                    BlankDestroyed(*Walked.second);
                    DestroyedDuringPass.clear();
                }
                RecheckChanged(candidates);
            }
        }
    }

    void CollideGroups(std::size_t i, std::size_t j)
    {
        if (i >= GroupColliders.size() || j >= GroupColliders.size())
            return;
        while (SweepOrders.size() < GroupColliders.size())
            SweepOrders.push_back(std::make_unique<SweepOrder>());
        Walked = {&GroupColliders[i], &GroupColliders[j], false};
        if (i == j)
            ProcessLists(true, SweepOrders[i].get(), nullptr);
        else
            ProcessLists(false, SweepOrders[i].get(), SweepOrders[j].get());
        Walked = {};
    }

    // One row of a table file: the integer values of its members, each naming a group.
    std::set<uint8_t> ReadRow(const std::string& path, const std::string& rowName, const Json::Value& row,
                              std::size_t groupCount)
    {
        std::set<uint8_t> entries;
        if (row.isNull())
            return entries;
        if (!row.isObject())
        {
            Log::Error("CollisionSystem", "DeSerialize",
                       "group '" + rowName + "' in " + path + " is not an object of groups; it collides with nothing");
            return entries;
        }
        for (auto it = row.begin(); it != row.end(); ++it)
        {
            const Json::Value& entry = *it;
            if (!entry.isIntegral() || entry.asInt64() < 0 || static_cast<uint64_t>(entry.asInt64()) >= groupCount)
            {
                Log::Error("CollisionSystem", "DeSerialize",
                           "group '" + rowName + "' in " + path + " lists '" + it.name() +
                               "' with a value that is no group index; entry dropped");
                continue;
            }
            entries.insert(static_cast<uint8_t>(entry.asInt64()));
        }
        return entries;
    }

    // The parser's report, which spans lines, folded into one log line.
    std::string OneLine(std::string text)
    {
        std::replace(text.begin(), text.end(), '\n', ' ');
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    }

    // Table files are the library's stream writer output (comments kept) and one line end,
    // unlike object files, which carry a second one.
    bool WriteTable(const std::string& path, const Json::Value& root)
    {
        return FileSystem::WriteTextAtomically(path, JsonFile::WriterText(root) + "\n");
    }
}

namespace CollisionSystem
{
    void UpdateCollisions()
    {
        CurrentContacts.clear();
        DestroyedDuringPass.clear();
        HadContact.clear();
        PreviousSlotPairs.clear();
        PreviousContacts.ForEach([](const CollisionPair& pair) {
            const auto slot = static_cast<uint32_t>(HadContact.size());
            HadContact.push_back(pair.first);
            HadContact.push_back(pair.second);
            PreviousSlotPairs.emplace_back(slot, slot + 1);
        });
        PassRunning = true;
        BeginPass();
        // Kept from pass to pass to spare its allocation (main thread only).
        static std::vector<uint8_t> row;
        for (std::size_t i = 0; i < CollisionTable.size(); ++i)
        {
            // A copy of the row: handlers may edit groups while it is walked.
            row.assign(CollisionTable[i].begin(), CollisionTable[i].end());
            for (uint8_t j : row)
                CollideGroups(i, j);
        }
        EndPass();
        PassRunning = false;
        DestroyedDuringPass.clear();
        std::swap(PreviousContacts, CurrentContacts);
        CurrentContacts.clear();
    }

    void DeSerialize(const std::string& path)
    {
        const std::optional<std::string> text = FileSystem::ReadText(path);
        if (!text)
        {
            Log::Error("CollisionSystem", "DeSerialize", "error can't open file " + path);
            return;
        }
        Json::Value root;
        std::string errors;
        if (!JsonFile::Parse(*text, root, &errors))
        {
            Log::Error("CollisionSystem", "DeSerialize", path + " is not well-formed JSON: " + OneLine(errors));
            return;
        }
        if (!root.isObject())
        {
            Log::Error("CollisionSystem", "DeSerialize", path + " holds no object of collision groups");
            return;
        }

        std::vector<std::string> names = root.getMemberNames();
        if (names.size() > MaxGroups)
        {
            Log::Error("CollisionSystem", "DeSerialize",
                       path + " names " + std::to_string(names.size()) + " groups; only the first " +
                           std::to_string(MaxGroups) + " are used");
            names.resize(MaxGroups);
        }
        BeforeListsChange();
        GroupNames.clear();
        GroupColliders.clear();
        CollisionTable.clear();
        for (const std::string& name : names)
        {
            GroupNames.push_back(name);
            GroupColliders.emplace_back();
            CollisionTable.push_back(ReadRow(path, name, root[name], names.size()));
        }
    }

    void Serialize(const std::string& path)
    {
        Json::Value root(Json::objectValue);
        for (std::size_t i = 0; i < GroupNames.size() && i < CollisionTable.size(); ++i)
        {
            Json::Value& row = root[GroupNames[i]];
            for (uint8_t j : CollisionTable[i])
            {
                if (j < GroupNames.size())
                    row[GroupNames[j]] = static_cast<int>(j);
            }
        }
        if (!WriteTable(path, root))
            Log::Error("CollisionSystem", "main", "Serialize error can't open file " + path);
    }

    void SaveNewCollTable(const std::string& path)
    {
        Json::Value root(Json::objectValue);
        root[DefaultGroupName][DefaultGroupName] = 0;
        if (!WriteTable(path, root))
            Log::Error("CollisionSystem", "SaveNewCollTable", "can't open file " + path);
    }

    void AddCollGroup(const std::string& name)
    {
        if (GroupNames.size() != CollisionTable.size() || GroupNames.size() != GroupColliders.size())
        {
            Log::Error("CollisionSystem", "AddCollGroup", "sizes dont match");
            return;
        }
        if (GroupNames.size() >= MaxGroups)
        {
            Log::Error("CollisionSystem", "AddCollGroup",
                       "a level holds at most " + std::to_string(MaxGroups) + " collision groups; '" + name +
                           "' not added");
            return;
        }
        if (FindGroup(name) >= 0)
        {
            Log::Error("CollisionSystem", "AddCollGroup", "the collision group '" + name + "' exists already");
            return;
        }

        BeforeListsChange();
        const auto place = std::lower_bound(GroupNames.begin(), GroupNames.end(), name);
        const std::size_t added = static_cast<std::size_t>(place - GroupNames.begin());
        GroupNames.insert(place, name);

        for (std::set<uint8_t>& row : CollisionTable)
        {
            std::set<uint8_t> moved;
            for (uint8_t entry : row)
                moved.insert(entry >= added ? static_cast<uint8_t>(entry + 1) : entry);
            row = std::move(moved);
        }
        CollisionTable.insert(CollisionTable.begin() + added, std::set<uint8_t>());
        GroupColliders.insert(GroupColliders.begin() + added, std::vector<ColliderComponent*>());

        for (ColliderComponent* collider : AllColliders)
        {
            if (collider->GetCollisionGroup() >= added)
                collider->RenumberGroup(static_cast<uint8_t>(collider->GetCollisionGroup() + 1));
        }
    }

    void RemoveCollGroup(std::size_t index)
    {
        if (index == 0 || index >= GroupNames.size() || index >= CollisionTable.size() ||
            index >= GroupColliders.size())
            return;

        BeforeListsChange();
        GroupNames.erase(GroupNames.begin() + index);
        CollisionTable.erase(CollisionTable.begin() + index);
        for (std::set<uint8_t>& row : CollisionTable)
        {
            std::set<uint8_t> moved;
            for (uint8_t entry : row)
            {
                if (entry != index)
                    moved.insert(entry > index ? static_cast<uint8_t>(entry - 1) : entry);
            }
            row = std::move(moved);
        }

        for (ColliderComponent* collider : AllColliders)
        {
            const uint8_t group = collider->GetCollisionGroup();
            if (group == index)
                collider->RenumberGroup(0);
            else if (group > index)
                collider->RenumberGroup(static_cast<uint8_t>(group - 1));
        }

        std::vector<ColliderComponent*>& fallback = GroupColliders[0];
        fallback.insert(fallback.end(), GroupColliders[index].begin(), GroupColliders[index].end());
        GroupColliders.erase(GroupColliders.begin() + index);
    }

    void ClearColliders()
    {
        BeforeListsChange();
        AllColliders.clear();
        for (std::vector<ColliderComponent*>& list : GroupColliders)
            list.clear();
        PreviousContacts.clear();
        CurrentContacts.clear();
        SweepOrders.clear();
        ResetSweepBands();
    }

    int FindGroup(const std::string& name)
    {
        for (std::size_t i = 0; i < GroupNames.size(); ++i)
        {
            if (GroupNames[i] == name)
                return static_cast<int>(i);
        }
        return -1;
    }

    std::string GroupName(std::size_t index)
    {
        return index < GroupNames.size() ? GroupNames[index] : std::string();
    }

    bool HasGroup(std::size_t index)
    {
        return index < GroupNames.size() && index < GroupColliders.size();
    }

    void RegisterCollider(ColliderComponent* collider)
    {
        // Once only, even when Init runs again: a collider listed twice would be renumbered
        // twice when groups come and go.
        if (std::find(AllColliders.begin(), AllColliders.end(), collider) == AllColliders.end())
            AllColliders.push_back(collider);
    }

    void UnregisterCollider(ColliderComponent* collider)
    {
        BeforeListsChange();
        AllColliders.erase(std::remove(AllColliders.begin(), AllColliders.end(), collider), AllColliders.end());
        for (std::vector<ColliderComponent*>& list : GroupColliders)
            list.erase(std::remove(list.begin(), list.end(), collider), list.end());
        PreviousContacts.EraseWith(collider);
        CurrentContacts.EraseWith(collider);
        if (PassRunning)
        {
            DestroyedDuringPass.push_back(collider);
            std::replace(HadContact.begin(), HadContact.end(), collider, static_cast<ColliderComponent*>(nullptr));
        }
    }

    bool DestroyedInPass(const ColliderComponent* collider)
    {
        return !DestroyedDuringPass.empty() && WasDestroyed(collider);
    }

    void AddToGroupList(ColliderComponent* collider)
    {
        const uint8_t group = collider->GetCollisionGroup();
        if (group >= GroupColliders.size())
            return;
        BeforeListsChange();
        GroupColliders[group].push_back(collider);
    }

    void RemoveFromGroupList(ColliderComponent* collider)
    {
        const uint8_t group = collider->GetCollisionGroup();
        if (group >= GroupColliders.size())
            return;
        std::vector<ColliderComponent*>& list = GroupColliders[group];
        const auto found = std::find(list.begin(), list.end(), collider);
        if (found == list.end())
            return;
        BeforeListsChange();
        list.erase(found);
    }

    void SeparateBodies(RigidBody* a, RigidBody* b, const ContactManifold& manifold)
    {
        const float sum = a->mInvMass + b->mInvMass;
        const float shareA = b->mIsStatic ? 1.0f : Share(a->mInvMass, sum);
        const float shareB = a->mIsStatic ? 1.0f : Share(b->mInvMass, sum);
        const glm::vec3 push = manifold.normal * manifold.penetration;
        if (!a->mIsStatic && a->mTransform != nullptr)
            a->mTransform->TranslateWorld(-push * shareA);
        if (!b->mIsStatic && b->mTransform != nullptr)
            b->mTransform->TranslateWorld(push * shareB);
    }

    void ApplyImpulse(RigidBody* a, RigidBody* b, const ContactManifold& manifold)
    {
        const glm::vec3& normal = manifold.normal;
        const float closing = glm::dot(normal, b->mVelocity - a->mVelocity);
        if (!(closing < 0.0f))
            return;
        const float sum = a->mInvMass + b->mInvMass;
        const float shareA = Share(a->mInvMass, sum);
        const float shareB = Share(b->mInvMass, sum);
        const float impulse = -((a->mBounciness + b->mBounciness) * 0.5f + 1.0f) * closing;
        // Each side takes the square of its share: the tuning of the game's bodies rests on it.
        if (!a->mIsStatic)
            a->mVelocity -= normal * impulse * shareA * shareA;
        if (!b->mIsStatic)
            b->mVelocity += normal * impulse * shareB * shareB;
    }
}
