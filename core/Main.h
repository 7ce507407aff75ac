#pragma once
// The program: start-up, the frame loop and shutdown. The executable's main only calls
// RunDorvelhaven; the whole-program test driver runs the same three steps itself, with a
// clock of its own, so tests exercise the real start-up, loop and shutdown.
#include "core/MainLoop.h"

#include <optional>

class GameState;

// Runs the game from start-up to shutdown; returns the process exit code (always 0).
int RunDorvelhaven();

namespace Dorvelhaven
{
    // Start-up up to the first level's Load and Init: window, audio, renderer, controller,
    // builder table, level list. Null when the program must end (the reason is logged).
    // The game's random draws start from randomSeed when given (scripted runs repeat
    // themselves), from the clock otherwise.
    GameState* StartUp(std::optional<unsigned> randomSeed = std::nullopt);
    // What the main loop needs from the program: making a level, freeing it, unloading
    // what the next level does not use, the object-file paths for the switch's line.
    MainLoop::Services LevelServices();
    // Everything after the loop, ending with the settings and the level list written.
    void ShutDown(MainLoop& loop);
}
