/*
 * Textures are keyed by the exact image path text, so two spellings of one path load two textures.
 * Creating adds a user to the entry; disposing knows only the page's pointer, so it searches the
 * map by texture.
 */
#include "graphics/SpinePageTextures.h"

#include "graphics/Texture.h"
#include "graphics/spine/AtlasPage.h"

SpinePageTextures& SpinePageTextures::Instance()
{
    static SpinePageTextures instance;
    return instance;
}

void* SpinePageTextures::CreatePageTexture(Rig::AtlasPage&, const std::string& imagePath)
{
    Shared& shared = mShared[imagePath];
    if (!shared.texture)
    {
        shared.texture = new Texture();
        shared.texture->LoadTexTure(imagePath);
        shared.texture->SetMipMap(true);
        shared.texture->ReleasePixels();
    }
    ++shared.users;
    return shared.texture;
}

void SpinePageTextures::DisposePageTexture(Rig::AtlasPage& page)
{
    Texture* texture = static_cast<Texture*>(page.rendererObject);
    page.rendererObject = nullptr;
    if (!texture)
        return;
    for (auto it = mShared.begin(); it != mShared.end(); ++it)
    {
        if (it->second.texture != texture)
            continue;
        // With two users, the first disposal leaves the count at 1 and the texture alive; the
        // second reaches 0 and deletes it. The erase ends the iterator, hence the return straight
        // after.
        if (--it->second.users <= 0)
        {
            delete texture;
            mShared.erase(it);
        }
        return;
    }
    // Not one of ours (a page given its texture elsewhere): it is still this page's to free.
    delete texture;
}
