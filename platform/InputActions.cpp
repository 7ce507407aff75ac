/*
 * Turns the recorded key, button and stick states into the game's named actions. Each query
 * answers from one device only: the controller while the setting ControllerInUse is on, the
 * keyboard otherwise. Moves go through StickOrKeyMove and the other actions through Either, which
 * both make that choice. Nothing here changes the recorded states, so a query can be repeated with
 * the same answer until they are updated.
 */
#include "platform/InputActions.h"

#include "core/EngineGlobals.h"
#include "data/Settings.h"

// While set, it silences moves, jump, interact, attack and help; talk, pause, accept and the menu
// queries ignore it.
bool InputBlocked = false;

namespace
{
    constexpr float StickThreshold = 0.2f;
    constexpr float QuarterPi = 0.7853982f;
    constexpr float ThreeQuarterPi = 2.3561945f;
    // Slightly inside 3 pi / 4, so near the lower-left diagonal left and up can both hold.
    constexpr float LeftBand = 2.35f;

    bool UsingController()
    {
        return Settings::Instance()->ControllerInUse;
    }

    float LeftStickAngle()
    {
        return GetStickAngle(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    }

    bool Pressed(SDL_Keycode key)
    {
        return IsKeyState(KeyStates::Pressed, key);
    }

    bool ButtonPressed(SDL_GameControllerButton button)
    {
        return IsButtonState(KeyStates::Pressed, static_cast<uint8_t>(button));
    }

    // A move: the key held, or the left stick pushed past the threshold along the axis (sign
    // gives the direction, on the dead-zoned value) with its raw angle inside the band.
    bool StickOrKeyMove(SDL_Keycode key, SDL_GameControllerAxis axis, float sign, bool (*inBand)(float angle))
    {
        if (InputBlocked)
            return false;
        if (!UsingController())
            return IsKeyState(KeyStates::Held, key);
        // The sign turns the wanted direction positive: for a move left, an axis value of -0.5
        // becomes 0.5 and passes the 0.2 threshold, while +0.5 becomes -0.5 and fails.
        return sign * GetStickAxis(static_cast<uint8_t>(axis)) >= StickThreshold && inBand(LeftStickAngle());
    }

    // One keyboard-or-controller test: the keyboard's answer without a controller in use,
    // the controller's with one.
    bool Either(bool keyboard, bool controller)
    {
        return UsingController() ? controller : keyboard;
    }
}

bool IsKeyState(KeyState state, SDL_Keycode key)
{
    // States are compared for equality, so a query for Held does not match a key recorded as
    // Pressed. A state beyond Released is answered with false before the table is read.
    return state <= KeyStates::Released && KeyboardStates[key] == state;
}

bool IsButtonState(KeyState state, uint8_t button)
{
    return state <= KeyStates::Released && ControllerButtonStates[button] == state;
}

// The left band lies across the point where the angle jumps between pi and -pi, so it needs two
// tests joined by "or". It overlaps its neighbours slightly: 2.353 also passes MoveDown, and
// -2.353 also passes MoveUp.
bool MoveLeft()
{
    return StickOrKeyMove(SDLK_a, SDL_CONTROLLER_AXIS_LEFTX, -1.0f,
                          [](float angle) { return angle > LeftBand || angle < -LeftBand; });
}

// SDL's vertical axis is negative upwards, hence the sign of -1 and the band of negative angles.
bool MoveUp()
{
    return StickOrKeyMove(SDLK_w, SDL_CONTROLLER_AXIS_LEFTY, -1.0f,
                          [](float angle) { return angle > -ThreeQuarterPi && angle < -QuarterPi; });
}

bool MoveDown()
{
    return StickOrKeyMove(SDLK_s, SDL_CONTROLLER_AXIS_LEFTY, 1.0f,
                          [](float angle) { return angle > QuarterPi && angle < ThreeQuarterPi; });
}

// The bounds are strict here and in MoveUp and MoveDown, so this band shares no angle with theirs.
bool MoveRight()
{
    return StickOrKeyMove(SDLK_d, SDL_CONTROLLER_AXIS_LEFTX, 1.0f,
                          [](float angle) { return angle > -QuarterPi && angle < QuarterPi; });
}

bool ActionJump(KeyState state)
{
    if (InputBlocked)
        return false;
    // Button A also talks and accepts, so a visible prompt keeps it from jumping; the W key does
    // neither and stays free.
    return Either(IsKeyState(state, SDLK_w), IsButtonState(state, SDL_CONTROLLER_BUTTON_A) && !PromptVisible);
}

bool ActionInteract(KeyState state)
{
    if (InputBlocked)
        return false;
    // Here the shared input is the E key, which also talks and accepts, so the prompt holds back
    // the keyboard side instead.
    return Either(IsKeyState(state, SDLK_e) && !PromptVisible, IsButtonState(state, SDL_CONTROLLER_BUTTON_X));
}

bool ActionTalk()
{
    return Either(Pressed(SDLK_e), ButtonPressed(SDL_CONTROLLER_BUTTON_A));
}

bool ActionAttack(KeyState state)
{
    if (InputBlocked)
        return false;
    return Either(IsKeyState(state, SDLK_SPACE), IsButtonState(state, SDL_CONTROLLER_BUTTON_B));
}

bool ActionHelp()
{
    if (InputBlocked)
        return false;
    return Either(Pressed(SDLK_h), ButtonPressed(SDL_CONTROLLER_BUTTON_BACK));
}

bool ActionPause()
{
    return Either(Pressed(SDLK_p) || Pressed(SDLK_ESCAPE), ButtonPressed(SDL_CONTROLLER_BUTTON_START));
}

bool MenuLeft()
{
    return Either(Pressed(SDLK_a) || Pressed(SDLK_LEFT), ButtonPressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT));
}

bool MenuRight()
{
    return Either(Pressed(SDLK_d) || Pressed(SDLK_RIGHT), ButtonPressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
}

bool MenuDown()
{
    return Either(Pressed(SDLK_s) || Pressed(SDLK_DOWN), ButtonPressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
}

bool MenuUp()
{
    return Either(Pressed(SDLK_w) || Pressed(SDLK_UP), ButtonPressed(SDL_CONTROLLER_BUTTON_DPAD_UP));
}

// Unlike MenuUp, this stays true for as long as the state is Held, and on the keyboard only W
// counts, not the up arrow.
bool MenuUpHeld()
{
    return Either(IsKeyState(KeyStates::Held, SDLK_w), IsButtonState(KeyStates::Held, SDL_CONTROLLER_BUTTON_DPAD_UP));
}

bool ActionAccept(KeyState state)
{
    // Any one of the four keys in the asked state is enough, even if the others are in a different
    // state.
    const bool keyboard = IsKeyState(state, SDLK_e) || IsKeyState(state, SDLK_SPACE) ||
                          IsKeyState(state, SDLK_KP_ENTER) || IsKeyState(state, SDLK_RETURN);
    return Either(keyboard, IsButtonState(state, SDL_CONTROLLER_BUTTON_A));
}
