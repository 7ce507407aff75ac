#pragma once
// The renderer's side of the skeleton runtime's page hooks: each atlas page image becomes
// a Texture (with mipmaps when the "MipMap" setting allows) kept as the page's renderer
// object. Several skeletons draw from the same page images (the crew's, the stations',
// the effects' sheets), so one Texture serves every page of the same image: it is counted
// and deleted with the last atlas that names it. The pixels are dropped once the GL holds
// the image. The page keeps the size its atlas text gives.
#include "graphics/spine/PageTextureHooks.h"

#include <map>
#include <string>

class Texture;

class SpinePageTextures : public Rig::PageTextureHooks
{
public:
    // The one instance every Spine source uses.
    static SpinePageTextures& Instance();

    // The Texture of that image: loaded with its filters the first time, shared after.
    void* CreatePageTexture(Rig::AtlasPage& page, const std::string& imagePath) override;
    // Lets go of the page's Texture (deleted with its last user) and clears the renderer object.
    void DisposePageTexture(Rig::AtlasPage& page) override;

    // How many page images are loaded now (each counted once, however many atlases share it).
    size_t LoadedImages() const { return mShared.size(); }

private:
    struct Shared
    {
        Texture* texture = nullptr;
        int users = 0;
    };
    std::map<std::string, Shared> mShared;
};
