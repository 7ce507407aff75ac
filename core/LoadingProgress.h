#pragma once
// The loading screen's progress count, restarted by each phase of a level load (each asset
// category loaded on the main thread, the finishing steps, the engine's own assets).
#include <cstdint>

// Sets the count to 0 of total, redraws the bar in bar mode and presents one frame.
void RestartLoadingProgress(uint32_t total);
