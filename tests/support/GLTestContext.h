#pragma once
// A GL context for tests: one hidden SDL window per test program with the platform's
// default context kind (not a core profile, as the game's window) and GLEW started, so any
// test may make GL calls. Under no display it reports unavailable and the test skips.
#include <GL/glew.h>

#include <array>
#include <cstdint>
#include <vector>

struct SDL_Window;

class GLTestContext
{
public:
    // Creates the window and context on first use (later calls resize the window) and
    // makes the context current. False when no display or context can be had.
    static bool Acquire(int width = 64, int height = 64);

    static SDL_Window* Window();
    static int Width();
    static int Height();

    // RGBA bytes of a rectangle of the framebuffer (0 = the window's), rows bottom-up as
    // GL reads them. The framebuffer bound before is bound again afterwards.
    static std::vector<uint8_t> ReadPixels(GLuint framebuffer, int x, int y, int width, int height);
    static std::array<uint8_t, 4> ReadPixel(GLuint framebuffer, int x, int y);
};

// Skips the current test when no GL context is available.
#define DORVEL_REQUIRE_GL(...)                                        \
    do                                                                \
    {                                                                 \
        if (!GLTestContext::Acquire(__VA_ARGS__))                     \
            GTEST_SKIP() << "no display for a GL context";            \
    } while (false)
