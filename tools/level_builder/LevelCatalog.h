#pragma once
// The list of levels the builder makes. Each level file registers itself with its place
// in the level list, its name (the object file's name, which is how the game finds it) and
// the function that builds it:
//
//     DORVEL_LEVEL(8, "Lvl01")
//     {
//         AddSeaLevelTables(level);
//         AddCameraRig(level);
//     }
//
// The place matters: the game's progress rule reads the index of the level being left,
// so some levels must sit at fixed places (see LevelOrder.h).
#include <string>
#include <vector>

class LevelDraft;

using LevelBuildFunction = void (*)(LevelDraft& level);

struct LevelEntry
{
    int index = 0;
    std::string name;
    LevelBuildFunction build = nullptr;
};

// Called by DORVEL_LEVEL from a static initialiser; returns true.
bool RegisterLevel(int index, const char* name, LevelBuildFunction build);
// Every registered level ordered by index.
std::vector<LevelEntry> RegisteredLevels();
// Empty when the indices run 0, 1, 2... without gaps or twins and the fixed places hold
// the right levels; otherwise one line per problem.
std::vector<std::string> CheckLevelOrder(const std::vector<LevelEntry>& levels);

#define DORVEL_LEVEL_JOIN2(a, b) a##b
#define DORVEL_LEVEL_JOIN(a, b) DORVEL_LEVEL_JOIN2(a, b)
#define DORVEL_LEVEL(index, name)                                                                      \
    static void DORVEL_LEVEL_JOIN(BuildLevel_, __LINE__)(LevelDraft & level);                          \
    static const bool DORVEL_LEVEL_JOIN(LevelRegistered_, __LINE__) =                                  \
        RegisterLevel(index, name, &DORVEL_LEVEL_JOIN(BuildLevel_, __LINE__));                         \
    static void DORVEL_LEVEL_JOIN(BuildLevel_, __LINE__)(LevelDraft & level)
