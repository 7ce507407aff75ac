// The grid of each list is kept from pass to pass and only the colliders that told of a
// change are read again; those that left their room are moved in it and looked up, and the
// pairs of two colliders that kept their rooms are taken over from the last call. A room's
// change is dated by an epoch: every memory update and every refresh takes a new one, and a
// pair memory made at epoch e trusts exactly the pairs whose two rooms last changed before e.
#include "physics/BroadPhase.h"

#include "core/Transform2D.h"
#include "physics/CircleCollider.h"
#include "physics/ColliderChanges.h"
#include "physics/ColliderComponent.h"
#include "physics/OBBCollider.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
    // No index: a collider absent from a list.
    constexpr uint32_t kAbsent = 0xffffffffu;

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

    // The room a box is placed with in the grid, as a share of its larger side: a box that
    // moves within its room keeps its place and its pairs, so the short moves of most
    // frames cost neither a grid update nor a search.
    constexpr float kRoom = 0.1f;

    uint64_t Epoch = 0;
    uint64_t LastOrderId = 0;
    uint64_t Generation = 1;
    // The running pass's number, 0 while none runs.
    uint64_t PassNumber = 0;
    uint64_t LastPass = 0;
    // The epoch at which the running (or last) pass began.
    uint64_t PassStartEpoch = 0;
    // How many times a collider list was about to change (GroupListsChanging).
    uint64_t ListChanges = 0;

    // Bounds out of order (or not a number) overlap nothing.
    bool Valid(const Bounds& b)
    {
        return b.minX <= b.maxX && b.minY <= b.maxY;
    }

    bool Overlap(const Bounds& a, const Bounds& b)
    {
        return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY && Valid(a) &&
               Valid(b);
    }

    Bounds Roomy(const Bounds& b)
    {
        const float margin = kRoom * std::max(b.maxX - b.minX, b.maxY - b.minY);
        if (!Valid(b) || !std::isfinite(margin))
            return b;
        return {b.minX - margin, b.minY - margin, b.maxX + margin, b.maxY + margin};
    }

    bool Within(const Bounds& inner, const Bounds& outer)
    {
        return Valid(inner) && outer.minX <= inner.minX && outer.minY <= inner.minY && inner.maxX <= outer.maxX &&
               inner.maxY <= outer.maxY;
    }

    bool SameBounds(const Bounds& a, const Bounds& b)
    {
        return a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
    }

    // The change log keeps only the changes after the epoch given (a pair memory of before
    // then reads every changedAt instead).
    void CutChangeLog(SweepOrder& m, uint64_t from)
    {
        if (from <= m.changeLogFrom)
            return;
        m.changeLogFrom = from;
        std::erase_if(m.changeLog, [&](uint32_t i) { return !(m.changedAt[i] > from); });
    }

    // The room or collider at the index changed at the epoch. An index that changed since
    // the log's start is in the log already, so the log holds each index once and never
    // outgrows its list, however often a collider moves; every pass cuts it back.
    void NoteChanged(SweepOrder& m, uint32_t index, uint64_t epoch)
    {
        const bool logged = m.changedAt[index] > m.changeLogFrom;
        m.changedAt[index] = epoch;
        if (!logged)
            m.changeLog.push_back(index);
    }

    // The colliders lie scattered in memory: each is asked for some entries ahead, and its
    // transform a few entries ahead (by then the collider is at hand), so that reading the
    // bounds does not wait on memory every time.
    constexpr std::size_t kAhead = 16;
    constexpr std::size_t kTransformAhead = 6;

    void Ahead(const std::vector<ColliderComponent*>& list, std::size_t i)
    {
        if (i + kAhead < list.size() && list[i + kAhead] != nullptr)
        {
            __builtin_prefetch(list[i + kAhead]);
            __builtin_prefetch(&list[i + kAhead]->mTransform);
        }
        if (i + kTransformAhead < list.size() && list[i + kTransformAhead] != nullptr &&
            list[i + kTransformAhead]->mTransform != nullptr)
            __builtin_prefetch(&list[i + kTransformAhead]->mTransform->mWorldTransform);
    }

    // Bounds as read again; NaN counts as equal to itself here, so that a collider gone NaN
    // is not taken for a stale one at every check.
    bool Unchanged(const Bounds& a, const Bounds& b)
    {
        auto same = [](float x, float y) { return x == y || (x != x && y != y); };
        return same(a.minX, b.minX) && same(a.minY, b.minY) && same(a.maxX, b.maxX) && same(a.maxY, b.maxY);
    }

    // Every live memory, for the changes the colliders tell of (main thread only). Never
    // destroyed: memories held by objects of static duration leave it at process exit, in
    // whatever order those go.
    std::vector<SweepOrder*>& Memories()
    {
        static auto* memories = new std::vector<SweepOrder*>();
        return *memories;
    }

    // The memory MemoryById found last (null when it was destroyed).
    SweepOrder* LastFound = nullptr;

    void ForgetLastFound(const SweepOrder* memory)
    {
        if (LastFound == memory)
            LastFound = nullptr;
    }

    SweepOrder* MemoryById(uint64_t id)
    {
        // Changes come in runs from the same list: the last memory found is asked first.
        SweepOrder*& last = LastFound;
        if (last != nullptr && last->id == id)
            return last;
        for (SweepOrder* memory : Memories())
        {
            if (memory->id == id)
                return last = memory;
        }
        return nullptr;
    }

    // Goes up whenever a collider is placed anew, so that what was read of the colliders'
    // places stays good until then.
    uint64_t Placements = 0;

    void Remember(SweepOrder& m, ColliderComponent* collider, uint32_t index)
    {
        ++Placements;
        m.indexOf[collider] = index;
        if (collider->mSweepOrderId != 0 && collider->mSweepOrderId != m.id)
            collider->mSweepShared = true;
        collider->mSweepOrderId = m.id;
        collider->mSweepIndex = index;
    }

    // The collider's index in the memory's list, or kAbsent: asked of the collider first
    // (a collider is usually in one list), of the memory's index when others placed it too.
    uint32_t PositionIn(const SweepOrder& m, const ColliderComponent* collider)
    {
        if (collider == nullptr)
            return kAbsent;
        if (collider->mSweepOrderId == m.id && collider->mSweepIndex < m.list.size() &&
            m.list[collider->mSweepIndex] == collider)
            return collider->mSweepIndex;
        // Only a collider some other memory placed can be listed here without being marked,
        // or a new one at the address of one that was (its marks start empty).
        if (!collider->mSweepShared && collider->mSweepOrderId != 0)
            return kAbsent;
        const auto found = m.indexOf.find(collider);
        return found == m.indexOf.end() ? kAbsent : found->second;
    }

    // The grid of one memory: placing, moving and finding boxes.
    class Grid
    {
    public:
        explicit Grid(SweepOrder& order) : m(order) {}

        // Builds the grid afresh for the list: every index counts as changed now.
        void Rebuild(const std::vector<ColliderComponent*>& list)
        {
            m.version = ++Epoch;
            m.generation = Generation;
            m.list = list;
            m.pairMemories.clear();
            m.bounds.assign(list.size(), kNoBounds);
            m.roomy.assign(list.size(), kNoBounds);
            m.placed.assign(list.size(), 0);
            m.changedAt.assign(list.size(), ++Epoch);
            m.changeLog.clear();
            m.changeLogFrom = Epoch;
            m.movedSince.clear();
            m.moveNoted.assign(list.size(), 0);
            m.indexOf.clear();
            for (std::size_t i = 0; i < list.size(); ++i)
            {
                Ahead(list, i);
                if (list[i] != nullptr)
                {
                    m.bounds[i] = ColliderBounds(list[i]);
                    m.roomy[i] = Roomy(m.bounds[i]);
                    Remember(m, list[i], static_cast<uint32_t>(i));
                }
            }
            ChooseCells();
            for (std::vector<SweepOrder::Entry>& cell : m.cells)
                cell.clear();
            m.large.clear();
            for (uint32_t i = 0; i < list.size(); ++i)
                Insert(i);
        }

        // The box at the index has new bounds (or a new collider), from the epoch given.
        // True when it left its room and was placed anew, with a new room.
        bool Move(uint32_t index, const Bounds& now, uint64_t epoch)
        {
            m.bounds[index] = now;
            if (m.placed[index] != 0 && m.list[index] != nullptr && Within(now, m.roomy[index]))
                return false;
            NoteChanged(m, index, epoch);
            const Bounds room = Roomy(now);
            // A box that keeps its cells only has its room rewritten there.
            if (m.placed[index] == 1 && m.list[index] != nullptr && Valid(room) && InCells(room) &&
                SameCells(room, m.roomy[index]))
            {
                ForEachCell(room, [&](std::vector<SweepOrder::Entry>& cell) {
                    for (SweepOrder::Entry& entry : cell)
                    {
                        if (entry.index == index)
                            entry.bounds = room;
                    }
                });
                m.roomy[index] = room;
                return true;
            }
            Remove(index);
            m.roomy[index] = room;
            Insert(index);
            return true;
        }

        // Calls found(index) for every box overlapping the bounds; a box reaching into
        // several cells of the search may be found more than once.
        template <class Found>
        void Find(const Bounds& b, const Found& found) const
        {
            if (!Valid(b))
                return;
            if (!m.cells.empty())
            {
                const std::size_t firstColumn = Column(b.minX), lastColumn = Column(b.maxX);
                const std::size_t lastRow = Row(b.maxY);
                for (std::size_t row = Row(b.minY); row <= lastRow; ++row)
                {
                    for (std::size_t column = firstColumn; column <= lastColumn; ++column)
                    {
                        for (const SweepOrder::Entry& entry : m.cells[row * m.columns + column])
                        {
                            if (Overlap(b, entry.bounds))
                                found(entry.index);
                        }
                    }
                }
            }
            for (uint32_t index : m.large)
            {
                if (Overlap(b, m.roomy[index]))
                    found(index);
            }
        }

    private:
        // Cells twice the usual box's width and height, so that most boxes reach into one
        // to four of them, over the list's boxes as they stand (boxes that move beyond
        // count in the outermost cells); at most a few cells per box, larger cells else.
        void ChooseCells()
        {
            double heights = 0.0, widths = 0.0, lowX = 0.0, highX = 0.0, lowY = 0.0, highY = 0.0;
            std::size_t counted = 0;
            for (const Bounds& b : m.roomy)
            {
                if (!Valid(b) || !std::isfinite(b.minX) || !std::isfinite(b.maxX) || !std::isfinite(b.minY) ||
                    !std::isfinite(b.maxY))
                    continue;
                heights += b.maxY - b.minY;
                widths += b.maxX - b.minX;
                lowX = counted == 0 ? b.minX : std::min(lowX, static_cast<double>(b.minX));
                highX = counted == 0 ? b.maxX : std::max(highX, static_cast<double>(b.maxX));
                lowY = counted == 0 ? b.minY : std::min(lowY, static_cast<double>(b.minY));
                highY = counted == 0 ? b.maxY : std::max(highY, static_cast<double>(b.maxY));
                ++counted;
            }
            m.cells.clear();
            m.columns = m.rows = 0;
            if (counted == 0)
                return;
            double cellWidth = std::max(2.0 * widths / static_cast<double>(counted), 1e-3);
            double cellHeight = std::max(2.0 * heights / static_cast<double>(counted), 1e-3);
            const double cap = 4.0 * static_cast<double>(counted) + 64.0;
            auto columns = [&] { return std::floor((highX - lowX) / cellWidth) + 1.0; };
            auto rows = [&] { return std::floor((highY - lowY) / cellHeight) + 1.0; };
            while (columns() * rows() > cap)
            {
                cellWidth *= 1.5;
                cellHeight *= 1.5;
            }
            m.columns = static_cast<std::size_t>(columns());
            m.rows = static_cast<std::size_t>(rows());
            m.originX = static_cast<float>(lowX);
            m.originY = static_cast<float>(lowY);
            m.inverseCellWidth = static_cast<float>(1.0 / cellWidth);
            m.inverseCellHeight = static_cast<float>(1.0 / cellHeight);
            m.widest = static_cast<float>(2.0 * cellWidth);
            m.tallest = static_cast<float>(2.0 * cellHeight);
            m.cells.resize(m.columns * m.rows);
        }

        // The cell of a distance from the origin in cells; beyond the grid (or not a number)
        // the outermost one. Truncation is the floor here, the distance being positive.
        static std::size_t Clamp(float at, std::size_t count)
        {
            if (!(at > 0.0f))
                return 0;
            const float last = static_cast<float>(count - 1);
            return at >= last ? count - 1 : static_cast<std::size_t>(at);
        }

        std::size_t Column(float x) const { return Clamp((x - m.originX) * m.inverseCellWidth, m.columns); }
        std::size_t Row(float y) const { return Clamp((y - m.originY) * m.inverseCellHeight, m.rows); }

        bool InCells(const Bounds& b) const
        {
            return !m.cells.empty() && b.maxX - b.minX <= m.widest && b.maxY - b.minY <= m.tallest &&
                   std::isfinite(b.minX) && std::isfinite(b.minY);
        }

        bool SameCells(const Bounds& a, const Bounds& b) const
        {
            return Column(a.minX) == Column(b.minX) && Column(a.maxX) == Column(b.maxX) &&
                   Row(a.minY) == Row(b.minY) && Row(a.maxY) == Row(b.maxY);
        }

        template <class Visit>
        void ForEachCell(const Bounds& b, const Visit& visit)
        {
            const std::size_t firstColumn = Column(b.minX), lastColumn = Column(b.maxX);
            const std::size_t lastRow = Row(b.maxY);
            for (std::size_t row = Row(b.minY); row <= lastRow; ++row)
            {
                for (std::size_t column = firstColumn; column <= lastColumn; ++column)
                    visit(m.cells[row * m.columns + column]);
            }
        }

        void Insert(uint32_t index)
        {
            const Bounds& b = m.roomy[index];
            if (m.list[index] == nullptr || !Valid(b))
                return;
            if (!InCells(b))
            {
                m.large.push_back(index);
                m.placed[index] = 2;
                return;
            }
            ForEachCell(b, [&](std::vector<SweepOrder::Entry>& cell) { cell.push_back({b, index}); });
            m.placed[index] = 1;
        }

        void Remove(uint32_t index)
        {
            if (m.placed[index] == 2)
                m.large.erase(std::find(m.large.begin(), m.large.end(), index));
            else if (m.placed[index] == 1)
            {
                ForEachCell(m.roomy[index], [&](std::vector<SweepOrder::Entry>& cell) {
                    for (std::size_t i = 0; i < cell.size(); ++i)
                    {
                        if (cell[i].index == index)
                        {
                            cell[i] = cell.back();
                            cell.pop_back();
                            break;
                        }
                    }
                });
            }
            m.placed[index] = 0;
        }

        SweepOrder& m;
    };

    // The collider at this index told of a change: read again at the memory's next update.
    void NoteMoved(SweepOrder& m, uint32_t index)
    {
        if (index >= m.moveNoted.size() || m.moveNoted[index] != 0)
            return;
        m.moveNoted[index] = 1;
        m.movedSince.push_back(index);
    }

    // In the checking mode: every listed collider's bounds read afresh against the memory's.
    void CheckBounds(SweepOrder& m, const std::vector<ColliderComponent*>& list, Grid& grid, uint64_t epoch)
    {
        for (uint32_t i = 0; i < list.size(); ++i)
        {
            if (list[i] == nullptr || m.list[i] != list[i])
                continue;
            const Bounds now = ColliderBounds(list[i]);
            if (Unchanged(now, m.bounds[i]))
                continue;
            ColliderChanges::ReportStale(list[i]);
            grid.Move(i, now, epoch);
        }
    }

    // Brings the memory up to the list as it stands. A list that lost entries is placed
    // afresh; otherwise only indices whose collider was replaced or told of a change are
    // read again, and moved where their bounds changed.
    void Update(SweepOrder& m, const std::vector<ColliderComponent*>& list)
    {
        TakeChanges();
        if (m.generation != Generation || list.size() < m.list.size() || m.version == 0)
        {
            Grid(m).Rebuild(list);
            return;
        }
        Grid grid(m);
        const uint64_t epoch = ++Epoch;
        const std::size_t known = m.list.size();
        if (list.size() > known)
        {
            m.list.resize(list.size(), nullptr);
            m.bounds.resize(list.size(), kNoBounds);
            m.roomy.resize(list.size(), kNoBounds);
            m.placed.resize(list.size(), 0);
            m.changedAt.resize(list.size(), 0);
            for (uint32_t i = static_cast<uint32_t>(known); i < list.size(); ++i)
                NoteChanged(m, i, epoch);
            m.moveNoted.resize(list.size(), 0);
        }
        // Most passes find the list as it was: one comparison of the whole spares the loop,
        // and later uses within the pass need none while no list changed.
        const bool comparedAlready = PassNumber != 0 && m.comparedInPass == PassNumber &&
                                     m.comparedAtChange == ListChanges && m.comparedEntries == list.data();
        const bool sameList =
            list.size() == known && (comparedAlready || std::equal(list.begin(), list.end(), m.list.begin()));
        if (sameList)
        {
            m.comparedEntries = list.data();
            m.comparedInPass = PassNumber;
            m.comparedAtChange = ListChanges;
        }
        for (std::size_t i = 0; i < list.size() && !sameList; ++i)
        {
            ColliderComponent* collider = list[i];
            if (i < known && m.list[i] == collider)
                continue;
            if (i < known && m.list[i] != nullptr)
            {
                const auto found = m.indexOf.find(m.list[i]);
                if (found != m.indexOf.end() && found->second == i)
                    m.indexOf.erase(found);
            }
            m.list[i] = collider;
            if (collider != nullptr)
                Remember(m, collider, static_cast<uint32_t>(i));
            grid.Move(static_cast<uint32_t>(i), collider != nullptr ? ColliderBounds(collider) : kNoBounds, epoch);
        }
        for (uint32_t i : m.movedSince)
        {
            m.moveNoted[i] = 0;
            if (i >= list.size() || list[i] == nullptr)
                continue;
            const Bounds now = ColliderBounds(list[i]);
            if (!SameBounds(now, m.bounds[i]))
                grid.Move(i, now, epoch);
        }
        m.movedSince.clear();
        if (ColliderChanges::Checking())
            CheckBounds(m, list, grid, epoch);
    }

    void AddPair(std::vector<IndexPair>& out, bool sameList, uint32_t x, uint32_t y)
    {
        if (!sameList)
            out.emplace_back(x, y);
        else if (x != y)
            out.emplace_back(std::min(x, y), std::max(x, y));
    }

    void SortUnique(std::vector<IndexPair>& pairs)
    {
        // Pairs often come sorted already (the previous pass's, read in the order it met them).
        if (!std::is_sorted(pairs.begin(), pairs.end()))
            std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    }

    // Into out, in loop order: the kept pairs whose two colliders did not change, and the
    // fresh ones (sorted, each once). One walk over the kept pairs does both the sifting and
    // the merge, as they are the bulk of a pass.
    void KeptWithFresh(const std::vector<IndexPair>& kept, const std::vector<uint8_t>& changedFirst,
                       const std::vector<uint8_t>& changedSecond, const std::vector<IndexPair>& fresh,
                       std::vector<IndexPair>& out)
    {
        out.reserve(kept.size() + fresh.size());
        auto next = fresh.begin();
        for (const IndexPair& pair : kept)
        {
            if (changedFirst[pair.first] || changedSecond[pair.second])
                continue;
            while (next != fresh.end() && *next < pair)
                out.push_back(*next++);
            if (next != fresh.end() && *next == pair)
                ++next;
            out.push_back(pair);
        }
        out.insert(out.end(), next, fresh.end());
    }

    // Every overlapping pair of the two memories (the same one with sameList), in loop
    // order: taken over from the pair memory where both colliders stood still since.
    void OverlappingPairs(SweepOrder& first, SweepOrder& second, bool sameList, bool remember,
                          std::vector<IndexPair>& out)
    {
        static std::vector<IndexPair> fresh;              // main thread only
        static std::vector<uint8_t> changedFirst, changedSecond;
        static std::vector<uint32_t> movedFirst, movedSecond;
        out.clear();
        fresh.clear();
        SweepOrder::PairMemory* memory = nullptr;
        if (remember)
        {
            for (SweepOrder::PairMemory& candidate : first.pairMemories)
            {
                if (candidate.partnerId == second.id)
                    memory = &candidate;
            }
            if (memory == nullptr)
            {
                first.pairMemories.emplace_back();
                memory = &first.pairMemories.back();
                memory->partnerId = second.id;
            }
        }
        const bool trusted =
            memory != nullptr && memory->ownVersion == first.version && memory->partnerVersion == second.version;
        if (!trusted)
        {
            for (uint32_t i = 0; i < first.list.size(); ++i)
            {
                if (first.list[i] != nullptr)
                    Grid(second).Find(first.roomy[i], [&](uint32_t j) { AddPair(fresh, sameList, i, j); });
            }
            SortUnique(fresh);
            out.swap(fresh);
        }
        else
        {
            const uint64_t since = memory->epoch;
            // The flags of the last call are cleared where they were set, not over the list.
            auto collect = [since](const SweepOrder& m, std::vector<uint8_t>& changed, std::vector<uint32_t>& moved) {
                for (uint32_t i : moved)
                {
                    if (i < changed.size())
                        changed[i] = 0;
                }
                changed.resize(m.list.size(), 0);
                moved.clear();
                auto note = [&](uint32_t i) {
                    if (m.changedAt[i] > since && changed[i] == 0)
                    {
                        changed[i] = 1;
                        moved.push_back(i);
                    }
                };
                if (since >= m.changeLogFrom)
                    std::for_each(m.changeLog.begin(), m.changeLog.end(), note);
                else
                {
                    for (uint32_t i = 0; i < m.changedAt.size(); ++i)
                        note(i);
                }
            };
            collect(first, changedFirst, movedFirst);
            if (!sameList)
                collect(second, changedSecond, movedSecond);
            const std::vector<uint8_t>& otherChanged = sameList ? changedFirst : changedSecond;
            if (movedFirst.empty() && (sameList || movedSecond.empty()))
            {
                // Nothing moved since: the memory holds the pairs already.
                out = memory->pairs;
                memory->epoch = Epoch;
                return;
            }
            for (uint32_t i : movedFirst)
            {
                if (first.list[i] != nullptr)
                    Grid(second).Find(first.roomy[i], [&](uint32_t j) { AddPair(fresh, sameList, i, j); });
            }
            if (!sameList)
            {
                for (uint32_t j : movedSecond)
                {
                    if (second.list[j] == nullptr)
                        continue;
                    Grid(first).Find(second.roomy[j], [&](uint32_t i) {
                        if (!changedFirst[i])
                            fresh.emplace_back(i, j);
                    });
                }
            }
            SortUnique(fresh);
            KeptWithFresh(memory->pairs, changedFirst, otherChanged, fresh, out);
        }
        if (memory != nullptr)
        {
            memory->pairs = out;
            memory->ownVersion = first.version;
            memory->partnerVersion = second.version;
            memory->epoch = Epoch;
        }
    }

    // A pair of the previous pass with the places its colliders were read at (the memory
    // that placed each, and the index there). Shared colliders (placed by several
    // memories) are looked up in each memory instead.
    struct PairPlace
    {
        const ColliderComponent* a;
        const ColliderComponent* b;
        uint64_t orderA, orderB;
        uint32_t indexA, indexB;
        bool shared;
    };


    // The previous pairs by the two memories that placed their colliders (each group pair
    // reads only its own), and those with a shared collider apart.
    struct PairBucket
    {
        uint64_t low, high;   // the two memories' ids, the lower first
        std::vector<PairPlace> places;
    };
    struct PreviousPlaces
    {
        std::vector<PairBucket> buckets;
        std::vector<PairPlace> shared;
    };

    // The places of the previous pairs, read once per pass (every group pair asks again) and
    // again after any collider was placed anew.
    const PreviousPlaces& PlacesOfPrevious(const std::vector<IndexPair>& previousPairs,
                                           const std::vector<ColliderComponent*>& slotColliders)
    {
        static PreviousPlaces read;   // main thread only
        static const std::vector<IndexPair>* readFrom = nullptr;
        static uint64_t readAtPass = 0, readAtPlacements = 0;
        if (PassNumber != 0 && PassNumber == readAtPass && Placements == readAtPlacements &&
            readFrom == &previousPairs)
            return read;
        // Buckets keep their room from pass to pass, unless memories came and went a lot.
        if (read.buckets.size() > 64)
            read.buckets.clear();
        for (PairBucket& bucket : read.buckets)
            bucket.places.clear();
        read.shared.clear();
        const std::size_t count = slotColliders.size();
        for (const IndexPair& slots : previousPairs)
        {
            if (slots.first >= count || slots.second >= count)
                continue;
            const ColliderComponent* a = slotColliders[slots.first];
            const ColliderComponent* b = slotColliders[slots.second];
            if (a == nullptr || b == nullptr)
                continue;
            const bool shared =
                a->mSweepShared || a->mSweepOrderId == 0 || b->mSweepShared || b->mSweepOrderId == 0;
            const PairPlace place{a, b, a->mSweepOrderId, b->mSweepOrderId, a->mSweepIndex, b->mSweepIndex, shared};
            if (shared)
            {
                read.shared.push_back(place);
                continue;
            }
            const uint64_t low = std::min(place.orderA, place.orderB), high = std::max(place.orderA, place.orderB);
            auto bucket = std::find_if(read.buckets.begin(), read.buckets.end(),
                                       [&](const PairBucket& b) { return b.low == low && b.high == high; });
            if (bucket == read.buckets.end())
            {
                read.buckets.push_back({low, high, {}});
                bucket = read.buckets.end() - 1;
            }
            bucket->places.push_back(place);
        }
        readFrom = &previousPairs;
        readAtPass = PassNumber;
        readAtPlacements = Placements;
        return read;
    }

    // The index of the collider in the memory when it stands at the place read.
    bool StandsAt(const SweepOrder& m, uint64_t order, uint32_t index, const ColliderComponent* collider)
    {
        return order == m.id && index < m.list.size() && m.list[index] == collider;
    }

    // One pair of the previous pass into out when both colliders stand in the lists: by the
    // positions of its first collider in the first list, its second in the second list, its
    // second in the first and its first in the second (kAbsent where not listed).
    void AddPrevious(const uint32_t (&at)[4], bool sameList, std::vector<IndexPair>& out)
    {
        if (sameList)
        {
            if (at[0] != kAbsent && at[2] != kAbsent && at[0] != at[2])
                out.emplace_back(std::min(at[0], at[2]), std::max(at[0], at[2]));
            return;
        }
        if (at[0] != kAbsent && at[1] != kAbsent)
            out.emplace_back(at[0], at[1]);
        if (at[2] != kAbsent && at[3] != kAbsent)
            out.emplace_back(at[2], at[3]);
    }

    // The pairs of the previous pass still listed, into out (unsorted). Each pair's colliders
    // are found through the places they were read at this pass, so the work goes with the
    // pairs, not with the lists.
    void PreviousPairs(const SweepOrder& first, const SweepOrder& second, bool sameList,
                       const std::vector<IndexPair>& previousPairs,
                       const std::vector<ColliderComponent*>& slotColliders, std::vector<IndexPair>& out)
    {
        const SweepOrder& other = sameList ? first : second;
        const PreviousPlaces& places = PlacesOfPrevious(previousPairs, slotColliders);
        const uint64_t low = std::min(first.id, other.id), high = std::max(first.id, other.id);
        for (const PairBucket& bucket : places.buckets)
        {
            if (bucket.low != low || bucket.high != high)
                continue;
            for (const PairPlace& place : bucket.places)
            {
                // A list against itself needs only the places in the first (AddPrevious reads
                // no others then).
                const uint32_t positions[4] = {
                    StandsAt(first, place.orderA, place.indexA, place.a) ? place.indexA : kAbsent,
                    !sameList && StandsAt(other, place.orderB, place.indexB, place.b) ? place.indexB : kAbsent,
                    StandsAt(first, place.orderB, place.indexB, place.b) ? place.indexB : kAbsent,
                    !sameList && StandsAt(other, place.orderA, place.indexA, place.a) ? place.indexA : kAbsent};
                AddPrevious(positions, sameList, out);
            }
        }
        for (const PairPlace& place : places.shared)
        {
            const uint32_t positions[4] = {PositionIn(first, place.a), PositionIn(other, place.b),
                                           PositionIn(first, place.b), PositionIn(other, place.a)};
            AddPrevious(positions, sameList, out);
        }
    }

    // Both sorted, each pair once: out becomes their union, and marked (when given) says by
    // out's index which of its pairs are among more. Merged through a kept buffer, as merging
    // in place would ask for a new one every time.
    void MergeSorted(std::vector<IndexPair>& out, const std::vector<IndexPair>& more, std::vector<uint8_t>* marked)
    {
        static std::vector<IndexPair> merged;   // main thread only
        merged.clear();
        if (marked != nullptr)
            marked->clear();
        auto take = [&](const IndexPair& pair, bool among) {
            merged.push_back(pair);
            if (marked != nullptr)
                marked->push_back(among ? 1 : 0);
        };
        auto next = more.begin();
        for (const IndexPair& pair : out)
        {
            while (next != more.end() && *next < pair)
                take(*next++, true);
            const bool among = next != more.end() && *next == pair;
            if (among)
                ++next;
            take(pair, among);
        }
        for (; next != more.end(); ++next)
            take(*next, true);
        out.swap(merged);
    }

    // The candidates of first against second into out, the two memories brought up to date
    // (with sameList the second is the first); previous becomes the previous pass's pairs
    // still listed, sorted. Without touchedBefore (CandidatePairs) the pairs whose bounds
    // overlap and the previous pass's pairs; with it (a queue) the pairs whose rooms overlap
    // and the previous pass's pairs, touchedBefore marking by out's index which ones are the
    // previous pass's.
    void Pick(const std::vector<ColliderComponent*>& first, const std::vector<ColliderComponent*>& second,
              bool sameList, const std::vector<IndexPair>& previousPairs,
              const std::vector<ColliderComponent*>& slotColliders, SweepOrder& firstOrder, SweepOrder& secondOrder,
              bool remember, std::vector<IndexPair>& out, std::vector<IndexPair>& previous,
              std::vector<uint8_t>* touchedBefore)
    {
        Update(firstOrder, first);
        if (!sameList)
            Update(secondOrder, second);
        SweepOrder& partner = sameList ? firstOrder : secondOrder;
        OverlappingPairs(firstOrder, partner, sameList, remember, out);
        if (touchedBefore == nullptr)
        {
            out.erase(std::remove_if(out.begin(), out.end(),
                                     [&](const IndexPair& pair) {
                                         return !Overlap(firstOrder.bounds[pair.first], partner.bounds[pair.second]);
                                     }),
                      out.end());
        }
        previous.clear();
        if (!previousPairs.empty())
            PreviousPairs(firstOrder, partner, sameList, previousPairs, slotColliders, previous);
        SortUnique(previous);
        if (!previous.empty() || touchedBefore != nullptr)
            MergeSorted(out, previous, touchedBefore);
    }

    // Memories for calls without one: built afresh every time.
    SweepOrder& Scratch(SweepOrder* given, SweepOrder& own)
    {
        if (given != nullptr)
            return *given;
        own.version = 0;
        return own;
    }
}

