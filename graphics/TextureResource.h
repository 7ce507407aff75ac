#pragma once
// The entry of the texture registry: the owned texture, its registry name, and the names
// of the sprite rectangles registered for it (so that unloading it can remove them).
// Constructing one registers the whole-image rectangle under the texture's own name.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

class Texture;

class TextureResource
{
public:
    TextureResource(const std::string& name, Texture* texture);
    // Deletes the texture.
    ~TextureResource();
    TextureResource(const TextureResource&) = delete;
    TextureResource& operator=(const TextureResource&) = delete;

    // Width and height of the texture, or (0, 0) without one.
    glm::vec2 GetSize() const;

    std::vector<std::string> mRectNames;
    Texture* mTexture = nullptr;
    std::string mName;
};
