#pragma once
// A screen rectangle a camera draws into, in window pixels with the origin at the window's
// bottom-left as GL viewports have it, and the colour it is cleared with.
#include "graphics/Color.h"

struct Viewport
{
    // Covers the window's stored size at (0, 0) with the default clear colour.
    Viewport();
    Viewport(float x, float y, float width, float height);

    // The clear colour every new or reset viewport gets.
    static Color DefaultClearColor();

    float mX = 0.0f;
    float mY = 0.0f;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    Color mClearColor;
};
