#include "GLTestContext.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

namespace
{
    SDL_Window* TheWindow = nullptr;
    SDL_GLContext TheContext = nullptr;
    bool Failed = false;

    bool Create(int width, int height)
    {
        // The software rasteriser's worker threads buy nothing for test-sized windows, and
        // with every test in its own process running in parallel they crowd the machine
        // (and the leak checker, which must stop every thread to scan).
        setenv("LP_NUM_THREADS", "0", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        {
            std::printf("GL test context: %s\n", SDL_GetError());
            return false;
        }
        TheWindow = SDL_CreateWindow("Dorvelhaven tests", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                     height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (TheWindow == nullptr)
        {
            std::printf("GL test context: %s\n", SDL_GetError());
            return false;
        }
        TheContext = SDL_GL_CreateContext(TheWindow);
        if (TheContext == nullptr)
        {
            std::printf("GL test context: %s\n", SDL_GetError());
            SDL_DestroyWindow(TheWindow);
            TheWindow = nullptr;
            return false;
        }
        glewExperimental = GL_TRUE;
        const GLenum glew = glewInit();
        // GLEW on a GLX build may report "no GLX display" for EGL contexts; the GL entry
        // points are loaded all the same, so only a missing core function counts.
        if (glew != GLEW_OK && glGenFramebuffers == nullptr)
        {
            std::printf("GL test context: glewInit returned %u\n", glew);
            return false;
        }
        glGetError();
        glActiveTexture(GL_TEXTURE0);
        return true;
    }
}

bool GLTestContext::Acquire(int width, int height)
{
    if (Failed)
        return false;
    if (TheContext == nullptr)
    {
        Failed = !Create(width, height);
        return !Failed;
    }
    int currentWidth = 0;
    int currentHeight = 0;
    SDL_GetWindowSize(TheWindow, &currentWidth, &currentHeight);
    if (currentWidth != width || currentHeight != height)
        SDL_SetWindowSize(TheWindow, width, height);
    SDL_GL_MakeCurrent(TheWindow, TheContext);
    return true;
}

SDL_Window* GLTestContext::Window()
{
    return TheWindow;
}

int GLTestContext::Width()
{
    int width = 0;
    if (TheWindow != nullptr)
        SDL_GetWindowSize(TheWindow, &width, nullptr);
    return width;
}

int GLTestContext::Height()
{
    int height = 0;
    if (TheWindow != nullptr)
        SDL_GetWindowSize(TheWindow, nullptr, &height);
    return height;
}

std::vector<uint8_t> GLTestContext::ReadPixels(GLuint framebuffer, int x, int y, int width, int height)
{
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFinish();
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return pixels;
}

std::array<uint8_t, 4> GLTestContext::ReadPixel(GLuint framebuffer, int x, int y)
{
    const std::vector<uint8_t> pixels = ReadPixels(framebuffer, x, y, 1, 1);
    return {pixels[0], pixels[1], pixels[2], pixels[3]};
}
