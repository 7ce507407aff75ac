#pragma once
// The skeleton runtime never touches the GPU: an atlas asks its owner, through this
// interface, to make the image of each page and to release it again. The renderer
// supplies an implementation that creates textures; tests supply one that only counts.
#include <string>

namespace Rig
{
    struct AtlasPage;

    class PageTextureHooks
    {
    public:
        virtual ~PageTextureHooks() = default;

        // Called once per page, in file order, when an atlas has been read successfully.
        // imagePath is the atlas file's folder followed by the page's file name. Whatever
        // is returned is kept as the page's renderer object.
        virtual void* CreatePageTexture(AtlasPage& page, const std::string& imagePath) = 0;

        // Called once per page when the atlas is destroyed, with the renderer object still set.
        virtual void DisposePageTexture(AtlasPage& page) = 0;
    };
}
