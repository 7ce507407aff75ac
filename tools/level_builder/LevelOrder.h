#pragma once
// Places in the level list that the game's rules fix. Leaving a level raises the saved
// progress by a value chosen by the index of that level (index 0 gives 4, 2 gives 3, 4 gives
// 1, 8 gives 2), and the level buttons unlock by progress; so the level that leads to the
// next stage must sit at the index that unlocks that stage. Every other place is free.
#include <utility>

inline constexpr std::pair<int, const char*> FixedLevelPlaces[] = {
    {0, "Lvl02"},
    {2, "Lvl01.5"},
    {4, "Tutorial"},
    {8, "Lvl01"},
};
// The list must reach index 8.
inline constexpr int MinimumLevelCount = 9;
