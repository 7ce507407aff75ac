/*
 * Opens the SDL window with its GL context and keeps the stored size, the current viewport and the
 * settings' Fullscreen flag in step when the mode changes. SetRenderWindow has to succeed first,
 * since the switches work on its window. A switch changes the window mode, then the stored size
 * and the current viewport, and calls the resize hook last, so that the hook finds the new values
 * in place. The toggles decide by the flags in the shared settings, which are saved when the
 * window is destroyed.
 */
#include "platform/WindowManager.h"

#include "core/Log.h"
#include "data/Settings.h"
#include "platform/DisplayConnection.h"

#include <GL/glew.h>
#include <SDL.h>

#include <glm/gtc/matrix_transform.hpp>

#include <string>

WindowManager* WindowManager::sInstance = nullptr;
void (*WindowManager::ResizeRenderTargets)() = nullptr;

namespace
{
    const char* const Source = "WindowManager";
    const char* const Title = "Dorvelhaven";
    // SDL parts the game cannot run without; sound and controllers are optional (a machine
    // without a sound card or joystick support still plays).
    constexpr Uint32 RequiredSubsystems = SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    constexpr Uint32 OptionalSubsystems[] = {SDL_INIT_AUDIO, SDL_INIT_JOYSTICK, SDL_INIT_HAPTIC,
                                             SDL_INIT_GAMECONTROLLER};
}

WindowManager* WindowManager::Instance()
{
    if (!sInstance)
        sInstance = new WindowManager();
    return sInstance;
}

void WindowManager::Destroy()
{
    delete sInstance;
    sInstance = nullptr;
}

WindowManager::~WindowManager()
{
    // DestroyRenderWindow empties this list, so after a normal shutdown nothing is deleted twice.
    for (Viewport* viewport : mViewports)
        delete viewport;
}

bool WindowManager::StartSdl()
{
    if (SDL_Init(RequiredSubsystems) != 0)
    {
        Log::Error(Source, "SetRenderWindow", std::string("SDL_Init error ") + SDL_GetError());
        return false;
    }
    // Each part is started by its own call, so one that fails does not keep the others from
    // starting.
    for (Uint32 subsystem : OptionalSubsystems)
    {
        if (SDL_InitSubSystem(subsystem) != 0)
            Log::Line(std::string("SDL could not start an optional part (") + SDL_GetError() + "); going on without it");
    }
    return true;
}

bool WindowManager::SetRenderWindow()
{
    // StartSdl returns true on success while this method returns true on failure, hence the
    // inverted test.
    if (!StartSdl())
        return true;

    Settings::LoadSettings();
    const Settings* settings = Settings::Instance();
    // A size the window cannot take keeps the built-in 800 x 400.
    if (settings->ResWidth > 0 && settings->ResHeight > 0)
    {
        mWidth = settings->ResWidth;
        mHeight = settings->ResHeight;
    }

    mWindow = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mWidth, mHeight,
                               SDL_WINDOW_OPENGL);
    if (!mWindow)
    {
        Log::Error(Source, "SetRenderWindow", std::string("SDL_CreateWindow error ") + SDL_GetError());
        return true;
    }
    DisplayConnection::Watch();

    // The platform's default context kind: the glyph textures need GL_CLAMP, which a core
    // profile lacks.
    mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext)
    {
        Log::Error(Source, "SetRenderWindow", std::string("SDL_GL_CreateContext error ") + SDL_GetError());
        return true;
    }
    // The swap interval belongs to the current GL context, so it can only be set once the context
    // exists.
    ApplySwapInterval();
    if (settings->Debug)
        Log::Line(std::string("--------Vsync: ") + (settings->VSync ? "1" : "0") +
                  " | FPS: " + std::to_string(settings->FPS));

    // Must be set before glewInit: it makes GLEW look up entry points that the driver does not
    // advertise.
    glewExperimental = GL_TRUE;
    const GLenum glewResult = glewInit();
    if (glewResult != GLEW_OK)
        Log::Line("ERROR: in file WindowManager in SetRenderWindow: glewInit returned (" +
                  std::to_string(glewResult) + ")");
    // GLEW's functions are pointers that stay null when they were not found, and a failed glewInit
    // is only logged above, so the pointer is tested before the call.
    if (glActiveTexture)
        glActiveTexture(GL_TEXTURE0);

    mCurrentViewport = new Viewport();
    mViewports.push_back(mCurrentViewport);
    // A fifth of the settings' size in each direction, in the bottom-left corner: 1280 x 720 gives
    // 256 x 144.
    mViewports.push_back(new Viewport(0.0f, 0.0f, static_cast<float>(settings->ResWidth) / 5.0f,
                                      static_cast<float>(settings->ResHeight) / 5.0f));

    // Shows one black frame, so the window does not display undefined contents until the first
    // real one is drawn.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(mWindow);

    // Comes after the viewports are made, because the switch resizes the current one in place.
    if (settings->Fullscreen)
        setFullscreen();
    return false;
}

