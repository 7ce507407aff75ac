/*
 * Turns SDL events into per-frame states and answers queries from them. PollInputEvents ages the
 * state maps, drains the queue through HandleInputEvent and last recomputes the any-input flag.
 * Aging has to come first: done after the events, it would turn a new press into held before a
 * reader saw it. Keys, controller buttons and mouse buttons share one transition rule, while axes,
 * pointer and wheel are simply overwritten. Focus changes also reach the pause flag and the master
 * mute.
 */
#include "platform/InputManager.h"

#include "core/EngineGlobals.h"
#include "core/LoadingScreen.h"
#include "data/Settings.h"
#include "platform/NewAudioManager.h"
#include "platform/WindowManager.h"

#include <SDL.h>

#include <cmath>

std::map<SDL_Keycode, KeyState> KeyboardStates;
std::map<uint8_t, KeyState> ControllerButtonStates;
std::map<uint8_t, KeyState> MouseButtonStates;
std::map<uint8_t, float> ControllerAxisValues;
glm::ivec2 MousePosition{0, 0};
glm::ivec2 MouseWheel{0, 0};
bool AnyInputPressedFlag = false;

namespace
{
    constexpr float DeadZone = 0.22f;
    constexpr float Saturation = 0.9f;
    // Has to change together with the two values above: 0.9 - 0.22 = 0.68, and 1 / 0.68 =
    // 1.4705883.
    constexpr float DeadZoneRescale = 1.4705883f; // 1 / (Saturation - DeadZone)
    constexpr Uint32 RumbleMilliseconds = 200;

    // A key repeat of a held key changes nothing; an up event of a key already up neither.
    void ApplyTransition(KeyState& state, bool down)
    {
        // Within one frame the last event decides: an up key that goes down and up again ends as
        // Released, a held key that goes up and down again ends as Pressed.
        if (down && state != KeyStates::Held)
            state = KeyStates::Pressed;
        else if (!down && state != KeyStates::Up)
            state = KeyStates::Released;
    }

    template <class Map>
    void AdvanceMap(Map& states)
    {
        for (auto& [code, state] : states)
        {
            // The else matters: each state moves one step per call, and Up and Held stay until an
            // event changes them.
            if (state == KeyStates::Pressed)
                state = KeyStates::Held;
            else if (state == KeyStates::Released)
                state = KeyStates::Up;
        }
    }

    template <class Map>
    bool HasPressed(const Map& states)
    {
        for (const auto& [code, state] : states)
        {
            if (state == KeyStates::Pressed)
                return true;
        }
        return false;
    }

    void OnFocusLost()
    {
        // The game pauses only out of live play; the cursor, window grab and mute below are
        // handled in every case.
        if (!Paused && !EditorMode && !InMenu && !LoadingScreen::Instance()->mActive)
            Paused = true;
        SDL_ShowCursor(SDL_ENABLE);
        if (SDL_Window* window = WindowManager::Instance()->GetWindow())
            SDL_SetWindowGrab(window, SDL_FALSE);
        SetMasterMute(true);
    }

    // Regaining focus takes the mute from the settings instead of just unmuting, so a game the
    // player muted stays silent. Pause, cursor and grab remain as the focus loss left them.
    void OnWindowEvent(const SDL_WindowEvent& event)
    {
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
            OnFocusLost();
        else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            SetMasterMute(Settings::Instance()->MasterMuted);
    }
}

void PollInputEvents()
{
    AnyInputPressedFlag = false;
    AdvanceKeyStates();
    AdvanceControllerStates();
    AdvanceMouseStates();
    // The wheel reports movement, not a state, so without this reset the last scroll would be read
    // again in every later frame.
    MouseWheel = {0, 0};

    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleInputEvent(event);

    AnyInputPressed();
}

void HandleInputEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        // The drain goes on after this, so events queued behind the quit are still applied.
        Running = false;
        break;
    case SDL_WINDOWEVENT:
        OnWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKeyEvent(event.key);
        break;
    case SDL_MOUSEMOTION:
        MousePosition = {event.motion.x, event.motion.y};
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnMouseButtonEvent(event.button);
        break;
    case SDL_MOUSEWHEEL:
        MouseWheel = {event.wheel.x, event.wheel.y};
        break;
    case SDL_CONTROLLERAXISMOTION:
        // SDL axis values are signed 16-bit: -32768 becomes -1.0, 32767 becomes about 0.99997.
        ControllerAxisValues[event.caxis.axis] = static_cast<float>(event.caxis.value) / 32768.0f;
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        OnControllerButtonEvent(event.cbutton);
        break;
    default:
        break;
    }
}

