#pragma once
// The places where the level state reaches into the editor and its GUI layer. The editor
// is built on top of the engine, so it fills these hooks from a static initialiser in its
// own files; until it does, each hook does nothing and a level runs without editor or GUI
// (edit mode then simply shows the level standing still).
class Component;

namespace EditorHooks
{
    // Ctrl+F5..F8: start or resume play, pause, stop (back to editing), restart.
    extern void (*Play)();
    extern void (*Pause)();
    extern void (*Stop)();
    extern void (*Restart)();

    // Sets up the GUI layer (its context is created only when none exists yet).
    extern void (*SetUpGui)();
    // Starts a GUI frame (edit mode, or play mode with the setting Debug on).
    extern void (*BeginGuiFrame)();
    // The editor's per-frame step: creates the editor on first use, then runs it.
    extern void (*UpdateEditor)();
    // Draws the GUI frame over the level.
    extern void (*DrawGui)();
    // Deletes the editor with its windows and undo history (level end); the next use
    // creates a new one.
    extern void (*DeleteEditor)();
    // Forgets the editor's spawn previews (level restart).
    extern void (*ClearSpawnPreviews)();
    // Releases the GUI layer with its renderer (shutdown, while the GL context still exists).
    extern void (*ShutDownGui)();

    // A component panel calls this before it changes its component, so the editor can
    // record the edit for undo.
    extern void (*RecordComponentEdit)(Component& component);
}
