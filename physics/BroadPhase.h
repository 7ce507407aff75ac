#pragma once
// Picks, out of every pair of two collider lists, the pairs the exact tests need to see:
// those whose bounding boxes overlap, and those that touched in the previous pass (they
// may owe an Ended event). Every other pair is neither touching nor owed anything, so the
// pass skips it without a test. Pairs come out as (index in first, index in second) in the
// order a plain double loop would meet them, so events and pushes keep their order.
//
// Most colliders of a level stand still, so the work is kept from pass to pass: each list
// has a memory (SweepOrder) holding its colliders' bounds in a grid of cells, each box placed
// with some room about it, and each pair of lists remembers the pairs whose rooms overlap.
// Colliders tell when they move or change shape (ColliderChanges), so a pass reads again
// those alone, and only those that left their room are placed anew and look for new
// partners; pairs of two colliders that kept their rooms are taken over as they were.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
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

// A collision pass starts or ends: within a pass, what is read of the colliders' places in
// the memories is taken once for all group pairs.
void BeginPass();
void EndPass();
// Whether the collider told of no change since before the previous pass began: its shape
// stands as it stood at every test of that pass.
bool StoodStillSincePreviousPass(const ColliderComponent* collider);

using IndexPair = std::pair<uint32_t, uint32_t>;

// A new level: every memory builds its grid afresh at its next use.
void ResetSweepBands();
// A collider list is about to change (a collider joins or leaves it, or the lists are
// renumbered). Within a pass a memory compares its list entry by entry only at its first
// use and after such a change.
void GroupListsChanging();

// What is kept of one collider list between calls: the list as it was, its bounds by
// index, and a grid of them. The level is cut into cells about twice the usual box's size;
// each cell lists the boxes reaching into it, so a box finds the boxes near it in the few
// cells it reaches. Boxes far wider or taller than the cells would sit in many of them, so
// they are kept apart and checked against every search.
struct SweepOrder
{
    SweepOrder();
    ~SweepOrder();
    // The colliders' marks name a memory by its id: one memory, one id.
    SweepOrder(const SweepOrder&) = delete;
    SweepOrder& operator=(const SweepOrder&) = delete;

    // One box in a cell.
    struct Entry
    {
        Bounds bounds;
        uint32_t index;
    };
    // The overlapping pairs found against one partner list (this very list for a list
    // against itself), as of the bounds both had at epoch.
    struct PairMemory
    {
        uint64_t partnerId = 0;
        uint64_t ownVersion = 0, partnerVersion = 0;
        uint64_t epoch = 0;
        std::vector<IndexPair> pairs;   // in loop order
    };

    uint64_t id;                  // tells memories apart for the pair memories
    uint64_t version = 0;         // goes up whenever the grid is built afresh
    uint64_t generation = 0;      // the ResetSweepBands count the grid was built under
    std::vector<ColliderComponent*> list;   // compared by address only, never followed
    std::vector<Bounds> bounds;             // by index, as last read
    // By index: the bounds with some room about them, as placed in the grid. A box that
    // moves within its room keeps its place and its pairs.
    std::vector<Bounds> roomy;
    std::vector<uint64_t> changedAt;        // by index: the epoch its room or collider last changed
    // Every index whose changedAt went beyond changeLogFrom, each once, in no order: a pair
    // memory made at that epoch or later finds its changed colliders here instead of
    // reading every changedAt.
    std::vector<uint32_t> changeLog;
    uint64_t changeLogFrom = 0;
    std::vector<uint8_t> placed;            // by index: 0 nowhere, 1 in cells, 2 among the large
    std::unordered_map<const ColliderComponent*, uint32_t> indexOf;
    // The cells: columns by rows from the origin, each listing the boxes reaching into it.
    float originX = 0.0f, originY = 0.0f, inverseCellWidth = 1.0f, inverseCellHeight = 1.0f;
    float widest = 0.0f;          // the widest box the cells hold
    float tallest = 0.0f;         // the tallest box the cells hold
    std::size_t columns = 0, rows = 0;
    std::vector<std::vector<Entry>> cells;
    std::vector<uint32_t> large;
    std::vector<PairMemory> pairMemories;
    // The indices whose colliders told of a change since the last update, each once.
    std::vector<uint32_t> movedSince;
    std::vector<uint8_t> moveNoted;   // by index
    // The list last found equal to this one: its entries, and the pass and the count of
    // list changes it was compared at.
    const ColliderComponent* const* comparedEntries = nullptr;
    uint64_t comparedInPass = 0, comparedAtChange = 0;
};

