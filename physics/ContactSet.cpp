/*
 * Keeps each pair twice: in a hash table of slots for look-ups, and in a list that holds the
 * joining order and from which the slots can be rebuilt at any time. Insertion makes room before
 * it probes, while look-ups and removals return early on an empty list, so a probe never runs on a
 * table without slots.
 */
#include "physics/ContactSet.h"

#include <algorithm>

namespace
{
    const CollisionPair kEmpty(nullptr, nullptr);
    constexpr std::size_t kFirstSize = 64;

    // The shifts fold high bits into the low ones, which are all that the slot mask keeps.
    std::size_t Hash(const CollisionPair& pair)
    {
        const auto a = reinterpret_cast<std::uintptr_t>(pair.first);
        const auto b = reinterpret_cast<std::uintptr_t>(pair.second);
        std::uint64_t h = (static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull) ^ (static_cast<std::uint64_t>(b) + 0x632BE59BD9B4E019ull + (a << 6));
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return static_cast<std::size_t>(h);
    }
}

void ContactSet::clear()
{
    if (mOrder.empty())
        return;
    std::fill(mSlots.begin(), mSlots.end(), kEmpty);
    mOrder.clear();
}

// Probes linearly and wraps at the end. The mask needs a slot count that is a power of two, and
// the loop ends only because at least half of the slots stay empty.
std::size_t ContactSet::SlotOf(const CollisionPair& pair) const
{
    const std::size_t mask = mSlots.size() - 1;
    std::size_t slot = Hash(pair) & mask;
    while (mSlots[slot].first != nullptr && !(mSlots[slot] == pair))
        slot = (slot + 1) & mask;
    return slot;
}

bool ContactSet::insert(const CollisionPair& pair)
{
    // At most half full, so that look-ups stay short.
    if (2 * (mOrder.size() + 1) > mSlots.size())
        Grow();
    const std::size_t slot = SlotOf(pair);
    if (mSlots[slot].first != nullptr)
        return false;
    mSlots[slot] = pair;
    mOrder.push_back(pair);
    return true;
}

std::size_t ContactSet::count(const CollisionPair& pair) const
{
    if (mOrder.empty())
        return 0;
    return mSlots[SlotOf(pair)].first != nullptr ? 1 : 0;
}

// The 33rd pair needs 66 slots, more than 64, so the table doubles to 128.
void ContactSet::Grow()
{
    PlaceAll(std::max(kFirstSize, 2 * mSlots.size()));
}

void ContactSet::PlaceAll(std::size_t slotCount)
{
    mSlots.assign(slotCount, kEmpty);
    for (const CollisionPair& pair : mOrder)
        mSlots[SlotOf(pair)] = pair;
}

void ContactSet::EraseWith(const ColliderComponent* collider)
{
    if (mOrder.empty())
        return;
    const std::size_t before = mOrder.size();
    std::erase_if(mOrder, [&](const CollisionPair& pair) { return pair.first == collider || pair.second == collider; });
    if (mOrder.size() == before)
        return;
    // Open addressing leaves no gap behind a removal: the rest is placed anew.
    PlaceAll(mSlots.size());
}
