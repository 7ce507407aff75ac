/*
 * Builds viewports from a given rectangle or from the window manager's stored size, asking for the
 * manager's singleton; both start with the default clear colour.
 */
#include "platform/Viewport.h"

#include "platform/WindowManager.h"

Viewport::Viewport()
    : Viewport(0.0f, 0.0f, static_cast<float>(WindowManager::Instance()->GetWidth()),
               static_cast<float>(WindowManager::Instance()->GetHeight()))
{
}

Viewport::Viewport(float x, float y, float width, float height)
    : mX(x), mY(y), mWidth(width), mHeight(height), mClearColor(DefaultClearColor())
{
}

Color Viewport::DefaultClearColor()
{
    return Color{0.0f, 0.0f, 1.0f / 255.0f, 0.0f};
}
