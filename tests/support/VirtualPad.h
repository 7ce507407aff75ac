#pragma once
// A game controller that exists only inside SDL, for scripted play: SDL treats it as
// plugged in from Attach to Detach, and reports its buttons and axes through the event pump
// as it would a real pad's. Needs SDL's joystick subsystem (the program's start-up opens it).
#include <SDL.h>

class VirtualPad
{
public:
    ~VirtualPad() { Detach(); }

    // False when SDL refuses it.
    bool Attach(const char* name)
    {
        if (mJoystick)
            return true;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = name;
        mIndex = SDL_JoystickAttachVirtualEx(&desc);
        mJoystick = mIndex >= 0 ? SDL_JoystickOpen(mIndex) : nullptr;
        return mJoystick != nullptr;
    }

    void Detach()
    {
        if (mJoystick)
            SDL_JoystickClose(mJoystick);
        if (mIndex >= 0)
            SDL_JoystickDetachVirtual(mIndex);
        mJoystick = nullptr;
        mIndex = -1;
    }

    bool Attached() const { return mJoystick != nullptr; }
    void Button(SDL_GameControllerButton button, bool down)
    {
        if (mJoystick)
            SDL_JoystickSetVirtualButton(mJoystick, button, down ? SDL_PRESSED : SDL_RELEASED);
    }
    // -32768..32767
    void Axis(SDL_GameControllerAxis axis, int16_t value)
    {
        if (mJoystick)
            SDL_JoystickSetVirtualAxis(mJoystick, axis, value);
    }

private:
    SDL_Joystick* mJoystick = nullptr;
    int mIndex = -1;
};
