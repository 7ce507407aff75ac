// Textures: decoding with bottom-up rows, bad files, upload and mipmap filters.
#include "RenderFixture.h"
#include "RenderImages.h"

#include "data/Settings.h"
#include "graphics/Texture.h"
#include "support/TempFolder.h"

#include <fstream>

namespace
{
    const Rgba Red = {255, 0, 0, 255};
    const Rgba Blue = {0, 0, 255, 255};

    // Reads the filter back from GL. It leaves the given texture bound, which matters to a caller
    // that goes on setting parameters.
    GLint MinifyingFilter(const Texture& texture)
    {
        GLint filter = 0;
        glBindTexture(GL_TEXTURE_2D, texture.mTextureId);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        return filter;
    }
}

TEST(TextureDecodeTest, RowsAreStoredBottomUp)
{
    TempFolder folder;
    const std::string path = folder.File("twoRows.png");
    // The rows are given from the top: red above, blue below.
    ASSERT_TRUE(WritePng(path, {{Red, Red}, {Blue, Blue}}));
    Texture texture;
    ASSERT_TRUE(texture.LoadFromFile(path));
    ASSERT_EQ(texture.mWidth, 2);
    ASSERT_EQ(texture.mHeight, 2);
    EXPECT_EQ(Rgba({texture.mPixels[0], texture.mPixels[1], texture.mPixels[2], texture.mPixels[3]}), Blue);
    EXPECT_EQ(Rgba({texture.mPixels[4], texture.mPixels[5], texture.mPixels[6], texture.mPixels[7]}), Blue);
    // A row is 2 pixels of 4 bytes, so byte 8 opens the second stored row, the red one from the
    // top of the image.
    EXPECT_EQ(texture.mPixels[8], 255);
    // LoadFromFile only decodes and makes no GL texture, which is why these tests run without the
    // GL fixture.
    EXPECT_EQ(texture.mTextureId, 0u);
}

TEST(TextureDecodeTest, BadFilesLogOneLineAndLeaveTheTextureAsItWas)
{
    TempFolder folder;
    const std::string notAnImage = folder.File("notAnImage.png");
    std::FILE* file = std::fopen(notAnImage.c_str(), "w");
    std::fputs("plain text", file);
    std::fclose(file);
    // A missing file and one that is no image end in the same line, so both go through the same
    // checks.
    for (const std::string& path : {folder.File("missing.png"), notAnImage})
    {
        LogCapture log;
        Texture texture;
        texture.LoadImageData(path);
        EXPECT_EQ(texture.mWidth, 0);
        EXPECT_EQ(texture.mPixels, nullptr);
        ASSERT_EQ(log.mLines.size(), 1u);
        EXPECT_EQ(log.mLines[0], "ERROR: in file Texture in function LoadFromFile: Wrong Image path (" + path + ")");
    }
    LogCapture log;
    Texture unnamed;
    unnamed.LoadImageData("");
    ASSERT_EQ(log.mLines.size(), 1u);
    // rfind with position 0 tests for a prefix; what follows it in the line is left open.
    EXPECT_EQ(log.mLines[0].rfind("ERROR: in file Texture in function LoadTexTure (null file name) ", 0), 0u);
}

namespace
{
    // PNG stores its numbers with the highest byte first: 13 becomes 00 00 00 0D. The braces build
    // a string of exactly four characters, zero bytes included.
    std::string BigEndian(uint32_t value)
    {
        return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    }

    // TGA stores sizes with the low byte first: 8000 is 0x1F40 and becomes 40 1F. Only 16 bits
    // fit.
    std::string LittleEndian16(uint32_t value)
    {
        return {char(value & 0xFF), char(value >> 8)};
    }

    // The PNG signature and a header chunk for a width x height RGBA image (the decoder
    // does not check the chunks' sums, so they stay zero).
    std::string PngHead(uint32_t width, uint32_t height)
    {
        // The 13 bytes announced for IHDR are width (4), height (4) and the five that follow: 8
        // bits a channel, colour type 6 (RGBA), and three zeros. Those five need an explicit
        // length, or the string would end at the first zero.
        return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13) + "IHDR" + BigEndian(width) + BigEndian(height) +
               std::string("\x08\x06\x00\x00\x00", 5) + BigEndian(0);
    }

    // A TGA header of the given type for width x height pixels of 32 bits, then filler up to 53 bytes.
    std::string Tga(char type, uint32_t width, uint32_t height)
    {
        // The header takes 18 bytes: 2 zeros, the type, 9 zeros, width, height, 32 bits a pixel
        // and a descriptor with 8 alpha bits. That leaves 35 bytes of filler.
        std::string header = std::string("\0\0", 2) + type + std::string(9, '\0') + LittleEndian16(width) +
                             LittleEndian16(height) + "\x20\x08";
        return header + std::string(53 - header.size(), '\x7f');
    }
}