SweepOrder::SweepOrder() : id(++LastOrderId)
{
    Memories().push_back(this);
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

SweepOrder::~SweepOrder()
{
    ForgetLastFound(this);
    std::vector<SweepOrder*>& memories = Memories();
    memories.erase(std::remove(memories.begin(), memories.end(), this), memories.end());
}

void BeginPass()
{
    PassNumber = ++LastPass;
    // The pair memories a pass uses were last made in the pass before, or are read whole.
    for (SweepOrder* memory : Memories())
        CutChangeLog(*memory, PassStartEpoch);
    PassStartEpoch = Epoch;
}

void EndPass()
{
    PassNumber = 0;
}

bool StoodStillSincePreviousPass(const ColliderComponent* collider)
{
    return PassNumber != 0 && collider->mChangedInPass + 1 < PassNumber;
}

void TakeChanges(std::vector<ColliderComponent*>* changed)
{
    if (!ColliderChanges::Pending())
        return;
    static std::vector<ColliderComponent*> taken;   // main thread only
    taken.clear();
    ColliderChanges::Take(taken);
    // A change taken between passes belongs to the next one.
    const uint64_t pass = PassNumber != 0 ? PassNumber : LastPass + 1;
    for (ColliderComponent* collider : taken)
    {
        collider->mChangedInPass = pass;
        // Usually one memory placed the collider and it holds it still; else every memory
        // is asked (a collider that moved lists, or one new at the address of one gone).
        SweepOrder* placedBy = collider->mSweepShared || collider->mSweepOrderId == 0
                                   ? nullptr
                                   : MemoryById(collider->mSweepOrderId);
        if (placedBy != nullptr)
        {
            const uint32_t index = PositionIn(*placedBy, collider);
            if (index != kAbsent)
                NoteMoved(*placedBy, index);
            continue;
        }
        for (SweepOrder* memory : Memories())
        {
            const uint32_t index = PositionIn(*memory, collider);
            if (index != kAbsent)
                NoteMoved(*memory, index);
        }
    }
    if (changed != nullptr)
        changed->insert(changed->end(), taken.begin(), taken.end());
}

void ResetSweepBands()
{
    ++Generation;
}

void GroupListsChanging()
{
    ++ListChanges;
}

void CandidatePairs(const std::vector<ColliderComponent*>& first, const std::vector<ColliderComponent*>& second,
                    bool sameList, const std::vector<IndexPair>& previousPairs,
                    const std::vector<ColliderComponent*>& slotColliders, std::vector<IndexPair>& out,
                    SweepOrder* firstOrder, SweepOrder* secondOrder)
{
    static SweepOrder ownFirst, ownSecond;   // main thread only
    static std::vector<IndexPair> previous;
    const bool remember = firstOrder != nullptr && (sameList || secondOrder != nullptr);
    SweepOrder& a = Scratch(firstOrder, ownFirst);
    SweepOrder& b = sameList ? a : Scratch(secondOrder, ownSecond);
    Pick(first, second, sameList, previousPairs, slotColliders, a, b, remember, out, previous, nullptr);
}

void CandidateQueue::Build(const std::vector<ColliderComponent*>& first,
                           const std::vector<ColliderComponent*>& second, bool sameList,
                           const std::vector<IndexPair>& previousPairs,
                           const std::vector<ColliderComponent*>& slotColliders, SweepOrder* firstOrder,
                           SweepOrder* secondOrder)
{
    mFirst = &first;
    mSecond = sameList ? &first : &second;
    mSameList = sameList;
    const bool remember = firstOrder != nullptr && (sameList || secondOrder != nullptr);
    mFirstOrder = &Scratch(firstOrder, mOwnFirst);
    mSecondOrder = sameList ? mFirstOrder : &Scratch(secondOrder, mOwnSecond);
    Pick(first, *mSecond, sameList, previousPairs, slotColliders, *mFirstOrder, *mSecondOrder, remember,
         mPairs, mPrevious, &mPairTouchedBefore);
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
        bool touchedBefore = false;
        if (fromList && (!fromAdded || mPairs[mNext] < mAdded.back()))
        {
            touchedBefore = mPairTouchedBefore[mNext] != 0;
            candidate = mPairs[mNext++];
        }
        else
        {
            candidate = mAdded.back();
            mAdded.pop_back();
            touchedBefore = std::binary_search(mPrevious.begin(), mPrevious.end(), candidate);
        }
        // A pair both picked and added comes out once.
        if (mStarted && !(mLast < candidate))
            continue;
        mStarted = true;
        mLast = candidate;
        mLastTouchedBefore = touchedBefore;
        pair = candidate;
        return true;
    }
}

