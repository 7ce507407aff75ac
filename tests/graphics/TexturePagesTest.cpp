// Shared pages of small images: an image lands in a page with a border of its edge pixels
// (whether its pixels are still kept or only its GL texture has them), only images that
// sample alike in a page are taken, an image uploaded again is copied again (one mipmapped
// after the copy goes back to its own texture), and full pages leave the rest of the images
// in their own textures.
#include "RenderFixture.h"

#include "graphics/Texture.h"
#include "graphics/TexturePages.h"

#include <cstring>
#include <vector>

namespace
{
    // A texture of distinct pixels (every byte tells its position), uploaded with the
    // filters the render system gives plain images.
    void MakeImage(Texture& texture, int width, int height, uint8_t seed = 0)
    {
        texture.Free();
        texture.mWidth = width;
        texture.mHeight = height;
        texture.mPixels = new unsigned char[size_t(width * height * 4)];
        for (int i = 0; i < width * height * 4; ++i)
            texture.mPixels[i] = uint8_t(i * 7 + seed);
        texture.Upload();
        texture.SetMipMap(false);
    }

    // The page's pixels in a rectangle, rows bottom-up.
    std::vector<uint8_t> PagePixels(GLuint page, int x, int y, int width, int height)
    {
        std::vector<uint8_t> all(size_t(TexturePages::PageSize) * TexturePages::PageSize * 4);
        glBindTexture(GL_TEXTURE_2D, page);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, all.data());
        std::vector<uint8_t> part;
        for (int row = y; row < y + height; ++row)
            part.insert(part.end(), all.begin() + (long(row) * TexturePages::PageSize + x) * 4,
                        all.begin() + (long(row) * TexturePages::PageSize + x + width) * 4);
        return part;
    }

    // The texture's pixel (clamped to the image, as clamping to the edge reads it).
    std::vector<uint8_t> ClampedPixel(const std::vector<uint8_t>& pixels, int width, int height, int x, int y)
    {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        const auto at = pixels.begin() + (long(y) * width + x) * 4;
        return {at, at + 4};
    }
}

class TexturePagesTest : public RenderFixture
{
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        TexturePages::Instance().Clear();
    }
    void TearDown() override
    {
        TexturePages::Instance().Clear();
        RenderFixture::TearDown();
    }
};

TEST_F(TexturePagesTest, AnImageLandsInItsPageWithABorderOfItsEdgePixels)
{
    for (const bool pixelsKept : {true, false})
    {
        SCOPED_TRACE(pixelsKept ? "pixels kept" : "pixels let go after the upload");
        TexturePages::Instance().Clear();
        Texture texture;
        MakeImage(texture, 5, 3);
        const std::vector<uint8_t> original(texture.mPixels, texture.mPixels + 5 * 3 * 4);
        if (!pixelsKept)
        {
            delete[] texture.mPixels;
            texture.mPixels = nullptr;
        }
        const TexturePages::Place* place = TexturePages::Instance().Find(texture);
        ASSERT_NE(place, nullptr);
        EXPECT_FLOAT_EQ(place->mScale.x, 5.0f / TexturePages::PageSize);
        EXPECT_FLOAT_EQ(place->mScale.y, 3.0f / TexturePages::PageSize);
        const int x = int(place->mOrigin.x * TexturePages::PageSize);
        const int y = int(place->mOrigin.y * TexturePages::PageSize);
        const std::vector<uint8_t> cell = PagePixels(place->mPage, x - 1, y - 1, 7, 5);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 7; ++column)
            {
                const auto at = cell.begin() + (row * 7 + column) * 4;
                EXPECT_EQ(std::vector<uint8_t>(at, at + 4), ClampedPixel(original, 5, 3, column - 1, row - 1))
                    << "at " << column << ", " << row;
            }
    }
}

TEST_F(TexturePagesTest, OnlyImagesThatSampleAlikeInAPageAreTaken)
{
    struct Case
    {
        const char* what;
        int width, height;
        bool mipmap;
        GLint minifying;
        GLint wrap;
        bool shared;
    };
    const Case cases[] = {
        {"small, linear, clamped", 16, 8, false, GL_LINEAR, GL_CLAMP_TO_EDGE, true},
        {"as large as taken", TexturePages::MaxImageSide, TexturePages::MaxImageSide, false, GL_LINEAR,
         GL_CLAMP_TO_EDGE, true},
        {"one pixel too wide", TexturePages::MaxImageSide + 1, 4, false, GL_LINEAR, GL_CLAMP_TO_EDGE, false},
        {"one pixel too tall", 4, TexturePages::MaxImageSide + 1, false, GL_LINEAR, GL_CLAMP_TO_EDGE, false},
        {"mipmapped", 16, 16, true, GL_LINEAR, GL_CLAMP_TO_EDGE, false},
        {"nearest", 16, 16, false, GL_NEAREST, GL_CLAMP_TO_EDGE, false},
        {"repeating", 16, 16, false, GL_LINEAR, GL_REPEAT, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Texture texture;
        MakeImage(texture, c.width, c.height);
        texture.mMipMap = c.mipmap;
        glBindTexture(GL_TEXTURE_2D, texture.mTextureId);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, c.minifying);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, c.wrap);
        EXPECT_EQ(TexturePages::Instance().Find(texture) != nullptr, c.shared);
    }
    TexturePages::Enabled = false;
    Texture plain;
    MakeImage(plain, 8, 8);
    EXPECT_EQ(TexturePages::Instance().Find(plain), nullptr) << "pages switched off";
    TexturePages::Enabled = true;
}

TEST_F(TexturePagesTest, AnImageUploadedAgainIsCopiedAgainAndOneMipmappedLaterLeavesItsPage)
{
    Texture texture;
    MakeImage(texture, 4, 4, 1);
    const TexturePages::Place first = *TexturePages::Instance().Find(texture);
    EXPECT_EQ(TexturePages::Instance().Find(texture)->mOrigin, first.mOrigin) << "found, not copied, the second time";
    MakeImage(texture, 4, 4, 2);
    const TexturePages::Place* again = TexturePages::Instance().Find(texture);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->mOrigin, first.mOrigin);
    const int x = int(again->mOrigin.x * TexturePages::PageSize);
    const int y = int(again->mOrigin.y * TexturePages::PageSize);
    EXPECT_EQ(PagePixels(again->mPage, x, y, 4, 4), std::vector<uint8_t>(texture.mPixels, texture.mPixels + 64));
    texture.SetMipMap(true);
    EXPECT_EQ(TexturePages::Instance().Find(texture), nullptr) << "mipmapped after the copy";
}

TEST_F(TexturePagesTest, FullPagesLeaveTheRestInTheirOwnTextures)
{
    // Cells of 130 x 130 (the border included): seven to a shelf, seven shelves to a page.
    const int perPage = (TexturePages::PageSize / (TexturePages::MaxImageSide + 2)) *
                        (TexturePages::PageSize / (TexturePages::MaxImageSide + 2));
    std::vector<Texture> textures(size_t(perPage * TexturePages::MaxPages + 1));
    int placed = 0;
    for (Texture& texture : textures)
    {
        MakeImage(texture, TexturePages::MaxImageSide, TexturePages::MaxImageSide);
        placed += TexturePages::Instance().Find(texture) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(placed, perPage * TexturePages::MaxPages);
    EXPECT_EQ(TexturePages::Instance().PageCount(), TexturePages::MaxPages);
    EXPECT_EQ(TexturePages::Instance().Find(textures.back()), nullptr);
}
