/*
 * Runs one level state pass by pass until Running goes false, and replaces or restarts it between
 * passes. Game code asks for either through globals: a NextLevel that differs from CurrentLevel
 * switches at the end of the pass, while RestartLevel frees the level there and rebuilds it when
 * the next pass starts. The loop owns the state; the work on resources goes through the callbacks
 * in mServices.
 */
#include "core/MainLoop.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameState.h"
#include "core/Log.h"
#include "core/Manager.h"

namespace
{
    template <typename Callback, typename... Args>
    void CallIfSet(const Callback& callback, Args&&... args)
    {
        if (callback)
            callback(std::forward<Args>(args)...);
    }

    void ResetLevelClocks()
    {
        LevelTime = 0.0;
        ShipDistance = 0.0;
    }
}

MainLoop::MainLoop(GameState* firstState, Services services, FrameTimer timer)
    : mState(firstState), mServices(std::move(services)), mTimer(std::move(timer))
{
}

MainLoop::~MainLoop()
{
    DestroyState();
}

void MainLoop::DestroyState()
{
    delete mState;
    // ShutDown calls this before the destructor does; the null turns that second delete into a
    // no-op.
    mState = nullptr;
}

void MainLoop::Run()
{
    while (Running)
        RunPass();
}

void MainLoop::RunPass()
{
    if (!mState)
    {
        Log::Error("MainLoop", "RunPass", "no level is running, stopping");
        Running = false;
        return;
    }

    mTimer.StartFrame();
    if (RestartLevel)
        ApplyRestart();

    mState->HandleInput();
    mState->Update();
    mState->Render();

    if (NextLevel != CurrentLevel)
    {
        ChangeLevel();
        ResetLevelClocks();
        // Leaves out EndFrame and the clock advance, so the new level's first pass starts with
        // both clocks at 0.
        return;
    }
    if (RestartLevel)
        CallIfSet(mServices.FreeLevel);

    mTimer.EndFrame();
    if (!EditorMode)
        AdvanceLevelClocks();
}

void MainLoop::ApplyRestart()
{
    mState->Init();
    ShipLife = 12.0f;
    LevelTime = 0.0;
    ShipDistance = 0.0;
    ShipLifeThreshold = 11;
    GameHooks::ResetSpawner();
    EditorHooks::ClearSpawnPreviews();
    // Cleared last, so a restart requested during Init is dropped.
    RestartLevel = false;
}

void MainLoop::ChangeLevel()
{
    const auto path = [this](uint32_t level) {
        return mServices.LevelObjectPath ? mServices.LevelObjectPath(level) : std::to_string(level);
    };
    Log::Line("changing lvl from " + path(CurrentLevel) + " to " + path(NextLevel));

    CallIfSet(mServices.FreeLevel);
    CallIfSet(mServices.UnloadForNextLevel);
    DestroyState();

    // A restart asked for in the same pass would run the new level's Init a second time
    // without freeing it first; the switch already gives a fresh level.
    RestartLevel = false;

    mState = mServices.CreateLevel ? mServices.CreateLevel(NextLevel) : nullptr;
    CurrentLevel = NextLevel;
    // Reset before Load and Init, so the new level's ids count from the start again.
    NextObjectId = 0;
    if (!mState)
    {
        Log::Error("MainLoop", "ChangeLevel", "could not create the level " + path(CurrentLevel) + ", stopping");
        Running = false;
        return;
    }
    mState->Load();
    mState->Init();
}

void MainLoop::AdvanceLevelClocks()
{
    LevelTime += DeltaTime;
    if (GameObject* player = Manager::FindObject("Player"))
        ShipDistance += GameHooks::ShipFrameTravel(*player);
}