void CandidateQueue::Refresh(uint32_t index, bool inFirst)
{
    const bool first = inFirst || mSameList;
    const std::vector<ColliderComponent*>& list = first ? *mFirst : *mSecond;
    SweepOrder& order = first ? *mFirstOrder : *mSecondOrder;
    if (index >= list.size() || index >= order.bounds.size() || list[index] == nullptr)
        return;
    const Bounds now = ColliderBounds(list[index]);
    if (SameBounds(now, order.bounds[index]) && order.list[index] == list[index])
        return;
    if (order.list[index] != list[index])
    {
        AddPartners(index, first, now);
        return;
    }
    // The grid follows the move at once, so that later searches of this pass find the box
    // where it is now. Within its room it meets no partner it had not met already.
    if (Grid(order).Move(index, now, ++Epoch))
        AddPartners(index, first, order.roomy[index]);
}

bool CandidateQueue::TouchedBefore(IndexPair pair) const
{
    if (mStarted && pair == mLast)
        return mLastTouchedBefore;
    return std::binary_search(mPrevious.begin(), mPrevious.end(), pair);
}

bool CandidateQueue::BoundsOverlap(IndexPair pair) const
{
    const SweepOrder& second = mSameList ? *mFirstOrder : *mSecondOrder;
    return pair.first < mFirstOrder->bounds.size() && pair.second < second.bounds.size() &&
           Overlap(mFirstOrder->bounds[pair.first], second.bounds[pair.second]);
}

