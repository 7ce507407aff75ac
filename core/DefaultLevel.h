#pragma once
// The running level: what the main loop drives once per pass, bound to one level's object
// file. Load runs once per level entry (assets, the engine's own sprites and fonts, under
// the loading screen); Init builds the object tree and runs after every Load and again at
// every restart. FreeLevel ends each Init; FreeResources releases every asset at shutdown.
#include "core/GameState.h"

#include <string>

class DefaultLevel : public GameState
{
public:
    // Keeps its own copy of the object file's path: the level table may grow (the editor's
    // new level) and move its entries while the level runs.
    explicit DefaultLevel(const std::string& objectFilePath);

    // Loading screen, the level's asset list, the built-in sprites and fonts, NoEditor.
    void Load() override;
    // Objects from the object file, scripts woken in play mode, cursor, pause object, mixer.
    void Init() override;
    // Input pump, manipulator key, controller hot-plug, editor shortcuts, prompt flag.
    void HandleInput() override;
    // Pause toggle, deferred deletion, world transforms, then objects, audio, collisions.
    void Update() override;
    // The frame, the editor and GUI over it in edit or debug mode, the buffer swap.
    void Render() override;

    const std::string& ObjectFilePath() const { return mObjectFilePath; }

private:
    void MakePauseObject();
    void ApplyMixerSettings();
    void UpdatePaused();

    std::string mObjectFilePath;
};

// A mode flag of the transform manipulator, toggled by key j.
extern bool ManipulatorMode;

// Releases everything of the level except its assets (restart, switch, shutdown).
void FreeLevel();
// Releases every loaded resource (shutdown).
void FreeResources();
