#pragma once
// The program's single window with its OpenGL context, the window size the rest of the
// system works with, and the viewports cameras draw into. It starts SDL, reads the user
// settings before the window opens, switches between windowed and the two fullscreen kinds
// (desktop fullscreen, or a window maximised to the display), and writes the settings back
// when the window is destroyed at shutdown.
//
// The stored width and height are the size as the cameras, render targets and blur see it;
// they follow the settings in windowed mode and the display in fullscreen.
#include "platform/Viewport.h"

#include <SDL_video.h>

#include <glm/mat4x4.hpp>

#include <vector>

class WindowManager
{
public:
    // The singleton, made on first use (800 x 400, no window).
    static WindowManager* Instance();
    // Deletes the singleton (end of shutdown).
    static void Destroy();

    // Starts SDL, reads the settings and opens the window with its GL context and the two
    // default viewports. Returns true on failure (after an error line), false on success.
    bool SetRenderWindow();
    // Fullscreen at the display's size: maximised when "FullscreenWindowed" is set, desktop
    // fullscreen otherwise.
    void setFullscreen();
    // Back to a window of the settings' size.
    void SetWindowed();
    void ToggleFullscreen();
    void ToggleVSync();
    // Stores the size in the settings; applied at once when windowed, at the next switch to
    // windowed mode otherwise.
    void SetResolution(int width, int height);
    // Whether a window of that size fits the display the window is on (its desktop mode);
    // true when the display cannot be asked, so a run without video refuses nothing.
    bool DisplayFits(int width, int height) const;
    // Deletes the viewports, destroys the window and writes the settings. The GL context is
    // left alone: the render system still holds GL objects of it until the process ends.
    void DestroyRenderWindow();

    // The identity scaled by (height / width, 1, 1) of the stored size.
    glm::mat4 GetAspectMatrix() const;
    // Owned viewports; the first covers the whole window.
    std::vector<Viewport*>& GetViewports() { return mViewports; }
    Viewport* GetCurrentViewport() const { return mCurrentViewport; }

    SDL_Window* GetWindow() const { return mWindow; }
    SDL_GLContext GetContext() const { return mContext; }
    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    // Sets the stored size without touching a window (tools and tests that run without one).
    void SetStoredSize(int width, int height);

    // Recreates the render targets after every change of mode or size. Set by the render
    // system; null (nothing to resize) until then.
    static void (*ResizeRenderTargets)();

private:
    WindowManager() = default;
    ~WindowManager();

    bool StartSdl();
    void ApplySwapInterval() const;
    // The current viewport takes the stored size and the default clear colour.
    void ResetCurrentViewport();
    void NotifyResize() const;

    static WindowManager* sInstance;

    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
    Viewport* mCurrentViewport = nullptr;
    int mWidth = 800;
    int mHeight = 400;
    std::vector<Viewport*> mViewports;
};
