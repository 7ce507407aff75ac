#pragma once
// A named pixel rectangle of a registered texture. y counts from the image's bottom edge,
// since textures keep their rows bottom-up.
#include <cstdint>
#include <string>

struct SpriteRect
{
    std::string mTextureName;   // key in GraphicSys::mTextures
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};
