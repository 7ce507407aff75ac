// Frees the render system's registries and built-ins once every test of the program has
// run, while the test GL context still exists, as the game's shutdown does.
#include "graphics/GraphicSys.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace
{
    class RenderTestEnvironment : public ::testing::Environment
    {
    public:
        void TearDown() override
        {
            if (SDL_GL_GetCurrentContext() == nullptr)
                return;
            GraphicSys::UnloadAll();
            GraphicSys::ReleaseBuiltIns();
        }
    };

    ::testing::Environment* const TheEnvironment = ::testing::AddGlobalTestEnvironment(new RenderTestEnvironment);
}
