#pragma once
// The frame loop: one pass per frame while Running, driving the current GameState, taking
// restarts and level switches between frames, and keeping the frame time and the level
// clocks. Everything outside the loop itself (what freeing a level means, how a new level
// state is made, which assets go at a switch) comes in as callbacks, so the loop runs the
// same over the real level and over a fake in tests.
//
// One pass:
//   1. the frame's start tick;
//   2. a pending restart: Init again on the loaded assets, then the per-level state reset
//      (ship life, clocks, the spawner's tables through GameHooks::ResetSpawner, the
//      editor's spawn previews through EditorHooks::ClearSpawnPreviews);
//   3. HandleInput, Update, Render;
//   4. NextLevel differs from CurrentLevel: switch levels and end the pass (no timing, so
//      DeltaTime keeps the previous pass's value);
//   5. otherwise a pending restart frees the level (its Init runs at the next pass);
//   6. the frame timer (DeltaTime, at most 0.05 s);
//   7. play mode: LevelTime and ShipDistance advance.
// So every update uses the DeltaTime measured at the end of the previous pass.
//
// Use at start-up (after the first state's Load and Init):
//     MainLoop loop(firstState, services);
//     loop.Run();
//     FreeLevel(); FreeResources();
//     loop.DestroyState();
#include "core/FrameTimer.h"

#include <cstdint>
#include <functional>
#include <string>

class GameState;

class MainLoop
{
public:
    struct Services
    {
        // A new state for the level at that index, neither loaded nor initialised; null
        // when none can be made.
        std::function<GameState*(uint32_t level)> CreateLevel;
        // Releases the running level except its assets (FreeLevel).
        std::function<void()> FreeLevel;
        // Unloads what the level about to be entered (NextLevel) does not use.
        std::function<void()> UnloadForNextLevel;
        // The object-file path of a level, for the switch's log line.
        std::function<std::string(uint32_t level)> LevelObjectPath;
    };

    // Takes ownership of the first state, which has run Load and Init already.
    MainLoop(GameState* firstState, Services services, FrameTimer timer = FrameTimer());
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // Passes until Running is cleared.
    void Run();
    // One pass of the loop.
    void RunPass();

    GameState* State() const { return mState; }
    // Deletes the current state (shutdown, after FreeLevel).
    void DestroyState();

private:
    void ApplyRestart();
    void ChangeLevel();
    void AdvanceLevelClocks();

    GameState* mState;
    Services mServices;
    FrameTimer mTimer;
};