// Takes the changes the colliders told of (see ColliderChanges) and hands them to every
// memory that holds those colliders; the changed colliders are appended to changed when
// given. Every use of a memory does this first.
void TakeChanges(std::vector<ColliderComponent*>* changed = nullptr);

// The candidate pairs of first against second (those whose bounds overlap, and those of
// previousPairs); with sameList (first and second the same list) only pairs of an earlier
// index with a later one. previousPairs are the pairs of the previous pass by slots,
// slotColliders the collider of each slot (null for one destroyed since). Null entries take
// part in nothing. The orders, when given, are the memories of the two lists (one for both
// with sameList); they only spare work.
void CandidatePairs(const std::vector<ColliderComponent*>& first, const std::vector<ColliderComponent*>& second,
                    bool sameList, const std::vector<IndexPair>& previousPairs,
                    const std::vector<ColliderComponent*>& slotColliders, std::vector<IndexPair>& out,
                    SweepOrder* firstOrder = nullptr, SweepOrder* secondOrder = nullptr);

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
               bool sameList, const std::vector<IndexPair>& previousPairs,
               const std::vector<ColliderComponent*>& slotColliders, SweepOrder* firstOrder = nullptr,
               SweepOrder* secondOrder = nullptr);
    // The lists are now these (copies of the built ones, entry for entry).
    void Rebind(const std::vector<ColliderComponent*>& first, const std::vector<ColliderComponent*>& second)
    {
        mFirst = &first;
        mSecond = mSameList ? &first : &second;
    }
    // The next pair in loop order; false when none is left. Pairs come out when their
    // rooms overlap: those whose bounds are apart touch nothing, and are owed something only
    // when they touched before.
    bool Next(IndexPair& pair);
    // Whether the pair's bounds, as they stand, overlap.
    bool BoundsOverlap(IndexPair pair) const;
    // Whether the pair touched in the previous pass (the pair Next handed out last is
    // answered without a search).
    bool TouchedBefore(IndexPair pair) const;
    // The collider at this index of the first list (or of the second) may have moved or
    // changed its shape.
    void Refresh(uint32_t index, bool inFirst);
    // These colliders may have moved or changed their shape (those in neither list are
    // passed over).
    void RefreshChanged(const std::vector<ColliderComponent*>& changed);

private:
    void AddPartners(uint32_t index, bool inFirst, const Bounds& bounds);
    void Offer(IndexPair pair);

    const std::vector<ColliderComponent*>* mFirst = nullptr;
    const std::vector<ColliderComponent*>* mSecond = nullptr;
    bool mSameList = false;
    // The memories of the two lists: the caller's, or the queue's own.
    SweepOrder* mFirstOrder = nullptr;
    SweepOrder* mSecondOrder = nullptr;
    SweepOrder mOwnFirst, mOwnSecond;
    std::vector<IndexPair> mPairs;
    std::size_t mNext = 0;
    std::vector<IndexPair> mAdded;   // pairs that joined, the next one last
    std::vector<IndexPair> mPrevious;   // the pairs that touched in the previous pass, sorted
    std::vector<uint8_t> mPairTouchedBefore;   // by index in mPairs: whether it is in mPrevious
    bool mStarted = false;
    IndexPair mLast{0, 0};
    bool mLastTouchedBefore = false;
};
