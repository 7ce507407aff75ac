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
    Texture* texture = new Texture();
    texture->LoadTexTure(imagePath);
    texture->SetMipMap(true);
    return texture;
}

void SpinePageTextures::DisposePageTexture(Rig::AtlasPage& page)
{
    delete static_cast<Texture*>(page.rendererObject);
    page.rendererObject = nullptr;
}
