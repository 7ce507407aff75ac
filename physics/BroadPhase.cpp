// Sweep and prune on x: both lists sorted by their left edges, each box is checked only
// against the boxes of the other list whose left edge lies within its own x range.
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

    bool LeftOf(const Entry& a, const Entry& b)
    {
        return a.bounds.minX < b.bounds.minX;
    }

    // Insertion sort for entries that are nearly in order; gives up (false) once it has
    // moved more than a few entries per element, leaving a plain sort to finish.
    bool SortNearlySorted(std::vector<Entry>& entries)
    {
        std::size_t moves = 0;
        const std::size_t budget = 8 * entries.size() + 64;
        for (std::size_t i = 1; i < entries.size(); ++i)
        {
            for (std::size_t j = i; j > 0 && LeftOf(entries[j], entries[j - 1]); --j)
            {
                std::swap(entries[j], entries[j - 1]);
                if (++moves > budget)
                    return false;
            }
        }
        return true;
    }

    // The list's non-null entries with their bounds, sorted by left edge. With a memory of
    // the same list the entries start in the remembered order (objects move little between
    // calls); the memory is then updated.
    void SortedEntries(const std::vector<ColliderComponent*>& list, SweepOrder* memory, std::vector<Entry>& entries)
    {
        entries.clear();
        entries.reserve(list.size());
        const bool remembered = memory != nullptr && memory->list == list;
        // The colliders lie scattered in memory: each is asked for a few entries ahead, so
        // that reading its bounds does not wait on memory every time.
        constexpr std::size_t kAhead = 8;
        const uint64_t stamp = PassBounds::Stamp();
        if (remembered && stamp != 0 && memory->boundsStamp == stamp)
        {
            // Sorted before in this pass: only the colliders moved since need new bounds.
            for (uint32_t i : memory->movedSince)
                memory->bounds[i] = PassBounds::Of(list[i]);
            for (uint32_t i : memory->order)
                entries.push_back({memory->bounds[i], i});
        }
        else if (remembered)
        {
            const std::vector<uint32_t>& order = memory->order;
            for (std::size_t k = 0; k < order.size(); ++k)
            {
                if (k + kAhead < order.size())
                    PassBounds::Prefetch(list[order[k + kAhead]]);
                entries.push_back({PassBounds::Of(list[order[k]]), order[k]});
            }
        }
        else
        {
            for (uint32_t i = 0; i < list.size(); ++i)
            {
                if (i + kAhead < list.size())
                    PassBounds::Prefetch(list[i + kAhead]);
                if (list[i] != nullptr)
                    entries.push_back({PassBounds::Of(list[i]), i});
            }
        }
        if (!remembered || !SortNearlySorted(entries))
            std::sort(entries.begin(), entries.end(), LeftOf);
        if (memory != nullptr)
        {
            if (!remembered)
                memory->list = list;
            memory->order.clear();
            for (const Entry& entry : entries)
                memory->order.push_back(entry.index);
            memory->bounds.assign(list.size(), Bounds{1.0f, 1.0f, 0.0f, 0.0f});
            for (const Entry& entry : entries)
                memory->bounds[entry.index] = entry.bounds;
            memory->boundsStamp = stamp;
            memory->movedSince.clear();
        }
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
        const float c = std::fabs(std::cos(angle));
        const float s = std::fabs(std::sin(angle));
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
    // The sweep itself: the candidates of first against second into out, with the sorted
    // entries of both lists left in a and b (b stays empty with sameList).
    void Sweep(const std::vector<ColliderComponent*>& first, const std::vector<ColliderComponent*>& second,
               bool sameList, const std::vector<IndexPair>& previousPairs, std::size_t slotCount,
               std::vector<IndexPair>& out, SweepOrder* firstOrder, SweepOrder* secondOrder, std::vector<Entry>& a,
               std::vector<Entry>& b)
    {
        out.clear();
        b.clear();
        SortedEntries(first, firstOrder, a);
        if (sameList)
        {
            for (std::size_t i = 0; i < a.size(); ++i)
            {
                for (std::size_t k = i + 1; k < a.size() && a[k].bounds.minX <= a[i].bounds.maxX; ++k)
                {
                    if (OverlapY(a[i].bounds, a[k].bounds))
                        out.emplace_back(std::min(a[i].index, a[k].index), std::max(a[i].index, a[k].index));
                }
            }
        }
        else
        {
            SortedEntries(second, secondOrder, b);
            std::size_t ia = 0, ib = 0;
            while (ia < a.size() && ib < b.size())
            {
                if (a[ia].bounds.minX < b[ib].bounds.minX)
                {
                    for (std::size_t k = ib; k < b.size() && b[k].bounds.minX <= a[ia].bounds.maxX; ++k)
                    {
                        if (OverlapY(a[ia].bounds, b[k].bounds))
                            out.emplace_back(a[ia].index, b[k].index);
                    }
                    ++ia;
                }
                else
                {
                    for (std::size_t k = ia; k < a.size() && a[k].bounds.minX <= b[ib].bounds.maxX; ++k)
                    {
                        if (OverlapY(a[k].bounds, b[ib].bounds))
                            out.emplace_back(a[k].index, b[ib].index);
                    }
                    ++ib;
                }
            }
        }
        if (!previousPairs.empty())
            AddPreviousPairs(first, second, sameList, previousPairs, slotCount, out);
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }

    bool Overlap(const Bounds& a, const Bounds& b)
    {
        return a.minX <= b.maxX && b.minX <= a.maxX && OverlapY(a, b);
    }

    bool SameBounds(const Bounds& a, const Bounds& b)
    {
        return a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
    }

    // Bounds that overlap nothing, for empty slots.
    constexpr Bounds kNoBounds{1.0f, 1.0f, 0.0f, 0.0f};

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

void CandidatePairs(const std::vector<ColliderComponent*>& first, const std::vector<ColliderComponent*>& second,
                    bool sameList, const std::vector<IndexPair>& previousPairs, std::size_t slotCount,
                    std::vector<IndexPair>& out, SweepOrder* firstOrder, SweepOrder* secondOrder)
{
    // Kept between calls to spare the allocations of every pass (main thread only).
    static std::vector<Entry> a, b;
    Sweep(first, second, sameList, previousPairs, slotCount, out, firstOrder, secondOrder, a, b);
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
          mSortedSecond);
    mWidestFirst = BoundsByIndex(first, mSortedFirst, mBoundsFirst);
    mMovedFirst.assign(first.size(), 0);
    mMovedListFirst.clear();
    mMovedListSecond.clear();
    if (!sameList)
    {
        mWidestSecond = BoundsByIndex(second, mSortedSecond, mBoundsSecond);
        mMovedSecond.assign(second.size(), 0);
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
    std::vector<uint8_t>& moved = first ? mMovedFirst : mMovedSecond;
    if (!moved[index])
    {
        moved[index] = 1;
        (first ? mMovedListFirst : mMovedListSecond).push_back(index);
    }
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
    const std::vector<SweepEntry>& sorted = partnersInFirst ? mSortedFirst : mSortedSecond;
    const std::vector<Bounds>& current = partnersInFirst ? mBoundsFirst : mBoundsSecond;
    const std::vector<uint8_t>& moved = partnersInFirst ? mMovedFirst : mMovedSecond;
    const std::vector<uint32_t>& movedList = partnersInFirst ? mMovedListFirst : mMovedListSecond;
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
    // Unmoved partners still stand where the sort put them: only those whose left edge lies
    // within the widest width before this box's right edge can reach it.
    const auto from = std::lower_bound(sorted.begin(), sorted.end(), bounds.minX - widest,
                                       [](const SweepEntry& entry, float x) { return entry.bounds.minX < x; });
    for (auto it = from; it != sorted.end() && it->bounds.minX <= bounds.maxX; ++it)
    {
        if (!moved[it->index])
            consider(it->index);
    }
    for (uint32_t partner : movedList)
        consider(partner);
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
