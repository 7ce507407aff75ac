#pragma once
// One image of a texture atlas. Width and height are those the atlas text gives, which
// divide every region's pixel coordinates into texture coordinates.
#include <string>

namespace Rig
{
    enum class PageWrap { None, X, Y, XY };

    struct AtlasPage
    {
        std::string name;
        int width = 0;
        int height = 0;
        PageWrap wrap = PageWrap::None;
        void* rendererObject = nullptr; // made by the atlas's PageTextureHooks
    };
}
