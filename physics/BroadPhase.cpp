// Sweep and prune on x within horizontal bands: both lists sorted by band and left edge,
// each box is checked only against the boxes of the other list in the same band whose left
// edge lies within its own x range. A pair that shares several bands is reported by one
// of them alone: the band holding the higher of the two bottom edges. A sweep on x alone
// meets every box of a tall level's column; the bands keep the work near the number of
// colliders and their contacts. The sorted order is kept from pass to pass.
#include "physics/BroadPhase.h"

#include "physics/CircleCollider.h"
#include "physics/ColliderComponent.h"
#include "physics/OBBCollider.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
    using Entry = SweepEntry;

    // Widening that keeps rounding from separating shapes the exact tests call touching.
    constexpr float kSlack = 1e-4f;

    Bounds Around(glm::vec3 centre, float halfWidth, float halfHeight)
    {
        const float slackX = kSlack * (1.0f + halfWidth);
        const float slackY = kSlack * (1.0f + halfHeight);
        return {centre.x - halfWidth - slackX, centre.y - halfHeight - slackY, centre.x + halfWidth + slackX,
                centre.y + halfHeight + slackY};
    }

    // Bounds that overlap nothing, for empty slots.
    constexpr Bounds kNoBounds{1.0f, 1.0f, 0.0f, 0.0f};

    // The height of the bands: twice the usual collider's height, chosen at the first sweep
    // of a level and kept, since lists swept against each other must share it.
    float BandHeight = 0.0f;
    float InverseBandHeight = 1.0f;
    constexpr float kBandsPerBox = 2.0f;

    void SetBandHeight(float height)
    {
        BandHeight = height;
        InverseBandHeight = 1.0f / height;
    }

    void ChooseBandHeight(const std::vector<Bounds>& bounds)
    {
        double heights = 0.0;
        std::size_t counted = 0;
        for (const Bounds& b : bounds)
        {
            const float height = b.maxY - b.minY;
            if (height >= 0.0f && std::isfinite(height))
            {
                heights += height;
                ++counted;
            }
        }
        if (counted == 0)
            return;
        SetBandHeight(std::max(static_cast<float>(heights / static_cast<double>(counted)) * kBandsPerBox, 1e-3f));
    }

    int32_t BandOf(float y)
    {
        constexpr float kFarthest = 1e9f;
        const float band = std::floor(y * InverseBandHeight);
        // Far beyond the level (and not-a-number) counts in the outermost bands.
        if (!(band > -kFarthest))
            return static_cast<int32_t>(-kFarthest);
        return static_cast<int32_t>(std::min(band, kFarthest));
    }

    BandSpan SpanOf(const Bounds& bounds)
    {
        if (!(bounds.minY <= bounds.maxY && bounds.minX <= bounds.maxX))
            return {};
        return {BandOf(bounds.minY), BandOf(bounds.maxY)};
    }

    // Whether the band of these two entries reports their pair: the band of the higher
    // bottom edge, which is the lowest band of one of them.
    bool Reports(const SweepEntry& a, const SweepEntry& b)
    {
        return a.firstBand || b.firstBand;
    }

    bool Before(const Entry& a, const Entry& b)
    {
        return a.band != b.band ? a.band < b.band : a.bounds.minX < b.bounds.minX;
    }

    // Insertion sort for entries that are nearly in order; gives up (false) once it has
    // moved more than a few entries per element, leaving a plain sort to finish.
    bool SortNearlySorted(std::vector<Entry>& entries)
    {
        std::size_t moves = 0;
        const std::size_t budget = 8 * entries.size() + 64;
        for (std::size_t i = 1; i < entries.size(); ++i)
        {
            for (std::size_t j = i; j > 0 && Before(entries[j], entries[j - 1]); --j)
            {
                std::swap(entries[j], entries[j - 1]);
                if (++moves > budget)
                    return false;
            }
        }
        return true;
    }

    // The colliders lie scattered in memory: each is asked for a few entries ahead, so that
    // reading its bounds does not wait on memory every time.
    constexpr std::size_t kAhead = 8;

    bool SameBounds(const Bounds& a, const Bounds& b)
    {
        return a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
    }

    // Brings the bounds by index up to the list as it stands: with the list's memory of
    // this pass only those of the colliders moved since are read again. True when nothing
    // changed since the memory's sort.
    bool ReadBounds(const std::vector<ColliderComponent*>& list, bool sameStamp, std::vector<uint32_t>& movedSince,
                    std::vector<Bounds>& bounds, std::vector<uint8_t>& changed)
    {
        changed.assign(list.size(), 0);
        if (sameStamp)
        {
            for (uint32_t i : movedSince)
            {
                bounds[i] = list[i] != nullptr ? PassBounds::Of(list[i]) : kNoBounds;
                changed[i] = 1;
            }
            const bool unchanged = movedSince.empty();
            movedSince.clear();
            return unchanged;
        }
        // A new pass: every collider is read again, and those that stand where they stood
        // keep their entries (most of a level stands still).
        movedSince.clear();
        const bool compare = bounds.size() == list.size();
        if (!compare)
            bounds.assign(list.size(), kNoBounds);
        bool unchanged = compare;
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            if (i + kAhead < list.size())
                PassBounds::Prefetch(list[i + kAhead]);
            const Bounds now = list[i] != nullptr ? PassBounds::Of(list[i]) : kNoBounds;
            if (compare && SameBounds(now, bounds[i]))
                continue;
            bounds[i] = now;
            changed[i] = 1;
            unchanged = false;
        }
        if (!compare)
            std::fill(changed.begin(), changed.end(), 1);
        return unchanged;
    }

    void AddEntries(uint32_t index, const Bounds& bounds, BandSpan span, std::vector<Entry>& entries)
    {
        for (int32_t band = span.first; band <= span.last; ++band)
            entries.push_back({bounds, index, band, band == span.first});
    }

    // The list's non-null entries sorted by band and left edge: the memory's own, brought
    // up to date, or (without a memory) the scratch list's. A memory of the same list starts
    // from the remembered order, and within a pass keeps it as it is while nothing moved.
    const std::vector<Entry>& SortedEntries(const std::vector<ColliderComponent*>& list, SweepOrder* memory,
                                            std::vector<Entry>& scratch)
    {
        static SweepOrder ownMemory;   // main thread only
        SweepOrder& m = memory != nullptr ? *memory : ownMemory;
        static std::vector<uint8_t> changed;
        static std::vector<Entry> updated;
        const uint64_t stamp = PassBounds::Stamp();
        const bool sameList = memory != nullptr && m.list == list;
        const bool sameStamp = sameList && stamp != 0 && m.boundsStamp == stamp;
        const bool unchanged = ReadBounds(list, sameStamp, m.movedSince, m.bounds, changed);
        if (BandHeight <= 0.0f)
            ChooseBandHeight(m.bounds);
        if (BandHeight <= 0.0f)
            SetBandHeight(1.0f);
        const bool remembered = sameList && m.bandHeight == BandHeight;
        m.boundsStamp = stamp;
        if (remembered && unchanged)
            return m.entries;
        if (remembered)
        {
            // Colliders that still reach the same bands keep their entries, with new bounds,
            // in place; a collider that reaches other bands has its entries made anew.
            bool spansMoved = false;
            for (uint32_t i = 0; i < list.size(); ++i)
            {
                if (changed[i] && !(SpanOf(m.bounds[i]) == m.spans[i]))
                {
                    spansMoved = true;
                    break;
                }
            }
            if (!spansMoved)
            {
                for (Entry& entry : m.entries)
                {
                    if (changed[entry.index])
                        entry.bounds = m.bounds[entry.index];
                }
            }
            else
            {
                // changed: 1 for new bounds in the same bands, 2 for other bands.
                for (uint32_t i = 0; i < list.size(); ++i)
                {
                    if (changed[i] && !(SpanOf(m.bounds[i]) == m.spans[i]))
                        changed[i] = 2;
                }
                updated.clear();
                for (const Entry& entry : m.entries)
                {
                    if (changed[entry.index] == 1)
                        updated.push_back({m.bounds[entry.index], entry.index, entry.band, entry.firstBand});
                    else if (changed[entry.index] == 0)
                        updated.push_back(entry);
                }
                for (uint32_t i = 0; i < list.size(); ++i)
                {
                    if (changed[i] != 2)
                        continue;
                    m.spans[i] = SpanOf(m.bounds[i]);
                    AddEntries(i, m.bounds[i], m.spans[i], updated);
                }
                m.entries.swap(updated);
            }
            if (!SortNearlySorted(m.entries))
                std::sort(m.entries.begin(), m.entries.end(), Before);
        }
        else
        {
            m.list = list;
            m.bandHeight = BandHeight;
            m.spans.resize(list.size());
            m.entries.clear();
            for (uint32_t i = 0; i < list.size(); ++i)
            {
                m.spans[i] = SpanOf(m.bounds[i]);
                AddEntries(i, m.bounds[i], m.spans[i], m.entries);
            }
            std::sort(m.entries.begin(), m.entries.end(), Before);
        }
        if (memory != nullptr)
            return m.entries;
        // Without a memory the next call starts afresh.
        scratch.swap(m.entries);
        m.list.clear();
        return scratch;
    }

    bool OverlapY(const Bounds& a, const Bounds& b)
    {
        return a.minY <= b.maxY && b.minY <= a.maxY;
    }

    constexpr uint32_t kAbsent = ColliderComponent::NoPassSlot;

    // For every pass slot, the collider's position in the list, or kAbsent.
    void PositionsBySlot(const std::vector<ColliderComponent*>& list, std::size_t slotCount,
                         std::vector<uint32_t>& positions)
    {
        positions.assign(slotCount, kAbsent);
        for (uint32_t i = 0; i < list.size(); ++i)
        {
            if (list[i] != nullptr && list[i]->mPassSlot != kAbsent && list[i]->mPassSlot < slotCount)
                positions[list[i]->mPassSlot] = i;
        }
    }

    void AddPreviousPairs(const std::vector<ColliderComponent*>& first, const std::vector<ColliderComponent*>& second,
                          bool sameList, const std::vector<IndexPair>& previousPairs, std::size_t slotCount,
                          std::vector<IndexPair>& out)
    {
        static std::vector<uint32_t> inFirst, inSecond;
        PositionsBySlot(first, slotCount, inFirst);
        if (!sameList)
            PositionsBySlot(second, slotCount, inSecond);
        const std::vector<uint32_t>& inOther = sameList ? inFirst : inSecond;
        for (const IndexPair& slots : previousPairs)
        {
            const uint32_t x = inFirst[slots.first], y = inOther[slots.second];
            if (sameList)
            {
                if (x != kAbsent && y != kAbsent)
                    out.emplace_back(std::min(x, y), std::max(x, y));
                continue;
            }
            if (x != kAbsent && y != kAbsent)
                out.emplace_back(x, y);
            const uint32_t xSwapped = inFirst[slots.second], ySwapped = inOther[slots.first];
            if (xSwapped != kAbsent && ySwapped != kAbsent)
                out.emplace_back(xSwapped, ySwapped);
        }
    }
}