TEST(TextureDecodeTest, DeclaredSizesBeyondTheFileOrTheLimitsAreRefusedBeforeDecoding)
{
    // Each file declares far more than it holds, or more than is allowed. The plain TGA (type 2)
    // would need 8000 * 8000 * 4 = 256,000,000 bytes and has 35. In the run-length one (type 10) a
    // packet takes 5 bytes and covers at most 128 pixels, so 35 bytes reach 896 of 16,000,000.
    const struct
    {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"PNG chunk of 2 GB", PngHead(4, 4) + BigEndian(0x7FFFFF00) + "IDAT" + std::string(8, '\0')},
        {"PNG chunk of 1.6 GB cut off after its type", PngHead(4, 4) + BigEndian(0x62000000) + "IDAT" + "\x01\x02"},
        {"PNG of a million pixels from 8 bytes", PngHead(1000, 1000) + BigEndian(8) + "IDAT" + std::string(12, '\0')},
        {"PNG wider than the limit", PngHead(16385, 1) + BigEndian(0) + "IEND" + BigEndian(0)},
        {"53-byte TGA of 8000 x 8000", Tga(2, 8000, 8000)},
        {"53-byte run-length TGA of 4000 x 4000", Tga(10, 4000, 4000)},
    };
    TempFolder folder;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::string path = folder.File("declared.img");
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the texture reads them.
        std::ofstream(path, std::ios::binary) << c.bytes;
        LogCapture log;
        Texture texture;
        EXPECT_FALSE(texture.LoadFromFile(path));
        EXPECT_EQ(texture.mWidth, 0);
        EXPECT_EQ(texture.mPixels, nullptr);
        ASSERT_EQ(log.mLines.size(), 1u);
        EXPECT_EQ(log.mLines[0].rfind("ERROR: in file Texture in function LoadFromFile: " + path + ": ", 0), 0u)
            << log.mLines[0];
        // This word sets the refusal apart from the "Wrong Image path" line of a file that cannot
        // be decoded.
        EXPECT_NE(log.mLines[0].find("declares"), std::string::npos) << log.mLines[0];
    }

    // A small run-length TGA that is whole still decodes.
    const std::string whole = folder.File("whole.tga");
    // Type 10, 2 x 2 pixels. The packet byte 0x83 has its top bit set for a run, and 3 + 1 = 4
    // pixels of the one colour that follows fill the image.
    std::ofstream(whole, std::ios::binary) << std::string("\0\0\x0a", 3) + std::string(9, '\0') + LittleEndian16(2) +
                                                  LittleEndian16(2) + "\x20\x08" + "\x83" + "\x10\x20\x30\xff";
    Texture texture;
    EXPECT_TRUE(texture.LoadFromFile(whole));
    EXPECT_EQ(texture.mWidth, 2);
}

using TextureGLTest = RenderFixture;

TEST_F(TextureGLTest, UndecodableImageMakesNoGLTextureAndTouchesNoOther)
{
    TempFolder folder;
    const std::string path = folder.File("other.png");
    ASSERT_TRUE(WriteSolidPng(path, 4, 4, Red));
    Texture other;
    other.LoadTexTure(path);
    // Works on the texture that LoadTexTure left bound. GL_NEAREST serves as a marker that a stray
    // filter change would overwrite.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);

    LogCapture log;
    Texture texture;
    texture.LoadTexTure("Assets/Sprites/NoSuchImage.png");
    // With no GL texture of its own, setting filters here would hit whichever texture is bound,
    // which is the other one.
    texture.SetMipMap(true);
    EXPECT_EQ(texture.mTextureId, 0u);
    EXPECT_EQ(log.Count("Wrong Image path (Assets/Sprites/NoSuchImage.png)"), 1);
    // The texture bound at the time keeps its own filters.
    EXPECT_EQ(MinifyingFilter(other), GL_NEAREST);
}

TEST_F(TextureGLTest, MipmapsOnlyWhenTheSettingAllowsThem)
{
    TempFolder folder;
    const std::string path = folder.File("square.png");
    ASSERT_TRUE(WriteSolidPng(path, 8, 8, Red));
    Settings* settings = Settings::Instance();
    // The settings are shared by the whole program, so the old value is put back at the end.
    const bool saved = settings->MipMap;
    for (const bool allowed : {false, true})
    {
        settings->MipMap = allowed;
        Texture texture;
        texture.LoadTexTure(path);
        ASSERT_NE(texture.mTextureId, 0u);
        texture.SetMipMap(true);
        // The flag records the request even when the setting forbids mipmaps; only the GL filter
        // shows whether they are in use.
        EXPECT_TRUE(texture.mMipMap);
        EXPECT_EQ(MinifyingFilter(texture), allowed ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR) << allowed;
        EXPECT_NE(texture.mPixels, nullptr);
    }
    settings->MipMap = saved;
}

TEST_F(TextureGLTest, UploadedRowZeroIsTheImageBottom)
{
    // Texture coordinate v = 0 must be the image's bottom edge, as sprite rectangles count.
    TempFolder folder;
    const std::string path = folder.File("twoRows.png");
    ASSERT_TRUE(WritePng(path, {{Red, Red}, {Blue, Blue}}));
    Texture texture;
    texture.LoadTexTure(path);
    GLuint framebuffer = 0;
    // Attached to a framebuffer, the texture can be read pixel by pixel, with row 0 being the
    // first row uploaded.
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.mTextureId, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    EXPECT_TRUE(NearColor(GLTestContext::ReadPixel(framebuffer, 0, 0), 0, 0, 255));
    EXPECT_TRUE(NearColor(GLTestContext::ReadPixel(framebuffer, 0, 1), 255, 0, 0));
    glDeleteFramebuffers(1, &framebuffer);
}
