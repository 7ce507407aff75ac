#pragma once
// Shared texture pages for the sprite batch. A level's layer places sprites of dozens of small
// images side by side in depth; with each image its own texture a run of the batch ends at
// every seventeenth image, and every run draws through the program that chooses among
// sixteen texture units at each pixel, which the software renderer pays for in proportion
// to the units. Copied into a few large pages, such images all come from one texture, so a
// layer draws in a run or two through the one-texture program.
//
// An image is copied on the first frame that batches it (its pixels, or the GL texture's
// when the pixels are gone), with a border of its own edge pixels around it: linear
// filtering at its edges then reads what clamping to the edge reads in its own texture.
// Only images that sample alike in a page take part: no larger than MaxImageSide, linear
// filters without mipmaps, clamped to the edge. A sprite whose texture coordinates leave
// the image keeps its own texture (the page would show the neighbours there).
//
// The pages belong to the GL context: the render system drops them with its textures and
// its built-ins.
#include <GL/glew.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

class Texture;

class TexturePages
{
public:
    // Off, every sprite draws from its own texture (for pictures compared pixel for pixel).
    static bool Enabled;
    static constexpr int PageSize = 1024;
    static constexpr int MaxImageSide = 128;
    // Pages made before new images stop being placed (a level of more small images than
    // this keeps the rest in their own textures).
    static constexpr int MaxPages = 4;

    // Where an image lies in its page: page coordinates = mOrigin + image coordinates x mScale.
    struct Place
    {
        GLuint mPage = 0;
        glm::vec2 mOrigin{0.0f};
        glm::vec2 mScale{1.0f};
    };

    static TexturePages& Instance();

    // The image's place, copying it into a page on first use; null when it keeps its own
    // texture (too large, filtered otherwise, the pages full, or pages switched off).
    const Place* Find(const Texture& texture);

    // Deletes the pages and forgets every image (their GL context still current).
    void Clear();

    int PageCount() const { return int(mPages.size()); }

private:
    TexturePages() = default;

    // One upload of a texture: a texture uploaded again (or a new one where an old one lay
    // in memory) is placed anew.
    struct Entry
    {
        uint64_t mUpload = 0;
        bool mShared = false;
        Place mPlace;
    };

    // Whether the texture samples in a page as it samples on its own.
    static bool SamplesAlike(const Texture& texture);
    // Reserves a cell of that size; false when no page has room and no page may be added.
    bool Reserve(int width, int height, GLuint& page, int& x, int& y);
    GLuint NewPage();
    // The image with a one-pixel border of its edge pixels, rows bottom-up as stored.
    static std::vector<uint8_t> BorderedPixels(const Texture& texture);

    std::unordered_map<const Texture*, Entry> mEntries;
    std::vector<GLuint> mPages;
    // The shelf being filled in the last page.
    int mShelfX = 0;
    int mShelfY = 0;
    int mShelfHeight = 0;
};
