// Sweep and prune on x: both lists sorted by their left edges, each box is checked only
// against the boxes of the other list whose left edge lies within its own x range.
#include "physics/BroadPhase.h"

#include "physics/CircleCollider.h"
#include "physics/ColliderComponent.h"
#include "physics/OBBCollider.h"

#include <algorithm>
#include <cmath>

namespace
{
    struct Entry
    {
        Bounds bounds;
        uint32_t index;
    };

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
        if (remembered)
        {
            for (uint32_t i : memory->order)
                entries.push_back({ColliderBounds(list[i]), i});
        }
        else
        {
            for (uint32_t i = 0; i < list.size(); ++i)
            {
                if (list[i] != nullptr)
                    entries.push_back({ColliderBounds(list[i]), i});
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

void CandidatePairs(const std::vector<ColliderComponent*>& first, const std::vector<ColliderComponent*>& second,
                    bool sameList, const std::vector<IndexPair>& previousPairs, std::size_t slotCount,
                    std::vector<IndexPair>& out, SweepOrder* firstOrder, SweepOrder* secondOrder)
{
    out.clear();
    // Kept between calls to spare the allocations of every pass (main thread only).
    static std::vector<Entry> a, b;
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
