#pragma once
// The engine's only contact with keyboard, mouse and game controller: free functions over
// per-frame state maps. Once per frame PollInputEvents ages every key state by one frame and
// then drains SDL's event queue into the maps; between two calls the maps are a read-only
// snapshot that scripts, the input actions, the editor and the GUI binding read directly.
//
// Reading a key that is not in its map yet (operator[]) inserts it as up, so a key never
// touched reads as 0 and an axis that never moved as 0.0. Entries are never removed.
#include <SDL_events.h>
#include <SDL_keycode.h>

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>

// 0 up, 1 pressed (first frame down), 2 held, 3 released (first frame up).
using KeyState = uint8_t;

namespace KeyStates
{
    constexpr KeyState Up = 0;
    constexpr KeyState Pressed = 1;
    constexpr KeyState Held = 2;
    constexpr KeyState Released = 3;
}

extern std::map<SDL_Keycode, KeyState> KeyboardStates;
// SDL game-controller numbering: 0 A, 1 B, 2 X, 3 Y, 4 Back, 5 Guide, 6 Start, ... 11-14 d-pad.
extern std::map<uint8_t, KeyState> ControllerButtonStates;
// SDL numbering: 1 left, 2 middle, 3 right.
extern std::map<uint8_t, KeyState> MouseButtonStates;
// Raw axis value / 32768, in [-1, 1); y grows downwards.
extern std::map<uint8_t, float> ControllerAxisValues;
// Window pixels from the last motion or button event.
extern glm::ivec2 MousePosition;
// The last wheel event of this frame; (0, 0) when the frame had none.
extern glm::ivec2 MouseWheel;
// Some key, controller button or mouse button went down this frame.
extern bool AnyInputPressedFlag;

// The per-frame step: age the maps, then take every queued event (HandleInputEvent).
void PollInputEvents();
// Applies one event to the maps and the engine state (close, focus). PollInputEvents uses it
// for every event it takes; tests feed it synthetic events.
void HandleInputEvent(const SDL_Event& event);

void OnKeyEvent(const SDL_KeyboardEvent& event);
void OnControllerButtonEvent(const SDL_ControllerButtonEvent& event);
void OnMouseButtonEvent(const SDL_MouseButtonEvent& event);

// The frame step of one map: every 1 becomes 2, every 3 becomes 0.
void AdvanceKeyStates();
void AdvanceControllerStates();
void AdvanceMouseStates();

bool IsKeyPressed(SDL_Keycode key);
bool IsLeftMouseReleased();
// The desktop mouse position lies inside the window rectangle, edges included.
bool IsMouseInsideWindow();

// The axis with a dead zone below 0.22 and saturation beyond 0.9, rescaled to [-1, 1].
float GetStickAxis(uint8_t axis);
// atan2(y, x) of the raw axis values; a stick pushed up gives an angle in (-pi, 0).
float GetStickAngle(uint8_t xAxis, uint8_t yAxis);

// One 200 ms rumble of the given strength (0 to 1). 1 on success, -1 when there is no
// rumble device or it fails.
int Rumble(float strength);

// Recomputes AnyInputPressedFlag from the maps.
void AnyInputPressed();
