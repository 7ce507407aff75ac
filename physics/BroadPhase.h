#pragma once
// Picks, out of every pair of two collider lists, the pairs the exact tests need to see:
// those whose bounding boxes overlap, and those that touched in the previous pass (they
// may owe an Ended event). Every other pair is neither touching nor owed anything, so the
// pass skips it without a test. Pairs come out as (index in first, index in second) in the
// order a plain double loop would meet them, so events and pushes keep their order.
#include <cstddef>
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

// Within a collision pass a collider's bounds are computed once and reused, since the
// sweep of every group pair needs them again. Only the pass itself moves colliders (its
// pushes and the event handlers it runs), and it reports those, so nothing stale is used.
// Outside a pass the bounds are always computed afresh.
struct SweepOrder;

namespace PassBounds
{
    // A pass starts: bounds remembered before it are stale, and reuse begins.
    void Begin();
    // The pass is over: reuse stops.
    void End();
    // Any collider may have changed (a handler ran).
    void ForgetAll();
    // This collider may have moved; null is ignored.
    void Forget(ColliderComponent* collider);
    // The running pass's stamp, 0 while no pass runs.
    uint64_t Stamp();
    // The collider at this index of the order's list may have moved; a null order is ignored.
    void NoteMoved(SweepOrder* order, uint32_t index);
    // Asks the memory for the collider's remembered bounds ahead of use; null is ignored.
    void Prefetch(const ColliderComponent* collider);
    // The collider's bounds as it stands now.
    Bounds Of(ColliderComponent* collider);
}

using IndexPair = std::pair<uint32_t, uint32_t>;

// The level is cut into horizontal bands of one height, and the sweep runs along x within
// each band, so that a box meets only the boxes near it in both directions however tall
// the level is. A box reaching into several bands has an entry in each.
//
// A collider's bounds with its index in its list and one band it reaches into, as the
// sweep sorts them: by band, then by left edge.
struct SweepEntry
{
    Bounds bounds;
    uint32_t index;
    int32_t band;
    bool firstBand;   // the lowest band the box reaches into
};

// The first and last band a box reaches into.
struct BandSpan
{
    int32_t first = 1, last = 0;
    bool operator==(const BandSpan&) const = default;
};

// A new level: the band height is chosen again from the first colliders swept.
void ResetSweepBands();

// What the sweep remembers of one list between calls: the list as it was and the order of
// its entries, so that sorting the same list again starts almost in order (most colliders
// of a level stand still).
struct SweepOrder
{
    std::vector<ColliderComponent*> list;   // compared by address only, never followed
    float bandHeight = 0.0f;                // the band height the entries were sorted with
    std::vector<SweepEntry> entries;        // as sorted last
    std::vector<BandSpan> spans;            // by index, as of the entries
    // Within one pass: the bounds by index as of the pass stamp boundsStamp, and the
    // indices whose colliders have moved since (see PassBounds::NoteMoved).
    std::vector<Bounds> bounds;
    uint64_t boundsStamp = 0;
    std::vector<uint32_t> movedSince;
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

// The candidates of one pass over two lists, handed out in loop order while the pass runs.
// The pass moves colliders as it goes (pushes, event handlers), so a pair ruled out when
// the candidates were picked may touch by the time a plain double loop would reach it;
// every collider reported as possibly moved is therefore checked again against the other
// list, and the later pairs it now overlaps join the queue.
class CandidateQueue
{
public:
    // Picks the candidates as CandidatePairs does. The lists must outlive the queue's use;
    // entries may be set to null meanwhile (they then take part in nothing more).
    void Build(const std::vector<ColliderComponent*>& first, const std::vector<ColliderComponent*>& second,
               bool sameList, const std::vector<IndexPair>& previousPairs, std::size_t slotCount,
               SweepOrder* firstOrder = nullptr, SweepOrder* secondOrder = nullptr);
    // The next pair in loop order; false when none is left.
    bool Next(IndexPair& pair);
    // The collider at this index of the first list (or of the second) may have moved or
    // changed its shape.
    void Refresh(uint32_t index, bool inFirst);
    // Any collider of either list may have changed.
    void RefreshAll();

private:
    void AddPartners(uint32_t index, bool inFirst, const Bounds& bounds);
    void Offer(IndexPair pair);

    const std::vector<ColliderComponent*>* mFirst = nullptr;
    const std::vector<ColliderComponent*>* mSecond = nullptr;
    bool mSameList = false;
    // The lists' entries as sorted at Build: the memories' own, or the queue's.
    const std::vector<SweepEntry>* mSortedFirst = nullptr;
    const std::vector<SweepEntry>* mSortedSecond = nullptr;
    std::vector<SweepEntry> mOwnSortedFirst, mOwnSortedSecond;
    std::vector<Bounds> mBoundsFirst, mBoundsSecond;       // current, by index
    std::vector<uint8_t> mMovedFirst, mMovedSecond;        // bounds changed since Build
    // The colliders whose bounds changed since Build, by the bands they reached into then
    // (bands beyond those of the sorted entries count in the outermost ones).
    struct MovedByBand
    {
        int32_t lowest = 0;
        std::size_t bandCount = 1;
        std::vector<std::vector<uint32_t>> bands;
        std::vector<std::size_t> used;
        void Reset(const std::vector<SweepEntry>& sorted);
        std::size_t Bucket(int32_t band) const;
        void Add(uint32_t index, BandSpan span);
    };
    MovedByBand mMovedByBandFirst, mMovedByBandSecond;
    float mWidestFirst = 0.0f, mWidestSecond = 0.0f;       // widest bounds at Build
    std::vector<IndexPair> mPairs;
    std::size_t mNext = 0;
    std::vector<IndexPair> mAdded;   // pairs that joined, the next one last
    bool mStarted = false;
    IndexPair mLast{0, 0};
};
