#pragma once
// Picks, out of every pair of two collider lists, the pairs the exact tests need to see:
// those whose bounding boxes overlap, and those that touched in the previous pass (they
// may owe an Ended event). Every other pair is neither touching nor owed anything, so the
// pass skips it without a test. Pairs come out as (index in first, index in second) in the
// order a plain double loop would meet them, so events and pushes keep their order.
#include <cstdint>
#include <utility>
#include <vector>

class ColliderComponent;

// An axis-aligned box around a collider's shape, bounds included.
struct Bounds
{
    float minX, minY, maxX, maxY;
};

// The bounds of the collider's shape as it stands now (slightly widened so that touching
// shapes, which the tests count inclusively, always overlap).
Bounds ColliderBounds(const ColliderComponent* collider);

using IndexPair = std::pair<uint32_t, uint32_t>;

// What the sweep remembers of one list between calls: the list as it was and the order of
// its entries by left edge, so that sorting the same list again starts almost in order.
struct SweepOrder
{
    std::vector<ColliderComponent*> list;   // compared by address only, never followed
    std::vector<uint32_t> order;
};

// The candidate pairs of first against second; with sameList (first and second the same
// list) only pairs of an earlier index with a later one. previousPairs are the pairs of the
// previous pass by the colliders' pass slots (ColliderComponent::mPassSlot), slotCount the
// number of slots. Null entries take part in nothing. The orders, when given, are the
// memories of the two lists (one for both with sameList); they only speed the sort up.
void CandidatePairs(const std::vector<ColliderComponent*>& first, const std::vector<ColliderComponent*>& second,
                    bool sameList, const std::vector<IndexPair>& previousPairs, std::size_t slotCount,
                    std::vector<IndexPair>& out, SweepOrder* firstOrder = nullptr,
                    SweepOrder* secondOrder = nullptr);
