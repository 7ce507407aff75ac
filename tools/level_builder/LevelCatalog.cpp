/*
 * Collects the levels that register themselves and checks that their order suits the game.
 * RegisterLevel appends to one shared list during static initialisation, and RegisteredLevels
 * returns a copy sorted by index. CheckLevelOrder expects that sorted copy, because it compares
 * each index with its position.
 */
#include "LevelCatalog.h"

#include "LevelOrder.h"

#include <algorithm>
#include <map>

namespace
{
    // Built on first use: level files register from static initialisers in any order.
    std::vector<LevelEntry>& Entries()
    {
        static std::vector<LevelEntry> entries;
        return entries;
    }
}

bool RegisterLevel(int index, const char* name, LevelBuildFunction build)
{
    Entries().push_back({index, name, build});
    return true;
}

std::vector<LevelEntry> RegisteredLevels()
{
    std::vector<LevelEntry> levels = Entries();
    // Levels sharing an index stay in registration order, and CheckLevelOrder then reports the
    // clash.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const LevelEntry& a, const LevelEntry& b) { return a.index < b.index; });
    return levels;
}

std::vector<std::string> CheckLevelOrder(const std::vector<LevelEntry>& levels)
{
    std::vector<std::string> problems;
    std::map<std::string, int> seenNames;
    for (size_t i = 0; i < levels.size(); ++i)
    {
        // One slip shifts what follows: indices 0, 1, 1, 2 give two problems, index 1 at position
        // 2 and index 2 at position 3.
        if (levels[i].index != static_cast<int>(i))
            problems.push_back("level \"" + levels[i].name + "\" has index " + std::to_string(levels[i].index) +
                               " where " + std::to_string(i) + " was expected (a gap or a twin)");
        // A repeated name keeps its first index, which the fixed-place check below then uses.
        if (!seenNames.emplace(levels[i].name, levels[i].index).second)
            problems.push_back("two levels are named \"" + levels[i].name + "\"");
    }
    if (static_cast<int>(levels.size()) < MinimumLevelCount)
        problems.push_back("the list holds " + std::to_string(levels.size()) + " levels; at least " +
                           std::to_string(MinimumLevelCount) + " are needed");
    for (const auto& [index, name] : FixedLevelPlaces)
    {
        const auto found = seenNames.find(name);
        if (found == seenNames.end() || found->second != index)
            problems.push_back(std::string("\"") + name + "\" must be the level at index " + std::to_string(index));
    }
    return problems;
}
