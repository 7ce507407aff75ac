#pragma once
// Starts the shipped sea level "Lvl01" in the harness: the shipped settings and level list,
// with "Lvl01" first and the harness's window; editor chooses whether the editor starts.
#include <string>

class LevelHarness;

void StartSeaLevel(LevelHarness& harness, bool editor);
// The same for any shipped level, by its name ("FinalBoss").
void StartShippedLevel(LevelHarness& harness, const std::string& level, bool editor);
