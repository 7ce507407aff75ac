#pragma once
// The collision pass and its tables, a module of free functions over file-level state:
// the named collision groups (sorted, a group's index is its position), the table of which
// groups are tested against which, one list of colliders per group, every live collider,
// and the pairs that touched in the previous pass (for the started/persisted/ended events).
//
// Indices are 8-bit, so a level has at most MaxGroups groups; loops over groups use full
// size counters so that a full table cannot make them wrap.
#include "physics/ContactSet.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class ColliderComponent;
class RigidBody;
struct ContactManifold;

namespace CollisionSystem
{
    constexpr std::size_t MaxGroups = 255;
    // The group of a new level's table, tested against itself.
    inline const char* const DefaultGroupName = "!default";

    extern std::vector<std::string> GroupNames;
    extern std::vector<std::set<uint8_t>> CollisionTable;
    extern std::vector<std::vector<ColliderComponent*>> GroupColliders;
    extern std::vector<ColliderComponent*> AllColliders;
    extern ContactSet PreviousContacts;
    // How many times each group pair is processed per pass; every level start sets it to 1.
    extern int CollisionIterations;

    // The per-frame pass over every group pair of the table.
    void UpdateCollisions();

    // Reads a collision table file into the groups and the table, with an empty collider
    // list per group. An unreadable or malformed file logs one line and keeps the tables;
    // entries that name no group are dropped with a line.
    void DeSerialize(const std::string& path);
    // Writes the groups and the table (through a temporary file).
    void Serialize(const std::string& path);
    // Writes the table of a new level: one group "!default" tested against itself.
    void SaveNewCollTable(const std::string& path);

    // Adds a group in sorted place; later groups, rows and colliders move up by one.
    void AddCollGroup(const std::string& name);
    // Removes a group (never group 0); its colliders move to group 0.
    void RemoveCollGroup(std::size_t index);

    // Empties the list of every collider (end of a level), and the contact memory with it.
    void ClearColliders();

    // The index of the first group of that name, or -1.
    int FindGroup(const std::string& name);
    // The group's name, or the empty string for an index that names no group.
    std::string GroupName(std::size_t index);
    // Whether the index names a group that has a collider list.
    bool HasGroup(std::size_t index);

    // Collider bookkeeping, used by the colliders themselves.
    void RegisterCollider(ColliderComponent* collider);
    // Leaves every list and forgets the collider's recorded contacts.
    void UnregisterCollider(ColliderComponent* collider);
    void AddToGroupList(ColliderComponent* collider);
    void RemoveFromGroupList(ColliderComponent* collider);
    // Whether the collider was destroyed by an event handler of the running pass (the
    // pointer is only compared, never followed).
    bool DestroyedInPass(const ColliderComponent* collider);

    // The positional correction of a solid pair: moves the non-static bodies apart along
    // the normal by their shares of the penetration.
    void SeparateBodies(RigidBody* a, RigidBody* b, const ContactManifold& manifold);
    // The impulse of a solid pair along the normal (from a to b), when they close in.
    void ApplyImpulse(RigidBody* a, RigidBody* b, const ContactManifold& manifold);
}
