#pragma once
// The platform side of the GUI library, written over the engine's input module: the GUI
// reads exactly the key and button states that the game and the editor read, instead of
// taking SDL's events itself. The drawing side is the library's OpenGL 3 renderer.
//
// A GUI frame is begun in the level's update and drawn in its render; a frame that was
// begun is always ended, even when the mode changed in between, because the library
// refuses to begin a frame while the previous one is open.
#include "platform/InputManager.h"

#include <array>
#include <map>
#include <vector>

// Creates the GUI context once (later calls keep it and its window layout), sets the key
// map, and creates the renderer the first time a GL context exists.
void ImGuiPlatformInit();
// Feeds this frame's window size, time, mouse and keys to the GUI and begins its frame.
void ImGuiPlatformNewFrame();
// Ends the open frame and draws it; nothing when no frame is open.
void ImGuiPlatformRender();
// Whether a GUI frame is open (begun and not yet drawn).
bool ImGuiPlatformFrameOpen();
// Releases the renderer and the context (shutdown).
void ImGuiPlatformShutdown();

// Whether the desktop pointer lies over the window (the GUI sees no mouse otherwise);
// IsMouseInsideWindow of the input module. Whole-program tests share one display and its
// pointer, so they put a fixed answer here.
extern bool (*GuiMouseInsideWindow)();

// The GUI's view of the keyboard in one frame: the keys held since an earlier frame (codes
// below 512) and the characters typed in this frame, at most 16.
struct GuiKeyboard
{
    std::array<bool, 512> down{};
    std::vector<unsigned> characters;
};
// The key states turned into the GUI's keys and typed characters.
GuiKeyboard TranslateKeyboard(const std::map<SDL_Keycode, KeyState>& states, bool capsLock);
