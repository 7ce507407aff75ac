/*
 * Gives Xlib an I/O error handler that logs one line and ends the process, installed only when SDL
 * reports X11 as its video driver.
 */
#include "platform/DisplayConnection.h"

#include "core/Log.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>

namespace
{
    // Xlib requires that this never return.
    int OnDisplayLost(Display*)
    {
        Log::Error("DisplayConnection", "OnDisplayLost", "the connection to the display was lost: the game stops");
        std::_Exit(1);
    }
}

namespace DisplayConnection
{
    void Watch()
    {
        // SDL reports no driver until its video subsystem is up, so a call before that installs
        // nothing.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver != nullptr && std::strcmp(driver, "x11") == 0)
            XSetIOErrorHandler(&OnDisplayLost);
    }
}