Bounds ColliderBounds(const ColliderComponent* collider)
{
    const glm::vec3 centre = collider->GetWorldCenter();
    switch (collider->GetShape())
    {
    case ColliderShape::Circle:
    {
        const float radius = std::fabs(static_cast<const CircleCollider*>(collider)->GetRadius());
        return Around(centre, radius, radius);
    }
    case ColliderShape::Box:
    {
        const glm::vec3 size = collider->GetWorldSize();
        return Around(centre, std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
    }
    case ColliderShape::OrientedBox:
    {
        const glm::vec3 size = collider->GetWorldSize();
        const float angle = static_cast<const OBBCollider*>(collider)->GetAngle();
        // Most boxes keep their angle from pass to pass: the turn is computed once per angle.
        if (!(angle == collider->mBoundsAngle))
        {
            collider->mBoundsAngle = angle;
            collider->mBoundsCos = std::fabs(std::cos(angle));
            collider->mBoundsSin = std::fabs(std::sin(angle));
        }
        const float c = collider->mBoundsCos;
        const float s = collider->mBoundsSin;
        const float hw = std::fabs(size.x) * 0.5f;
        const float hh = std::fabs(size.y) * 0.5f;
        return Around(centre, c * hw + s * hh, s * hw + c * hh);
    }
    }
    // A shape that collides with nothing overlaps nothing.
    return {centre.x, centre.y, centre.x - 1.0f, centre.y - 1.0f};
}

namespace
{
    // The stamp of the running pass's remembered bounds; 0 while no pass runs, and a
    // collider stamped 0 has nothing remembered.
    uint64_t CurrentStamp = 0;
    uint64_t LastStamp = 0;
}

namespace PassBounds
{
    void Begin()
    {
        CurrentStamp = ++LastStamp;
    }

    void End()
    {
        CurrentStamp = 0;
    }

    void ForgetAll()
    {
        if (CurrentStamp != 0)
            CurrentStamp = ++LastStamp;
    }

    void Forget(ColliderComponent* collider)
    {
        if (collider != nullptr)
            collider->mBoundsStamp = 0;
    }

    uint64_t Stamp()
    {
        return CurrentStamp;
    }

    void NoteMoved(SweepOrder* order, uint32_t index)
    {
        if (order != nullptr && CurrentStamp != 0 && order->boundsStamp == CurrentStamp)
            order->movedSince.push_back(index);
    }

    void Prefetch(const ColliderComponent* collider)
    {
        if (collider != nullptr)
            __builtin_prefetch(&collider->mBoundsStamp);
    }

    Bounds Of(ColliderComponent* collider)
    {
        if (CurrentStamp != 0 && collider->mBoundsStamp == CurrentStamp)
        {
            const float* b = collider->mPassBounds;
            return {b[0], b[1], b[2], b[3]};
        }
        const Bounds now = ColliderBounds(collider);
        if (CurrentStamp != 0)
        {
            collider->mBoundsStamp = CurrentStamp;
            collider->mPassBounds[0] = now.minX;
            collider->mPassBounds[1] = now.minY;
            collider->mPassBounds[2] = now.maxX;
            collider->mPassBounds[3] = now.maxY;
        }
        return now;
    }
}

namespace
{
    // Pairs into loop order: counted out by their first index (which is below firstCount),
    // then each index's few partners in order.
    void SortPairs(std::vector<IndexPair>& pairs, std::size_t firstCount)
    {
        static std::vector<uint32_t> starts;   // main thread only
        static std::vector<IndexPair> sorted;
        starts.assign(firstCount + 1, 0);
        for (const IndexPair& pair : pairs)
            ++starts[pair.first + 1];
        for (std::size_t i = 1; i <= firstCount; ++i)
            starts[i] += starts[i - 1];
        sorted.resize(pairs.size());
        for (const IndexPair& pair : pairs)
            sorted[starts[pair.first]++] = pair;
        std::size_t begin = 0;
        for (std::size_t i = 0; i < firstCount; ++i)
        {
            // starts[i] now holds where index i's pairs end.
            const std::size_t end = starts[i];
            if (end - begin > 1)
                std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(begin),
                          sorted.begin() + static_cast<std::ptrdiff_t>(end));
            begin = end;
        }
        pairs.swap(sorted);
    }

    // The sweep itself: the candidates of first against second into out, with the sorted
    // entries of both lists left in a and b (b stays empty with sameList).
    void Sweep(const std::vector<ColliderComponent*>& first, const std::vector<ColliderComponent*>& second,
               bool sameList, const std::vector<IndexPair>& previousPairs, std::size_t slotCount,
               std::vector<IndexPair>& out, SweepOrder* firstOrder, SweepOrder* secondOrder,
               const std::vector<Entry>*& sortedFirst, const std::vector<Entry>*& sortedSecond,
               std::vector<Entry>& scratchFirst, std::vector<Entry>& scratchSecond)
    {
        out.clear();
        static const std::vector<Entry> none;
        sortedSecond = &none;
        const std::vector<Entry>& a = SortedEntries(first, firstOrder, scratchFirst);
        sortedFirst = &a;
        if (sameList)
        {
            for (std::size_t i = 0; i < a.size(); ++i)
            {
                for (std::size_t k = i + 1;
                     k < a.size() && a[k].band == a[i].band && a[k].bounds.minX <= a[i].bounds.maxX; ++k)
                {
                    if (OverlapY(a[i].bounds, a[k].bounds) && Reports(a[i], a[k]))
                        out.emplace_back(std::min(a[i].index, a[k].index), std::max(a[i].index, a[k].index));
                }
            }
        }
        else
        {
            const std::vector<Entry>& b = SortedEntries(second, secondOrder, scratchSecond);
            sortedSecond = &b;
            std::size_t ia = 0, ib = 0;
            while (ia < a.size() && ib < b.size())
            {
                if (Before(a[ia], b[ib]))
                {
                    const Entry& x = a[ia];
                    for (std::size_t k = ib; k < b.size() && b[k].band == x.band && b[k].bounds.minX <= x.bounds.maxX;
                         ++k)
                    {
                        if (OverlapY(x.bounds, b[k].bounds) && Reports(x, b[k]))
                            out.emplace_back(x.index, b[k].index);
                    }
                    ++ia;
                }
                else
                {
                    const Entry& y = b[ib];
                    for (std::size_t k = ia; k < a.size() && a[k].band == y.band && a[k].bounds.minX <= y.bounds.maxX;
                         ++k)
                    {
                        if (OverlapY(a[k].bounds, y.bounds) && Reports(a[k], y))
                            out.emplace_back(a[k].index, y.index);
                    }
                    ++ib;
                }
            }
        }
        if (!previousPairs.empty())
            AddPreviousPairs(first, second, sameList, previousPairs, slotCount, out);
        SortPairs(out, first.size());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

    bool Overlap(const Bounds& a, const Bounds& b)
    {
        return a.minX <= b.maxX && b.minX <= a.maxX && OverlapY(a, b);
    }

    // The current bounds of every entry by index, and the widest of them.
    float BoundsByIndex(const std::vector<ColliderComponent*>& list, const std::vector<Entry>& sorted,
                        std::vector<Bounds>& out)
    {
        out.assign(list.size(), kNoBounds);
        float widest = 0.0f;
        for (const Entry& entry : sorted)
        {
            out[entry.index] = entry.bounds;
            widest = std::max(widest, entry.bounds.maxX - entry.bounds.minX);
        }
        return widest;
    }

}

void ResetSweepBands()
{
    BandHeight = 0.0f;
}

void CandidatePairs(const std::vector<ColliderComponent*>& first, const std::vector<ColliderComponent*>& second,
                    bool sameList, const std::vector<IndexPair>& previousPairs, std::size_t slotCount,
                    std::vector<IndexPair>& out, SweepOrder* firstOrder, SweepOrder* secondOrder)
{
    // Kept between calls to spare the allocations of every pass (main thread only).
    static std::vector<Entry> a, b;
    const std::vector<Entry>* sortedFirst = nullptr;
    const std::vector<Entry>* sortedSecond = nullptr;
    Sweep(first, second, sameList, previousPairs, slotCount, out, firstOrder, secondOrder, sortedFirst, sortedSecond,
          a, b);
}

void CandidateQueue::Build(const std::vector<ColliderComponent*>& first,
                           const std::vector<ColliderComponent*>& second, bool sameList,
                           const std::vector<IndexPair>& previousPairs, std::size_t slotCount,
                           SweepOrder* firstOrder, SweepOrder* secondOrder)
{
    mFirst = &first;
    mSecond = sameList ? &first : &second;
    mSameList = sameList;
    Sweep(first, second, sameList, previousPairs, slotCount, mPairs, firstOrder, secondOrder, mSortedFirst,
          mSortedSecond, mOwnSortedFirst, mOwnSortedSecond);
    mWidestFirst = BoundsByIndex(first, *mSortedFirst, mBoundsFirst);
    mMovedFirst.assign(first.size(), 0);
    mMovedByBandFirst.Reset(*mSortedFirst);
    if (!sameList)
    {
        mWidestSecond = BoundsByIndex(second, *mSortedSecond, mBoundsSecond);
        mMovedSecond.assign(second.size(), 0);
        mMovedByBandSecond.Reset(*mSortedSecond);
    }
    mNext = 0;
    mAdded.clear();
    mStarted = false;
}

bool CandidateQueue::Next(IndexPair& pair)
{
    for (;;)
    {
        const bool fromList = mNext < mPairs.size();
        const bool fromAdded = !mAdded.empty();
        if (!fromList && !fromAdded)
            return false;
        IndexPair candidate;
        if (fromList && (!fromAdded || mPairs[mNext] < mAdded.back()))
            candidate = mPairs[mNext++];
        else
        {
            candidate = mAdded.back();
            mAdded.pop_back();
        }
        // A pair both picked and added comes out once.
        if (mStarted && !(mLast < candidate))
            continue;
        mStarted = true;
        mLast = candidate;
        pair = candidate;
        return true;
    }
}

void CandidateQueue::Refresh(uint32_t index, bool inFirst)
{
    const bool first = inFirst || mSameList;
    const std::vector<ColliderComponent*>& list = first ? *mFirst : *mSecond;
    if (index >= list.size() || list[index] == nullptr)
        return;
    std::vector<Bounds>& bounds = first ? mBoundsFirst : mBoundsSecond;
    const Bounds now = PassBounds::Of(list[index]);
    if (SameBounds(now, bounds[index]))
        return;
    bounds[index] = now;
    (first ? mMovedFirst : mMovedSecond)[index] = 1;
    (first ? mMovedByBandFirst : mMovedByBandSecond).Add(index, SpanOf(now));
    AddPartners(index, first, now);
}

void CandidateQueue::RefreshAll()
{
    for (uint32_t i = 0; i < mFirst->size(); ++i)
        Refresh(i, true);
    if (!mSameList)
    {
        for (uint32_t i = 0; i < mSecond->size(); ++i)
            Refresh(i, false);
    }
}

void CandidateQueue::AddPartners(uint32_t index, bool inFirst, const Bounds& bounds)
{
    // The partners come from the other list (the same one with mSameList).
    const bool partnersInFirst = mSameList || !inFirst;
    const std::vector<ColliderComponent*>& partners = partnersInFirst ? *mFirst : *mSecond;
    const std::vector<SweepEntry>& sorted = partnersInFirst ? *mSortedFirst : *mSortedSecond;
    const std::vector<Bounds>& current = partnersInFirst ? mBoundsFirst : mBoundsSecond;
    const std::vector<uint8_t>& moved = partnersInFirst ? mMovedFirst : mMovedSecond;
    const MovedByBand& movedByBand = partnersInFirst ? mMovedByBandFirst : mMovedByBandSecond;
    const float widest = partnersInFirst ? mWidestFirst : mWidestSecond;

    auto consider = [&](uint32_t partner) {
        if (partner == index && mSameList)
            return;
        if (partners[partner] == nullptr || !Overlap(bounds, current[partner]))
            return;
        if (mSameList)
            Offer(IndexPair(std::min(index, partner), std::max(index, partner)));
        else
            Offer(inFirst ? IndexPair(index, partner) : IndexPair(partner, index));
    };
    // Unmoved partners still stand where the sort put them: in each band this box reaches,
    // only those whose left edge lies within the widest width before its right edge can
    // reach it (one found in two bands is offered once).
    const BandSpan span = SpanOf(bounds);
    for (int32_t band = span.first; band <= span.last; ++band)
    {
        const SweepEntry key{{bounds.minX - widest, 0.0f, 0.0f, 0.0f}, 0, band, false};
        const auto from = std::lower_bound(sorted.begin(), sorted.end(), key, Before);
        for (auto it = from; it != sorted.end() && it->band == band && it->bounds.minX <= bounds.maxX; ++it)
        {
            if (!moved[it->index])
                consider(it->index);
        }
    }
    // Moved partners are looked up by the bands they reach now (one listed twice, or in
    // two bands, is offered once).
    if (span.first <= span.last)
    {
        for (std::size_t bucket = movedByBand.Bucket(span.first); bucket <= movedByBand.Bucket(span.last); ++bucket)
        {
            for (uint32_t partner : movedByBand.bands[bucket])
                consider(partner);
        }
    }
}

void CandidateQueue::MovedByBand::Reset(const std::vector<SweepEntry>& sorted)
{
    for (std::size_t bucket : used)
        bands[bucket].clear();
    used.clear();
    lowest = sorted.empty() ? 0 : sorted.front().band;
    const int64_t count = sorted.empty() ? 1 : int64_t{sorted.back().band} - lowest + 1;
    if (bands.size() < static_cast<std::size_t>(count))
        bands.resize(static_cast<std::size_t>(count));
    bandCount = static_cast<std::size_t>(count);
}

std::size_t CandidateQueue::MovedByBand::Bucket(int32_t band) const
{
    if (band <= lowest)
        return 0;
    return std::min(static_cast<std::size_t>(int64_t{band} - lowest), bandCount - 1);
}

void CandidateQueue::MovedByBand::Add(uint32_t index, BandSpan span)
{
    if (span.first > span.last)
        return;
    for (std::size_t bucket = Bucket(span.first); bucket <= Bucket(span.last); ++bucket)
    {
        if (bands[bucket].empty())
            used.push_back(bucket);
        bands[bucket].push_back(index);
    }
}

void CandidateQueue::Offer(IndexPair pair)
{
    if (mStarted && !(mLast < pair))
        return;
    // Kept from the last pair in loop order to the first, so the next one is at the back.
    const auto place = std::lower_bound(mAdded.begin(), mAdded.end(), pair, std::greater<IndexPair>());
    if (place == mAdded.end() || *place != pair)
        mAdded.insert(place, pair);
}