void CandidateQueue::RefreshChanged(const std::vector<ColliderComponent*>& changed)
{
    for (ColliderComponent* collider : changed)
    {
        const uint32_t inFirst = PositionIn(*mFirstOrder, collider);
        if (inFirst != kAbsent)
            Refresh(inFirst, true);
        if (mSameList)
            continue;
        const uint32_t inSecond = PositionIn(*mSecondOrder, collider);
        if (inSecond != kAbsent)
            Refresh(inSecond, false);
    }
}

void CandidateQueue::AddPartners(uint32_t index, bool inFirst, const Bounds& bounds)
{
    // The partners come from the other list (the same one with mSameList).
    const bool partnersInFirst = mSameList || !inFirst;
    const std::vector<ColliderComponent*>& partners = partnersInFirst ? *mFirst : *mSecond;
    const SweepOrder& order = partnersInFirst ? *mFirstOrder : *mSecondOrder;
    Grid(const_cast<SweepOrder&>(order)).Find(bounds, [&](uint32_t partner) {
        if ((partner == index && mSameList) || partner >= partners.size() || partners[partner] == nullptr)
            return;
        if (mSameList)
            Offer(IndexPair(std::min(index, partner), std::max(index, partner)));
        else
            Offer(inFirst ? IndexPair(index, partner) : IndexPair(partner, index));
    });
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
