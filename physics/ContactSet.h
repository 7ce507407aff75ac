#pragma once
// The set of collider pairs in contact, looked up for every candidate pair of every pass:
// a flat table with open addressing, so that a look-up reads one or two neighbouring slots
// instead of walking a tree of separately allocated nodes, and clearing it keeps its room
// for the next pass. The pairs are also kept in the order they joined, which is the order
// they are visited in: a pass inserts its pairs in loop order, so the next pass reads its
// previous pairs nearly sorted.
#include <cstddef>
#include <cstdint>
#include <vector>

class ColliderComponent;

// Two colliders, the lower address first, so that a pair has one key whatever the order
// of its test.
struct CollisionPair
{
    CollisionPair(ColliderComponent* a, ColliderComponent* b) : first(a < b ? a : b), second(a < b ? b : a) {}
    bool operator<(const CollisionPair& other) const
    {
        return first != other.first ? first < other.first : second < other.second;
    }
    bool operator==(const CollisionPair& other) const = default;
    ColliderComponent* first;
    ColliderComponent* second;
};

class ContactSet
{
public:
    std::size_t size() const { return mOrder.size(); }
    bool empty() const { return mOrder.empty(); }
    void clear();
    // True when the pair was not in the set yet.
    bool insert(const CollisionPair& pair);
    std::size_t count(const CollisionPair& pair) const;
    // Removes every pair that names the collider.
    void EraseWith(const ColliderComponent* collider);

    // Calls visit on every pair of the set, in the order they joined it.
    template <class Visit>
    void ForEach(const Visit& visit) const
    {
        for (const CollisionPair& pair : mOrder)
            visit(pair);
    }

private:
    std::size_t SlotOf(const CollisionPair& pair) const;
    void Grow();
    // Empties the table to that many slots and puts every pair of the order back into it.
    void PlaceAll(std::size_t slotCount);

    std::vector<CollisionPair> mSlots;   // an empty slot holds two nulls
    std::vector<CollisionPair> mOrder;   // every pair of the table, in the order it joined
};
