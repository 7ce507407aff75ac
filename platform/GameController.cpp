/*
 * Keeps one controller and its rumble device open through two global handles, where null means not
 * open. InitController picks a controller at startup, UpdateControllerHotPlug closes or reopens it
 * as joysticks vanish and appear, and CloseController releases both handles.
 */
#include "platform/GameController.h"

#include "core/EngineGlobals.h"
#include "data/Settings.h"

#include <SDL.h>

namespace
{
    void OpenHapticOf(SDL_GameController* controller)
    {
        SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
        if (joystick && SDL_JoystickIsHaptic(joystick) == SDL_TRUE)
            HapticHandle = SDL_HapticOpenFromJoystick(joystick);
    }

    void CloseHaptic()
    {
        if (HapticHandle)
            SDL_HapticClose(HapticHandle);
        HapticHandle = nullptr;
    }
}

void InitController()
{
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0)
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // A joystick that fails to open leaves the handle null, so the search goes on to the next
    // index.
    for (int index = 0; index < SDL_NumJoysticks() && !GameControllerHandle; ++index)
    {
        if (SDL_IsGameController(index))
            GameControllerHandle = SDL_GameControllerOpen(index);
    }
    if (GameControllerHandle)
        OpenHapticOf(GameControllerHandle);
}

void UpdateControllerHotPlug()
{
    Settings* settings = Settings::Instance();
    if (SDL_NumJoysticks() < 1)
    {
        settings->ControllerInUse = false;
        if (GameControllerHandle)
        {
            // The rumble device went with the controller; a handle to it would only fail.
            CloseHaptic();
            SDL_GameControllerClose(GameControllerHandle);
            GameControllerHandle = nullptr;
        }
        return;
    }
    if (!GameControllerHandle)
    {
        // This gives null when joystick 0 is not a game controller; the open is then tried again
        // on the next call.
        GameControllerHandle = SDL_GameControllerOpen(0);
        if (GameControllerHandle && !HapticHandle)
            OpenHapticOf(GameControllerHandle);
    }
    if (settings->Controller)
        settings->ControllerInUse = true;
}

void CloseController()
{
    // The haptic device was opened from the controller's joystick, so it is closed first.
    CloseHaptic();
    if (GameControllerHandle)
        SDL_GameControllerClose(GameControllerHandle);
    GameControllerHandle = nullptr;
}
