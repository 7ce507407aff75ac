/*
 * Ties a texture to the sprite table: construction puts a whole-image rectangle under the name in
 * place of any earlier one, and destruction deletes the texture.
 */
#include "graphics/TextureResource.h"

#include "graphics/GraphicSys.h"
#include "graphics/Texture.h"

TextureResource::TextureResource(const std::string& name, Texture* texture) : mTexture(texture), mName(name)
{
    // A new name starts as a null pointer, which delete ignores. The size is read just once, so
    // the texture must be decoded before it gets here.
    SpriteRect*& whole = GraphicSys::mSprites[name];
    delete whole;
    whole = new SpriteRect{name, 0, 0, texture ? texture->mWidth : 0, texture ? texture->mHeight : 0};
}

TextureResource::~TextureResource()
{
    delete mTexture;
}

glm::vec2 TextureResource::GetSize() const
{
    if (mTexture == nullptr)
        return {0.0f, 0.0f};
    return {float(mTexture->mWidth), float(mTexture->mHeight)};
}
