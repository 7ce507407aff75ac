#pragma once
// The renderer's side of the skeleton runtime's page hooks: each atlas page image becomes
// a Texture (with mipmaps when the "MipMap" setting allows) kept as the page's renderer
// object, and is deleted with the atlas. The page keeps the size its atlas text gives.
#include "graphics/spine/PageTextureHooks.h"

class SpinePageTextures : public Rig::PageTextureHooks
{
public:
    // The one instance every Spine source uses.
    static SpinePageTextures& Instance();

    // Creates a Texture, loads the image and sets its filters.
    void* CreatePageTexture(Rig::AtlasPage& page, const std::string& imagePath) override;
    // Frees the page's Texture (pixels and GL texture) and clears the renderer object.
    void DisposePageTexture(Rig::AtlasPage& page) override;
};