void OnKeyEvent(const SDL_KeyboardEvent& event)
{
    ApplyTransition(KeyboardStates[event.keysym.sym], event.type == SDL_KEYDOWN);
}

void OnControllerButtonEvent(const SDL_ControllerButtonEvent& event)
{
    ApplyTransition(ControllerButtonStates[event.button], event.type == SDL_CONTROLLERBUTTONDOWN);
}

void OnMouseButtonEvent(const SDL_MouseButtonEvent& event)
{
    // The click carries its own position, so a reader in this frame gets the clicked point even if
    // no motion event came before it.
    MousePosition = {event.x, event.y};
    ApplyTransition(MouseButtonStates[event.button], event.type == SDL_MOUSEBUTTONDOWN);
}

void AdvanceKeyStates()
{
    AdvanceMap(KeyboardStates);
}

void AdvanceControllerStates()
{
    AdvanceMap(ControllerButtonStates);
}

void AdvanceMouseStates()
{
    AdvanceMap(MouseButtonStates);
}

bool IsKeyPressed(SDL_Keycode key)
{
    return KeyboardStates[key] == KeyStates::Pressed;
}

bool IsLeftMouseReleased()
{
    return MouseButtonStates[SDL_BUTTON_LEFT] == KeyStates::Released;
}

bool IsMouseInsideWindow()
{
    SDL_Window* window = WindowManager::Instance()->GetWindow();
    if (!window)
        return false;
    int mouseX = 0, mouseY = 0, left = 0, top = 0, width = 0, height = 0;
    // The window rectangle is in desktop coordinates, so the pointer is asked for in the same
    // ones; MousePosition is relative to the window.
    SDL_GetGlobalMouseState(&mouseX, &mouseY);
    SDL_GetWindowPosition(window, &left, &top);
    SDL_GetWindowSize(window, &width, &height);
    return mouseX >= left && mouseX <= left + width && mouseY >= top && mouseY <= top + height;
}

float GetStickAxis(uint8_t axis)
{
    const float value = ControllerAxisValues[axis];
    if (value > -DeadZone && value < DeadZone)
        return 0.0f;
    if (value < -Saturation)
        return -1.0f;
    if (value > Saturation)
        return 1.0f;
    // Subtracting the dead zone first lets the result grow from 0 without a jump: 0.22 gives 0,
    // 0.56 gives 0.34 * 1.4705883 = 0.5, and -0.56 gives -0.5.
    return value > 0.0f ? (value - DeadZone) * DeadZoneRescale : (value + DeadZone) * DeadZoneRescale;
}

float GetStickAngle(uint8_t xAxis, uint8_t yAxis)
{
    // No dead zone is applied here, so the angle tells nothing about how far the stick is pushed;
    // a stick at exactly (0, 0) gives 0.
    const double x = ControllerAxisValues[xAxis];
    const double y = ControllerAxisValues[yAxis];
    return static_cast<float>(std::atan2(y, x));
}

int Rumble(float strength)
{
    // A haptic device takes precedence, and if it fails the controller's own rumble is not tried.
    if (HapticHandle)
    {
        if (SDL_HapticRumbleInit(HapticHandle) != 0)
            return -1;
        return SDL_HapticRumblePlay(HapticHandle, strength, RumbleMilliseconds) == 0 ? 1 : -1;
    }
    // Many controllers on Linux (those SDL drives through HIDAPI) offer no haptic device but
    // do rumble through the game-controller interface.
    if (GameControllerHandle && SDL_GameControllerHasRumble(GameControllerHandle))
    {
        // The clamp keeps the product inside 16 bits: 0.5 gives 32767, while an unclamped 1.5
        // would not fit. Both motors get the same value.
        const float clamped = strength > 1.0f ? 1.0f : (strength > 0.0f ? strength : 0.0f);
        const Uint16 motor = static_cast<Uint16>(clamped * 0xFFFF);
        return SDL_GameControllerRumble(GameControllerHandle, motor, motor, RumbleMilliseconds) == 0 ? 1 : -1;
    }
    return -1;
}

void AnyInputPressed()
{
    AnyInputPressedFlag =
        HasPressed(KeyboardStates) || HasPressed(ControllerButtonStates) || HasPressed(MouseButtonStates);
}
