#pragma once
// The program: start-up, the frame loop and shutdown. The executable's main only calls this.

// Runs the game from start-up to shutdown; returns the process exit code (always 0).
int RunDorvelhaven();
