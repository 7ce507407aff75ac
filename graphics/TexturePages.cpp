/*
 * Gives the sprite batch a place in a shared page for an image, or null when the image must draw
 * from its own texture. Find is the way in: it answers from a table keyed by the texture's
 * address, and when the upload serial differs it tests the image, reserves a cell, builds the
 * bordered pixels and copies them in. Cells are handed out left to right in shelves stacked up the
 * last page, and come back only through Clear. Find may change the GL_TEXTURE_2D binding, so
 * callers can't count on theirs afterwards.
 */
#include "graphics/TexturePages.h"

#include "graphics/Texture.h"

#include <algorithm>
#include <cstring>

// Read at each Find: switching it off leaves pages and entries in place, and switching it on again
// finds them as they were.
bool TexturePages::Enabled = true;

namespace
{
    // One texel is enough, since linear filtering reaches at most half a texel past the image's
    // edge.
    constexpr int Border = 1;

    // Asks about whichever texture is bound, so the caller binds first.
    GLint Parameter(GLenum name)
    {
        GLint value = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
        return value;
    }
}

TexturePages& TexturePages::Instance()
{
    // Never destroyed: the render system's own static object clears it at process exit.
    static auto* pages = new TexturePages();
    return *pages;
}

const TexturePages::Place* TexturePages::Find(const Texture& texture)
{
    if (!Enabled || texture.mTextureId == 0)
        return nullptr;
    Entry& entry = mEntries[&texture];
    // Mipmaps made after the copy sample otherwise: the image goes back to its own texture.
    if (entry.mUpload == texture.mUploadSerial)
        return entry.mShared && !texture.mMipMap ? &entry.mPlace : nullptr;
    // Recorded as not shared before the tests, so a refused image costs one lookup per call until
    // it is uploaded again or Clear runs.
    entry = Entry{texture.mUploadSerial, false, Place{}};
    GLuint page = 0;
    int x = 0, y = 0;
    if (!SamplesAlike(texture) ||
        !Reserve(texture.mWidth + 2 * Border, texture.mHeight + 2 * Border, page, x, y))
        return nullptr;
    // Built before the page is bound, because reading the pixels back binds the image's own
    // texture.
    const std::vector<uint8_t> pixels = BorderedPixels(texture);
    // Rows of four-byte pixels meet any row alignment the program sets, so the pixel-store
    // state is left as it is.
    glBindTexture(GL_TEXTURE_2D, page);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, texture.mWidth + 2 * Border, texture.mHeight + 2 * Border, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
    // The origin skips the border: a 64 x 32 image in the cell at (0, 0) gets origin 1/1024 on
    // both axes and scale (0.0625, 0.03125), so u = 1 falls on 65/1024, its right edge.
    const float size = float(PageSize);
    entry.mShared = true;
    entry.mPlace = Place{page, {float(x + Border) / size, float(y + Border) / size},
                         {float(texture.mWidth) / size, float(texture.mHeight) / size}};
    return &entry.mPlace;
}

bool TexturePages::SamplesAlike(const Texture& texture)
{
    if (texture.mMipMap || texture.mWidth <= 0 || texture.mHeight <= 0 || texture.mWidth > MaxImageSide ||
        texture.mHeight > MaxImageSide)
        return false;
    glBindTexture(GL_TEXTURE_2D, texture.mTextureId);
    return Parameter(GL_TEXTURE_MIN_FILTER) == GL_LINEAR && Parameter(GL_TEXTURE_MAG_FILTER) == GL_LINEAR &&
           Parameter(GL_TEXTURE_WRAP_S) == GL_CLAMP_TO_EDGE && Parameter(GL_TEXTURE_WRAP_T) == GL_CLAMP_TO_EDGE;
}

bool TexturePages::Reserve(int width, int height, GLuint& page, int& x, int& y)
{
    // A 128-pixel image needs a 130-pixel cell: seven fill 910 pixels of a shelf, and the eighth
    // would end at 1040, so it opens a new shelf 130 higher.
    if (!mPages.empty() && mShelfX + width > PageSize)
    {
        // The shelf is full: the next one starts above it.
        mShelfY += mShelfHeight;
        mShelfX = 0;
        mShelfHeight = 0;
    }
    if (mPages.empty() || mShelfY + height > PageSize)
    {
        if (int(mPages.size()) == MaxPages)
            return false;
        mPages.push_back(NewPage());
        mShelfX = mShelfY = mShelfHeight = 0;
    }
    page = mPages.back();
    x = mShelfX;
    y = mShelfY;
    mShelfX += width;
    mShelfHeight = std::max(mShelfHeight, height);
    return true;
}

GLuint TexturePages::NewPage()
{
    GLuint page = 0;
    glGenTextures(1, &page);
    glBindTexture(GL_TEXTURE_2D, page);
    // The filters must be set: the GL's default minifying filter wants mipmaps, and a page has
    // only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, PageSize, PageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return page;
}

std::vector<uint8_t> TexturePages::BorderedPixels(const Texture& texture)
{
    const int width = texture.mWidth, height = texture.mHeight;
    std::vector<uint8_t> image;
    const uint8_t* source = texture.mPixels;
    if (source == nullptr)
    {
        // The pixels were let go after the upload: the GL texture still has them.
        image.resize(size_t(width) * size_t(height) * 4);
        glBindTexture(GL_TEXTURE_2D, texture.mTextureId);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
        source = image.data();
    }
    const int outWidth = width + 2 * Border, outHeight = height + 2 * Border;
    std::vector<uint8_t> bordered(size_t(outWidth) * size_t(outHeight) * 4);
    for (int row = 0; row < outHeight; ++row)
    {
        // Clamping repeats the edge pixels into the border: for a height of 2, output rows 0 to 3
        // read source rows 0, 0, 1, 1.
        const int sourceRow = std::clamp(row - Border, 0, height - 1);
        for (int column = 0; column < outWidth; ++column)
        {
            const int sourceColumn = std::clamp(column - Border, 0, width - 1);
            std::memcpy(&bordered[(size_t(row) * size_t(outWidth) + size_t(column)) * 4],
                        source + (size_t(sourceRow) * size_t(width) + size_t(sourceColumn)) * 4, 4);
        }
    }
    return bordered;
}

void TexturePages::Clear()
{
    if (!mPages.empty())
        glDeleteTextures(GLsizei(mPages.size()), mPages.data());
    // Entries go together with the pages, since their places name textures that are now deleted.
    mPages.clear();
    mEntries.clear();
    mShelfX = mShelfY = mShelfHeight = 0;
}
