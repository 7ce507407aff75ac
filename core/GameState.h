#pragma once
// What the main loop drives: one running level. The loop owns the current state and
// deletes it at a level switch and at shutdown, through this interface, hence the virtual
// destructor. DefaultLevel is the one real implementation; tests use fakes.
class GameState
{
public:
    virtual ~GameState() = default;

    // Loads the level's assets (once per level entry, with the loading screen).
    virtual void Load() = 0;
    // Builds the level's objects; runs after every Load and again at every restart.
    virtual void Init() = 0;
    // The input of one pass.
    virtual void HandleInput() = 0;
    // The objects, audio and collisions of one pass.
    virtual void Update() = 0;
    // Draws the pass and swaps the buffers.
    virtual void Render() = 0;
};