void WindowManager::setFullscreen()
{
    SDL_DisplayMode mode;
    // The failure paths of this method all return before the stored size, the viewport and the
    // Fullscreen flag change, so a failed switch leaves them describing the old mode.
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0)
    {
        Log::Error(Source, "setFullscreen", SDL_GetError());
        return;
    }
    if (!mWindow)
    {
        Log::Error(Source, "setFullscreen", "Window == nullptr");
        return;
    }
    if (Settings::Instance()->FullscreenWindowed)
    {
        SDL_MaximizeWindow(mWindow);
    }
    else if (SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    {
        Log::Error(Source, "setFullscreen", std::string(" ") + SDL_GetError());
        return;
    }
    mWidth = mode.w;
    mHeight = mode.h;
    SDL_SetWindowSize(mWindow, mWidth, mHeight);
    ResetCurrentViewport();
    Settings::Instance()->Fullscreen = true;
    NotifyResize();
}

void WindowManager::SetWindowed()
{
    // Flag 0 leaves fullscreen and is harmless for a window that is already windowed, which lets
    // SetResolution use this method just to apply a new size.
    if (SDL_SetWindowFullscreen(mWindow, 0) != 0)
    {
        Log::Error(Source, "SetWindowed", std::string(" ") + SDL_GetError());
        return;
    }
    // A maximised window ignores a new size under most window managers; restore it first.
    SDL_RestoreWindow(mWindow);
    const Settings* settings = Settings::Instance();
    if (settings->ResWidth > 0 && settings->ResHeight > 0)
    {
        mWidth = settings->ResWidth;
        mHeight = settings->ResHeight;
    }
    SDL_SetWindowSize(mWindow, mWidth, mHeight);
    Settings::Instance()->Fullscreen = false;
    ResetCurrentViewport();
    NotifyResize();
}

void WindowManager::ToggleFullscreen()
{
    // The flag changes only when a switch succeeds, so after a failed one the next toggle tries
    // the same direction again.
    if (Settings::Instance()->Fullscreen)
        SetWindowed();
    else
        setFullscreen();
}

void WindowManager::ToggleVSync()
{
    Settings* settings = Settings::Instance();
    settings->VSync = !settings->VSync;
    ApplySwapInterval();
}

void WindowManager::SetResolution(int width, int height)
{
    Settings* settings = Settings::Instance();
    settings->ResWidth = width;
    settings->ResHeight = height;
    if (!settings->Fullscreen)
        SetWindowed();
    NotifyResize();
}

bool WindowManager::DisplayFits(int width, int height) const
{
    // Without a window display 0 is asked. SDL reports a failed lookup as a negative index, which
    // the test below catches before the index is used.
    const int display = mWindow ? SDL_GetWindowDisplayIndex(mWindow) : 0;
    SDL_DisplayMode mode;
    if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0)
        return true;
    return width <= mode.w && height <= mode.h;
}

void WindowManager::DestroyRenderWindow()
{
    for (Viewport* viewport : mViewports)
        delete viewport;
    // The destructor also deletes what is in this list, so the freed pointers must not stay in it.
    mViewports.clear();
    mCurrentViewport = nullptr;
    if (mWindow)
        SDL_DestroyWindow(mWindow);
    mWindow = nullptr;
    Settings::SaveSettings();
}

glm::mat4 WindowManager::GetAspectMatrix() const
{
    // At 800 x 400 the ratio is 0.5: one unit of x then covers 200 pixels, the same as one unit of
    // y, so shapes keep their proportions. A width of 0 gives 1 instead of a division by zero.
    const float ratio = mWidth > 0 ? static_cast<float>(mHeight) / static_cast<float>(mWidth) : 1.0f;
    return glm::scale(glm::mat4(1.0f), glm::vec3(ratio, 1.0f, 1.0f));
}

void WindowManager::SetStoredSize(int width, int height)
{
    mWidth = width;
    mHeight = height;
}

void WindowManager::ApplySwapInterval() const
{
    SDL_GL_SetSwapInterval(Settings::Instance()->VSync ? 1 : 0);
}

// Assigns through the pointer instead of making a new viewport, so pointers to it that are held
// elsewhere stay valid and see the new size.
void WindowManager::ResetCurrentViewport()
{
    if (!mCurrentViewport)
        return;
    *mCurrentViewport = Viewport(0.0f, 0.0f, static_cast<float>(mWidth), static_cast<float>(mHeight));
}

void WindowManager::NotifyResize() const
{
    if (ResizeRenderTargets)
        ResizeRenderTargets();
}
