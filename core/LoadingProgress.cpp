/*
 * Starts a new count on the shared loading screen and presents it at once; without a layer, only
 * the buffers are swapped.
 */
#include "core/LoadingProgress.h"

#include "core/EngineGlobals.h"
#include "core/LoadingScreen.h"
#include "graphics/GraphicSys.h"

void RestartLoadingProgress(uint32_t total)
{
    LoadingScreen* screen = LoadingScreen::Instance();
    screen->mTotal = total;
    screen->mDone = 0;
    if (LoadingScreenMode == 1)
        screen->UpdateBar();
    if (screen->mLayer)
        GraphicSys::RenderSingleLayer(screen->mLayer);
    GraphicSys::SwapBuffers();
}
