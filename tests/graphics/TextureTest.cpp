// Textures: decoding with bottom-up rows, bad files, upload and mipmap filters.
#include "RenderFixture.h"
#include "RenderImages.h"

#include "data/Settings.h"
#include "graphics/Texture.h"
#include "support/TempFolder.h"

namespace
{
    const Rgba Red = {255, 0, 0, 255};
    const Rgba Blue = {0, 0, 255, 255};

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
    ASSERT_TRUE(WritePng(path, {{Red, Red}, {Blue, Blue}}));
    Texture texture;
    ASSERT_TRUE(texture.LoadFromFile(path));
    ASSERT_EQ(texture.mWidth, 2);
    ASSERT_EQ(texture.mHeight, 2);
    EXPECT_EQ(Rgba({texture.mPixels[0], texture.mPixels[1], texture.mPixels[2], texture.mPixels[3]}), Blue);
    EXPECT_EQ(Rgba({texture.mPixels[4], texture.mPixels[5], texture.mPixels[6], texture.mPixels[7]}), Blue);
    EXPECT_EQ(texture.mPixels[8], 255);
    EXPECT_EQ(texture.mTextureId, 0u);
}

TEST(TextureDecodeTest, BadFilesLogOneLineAndLeaveTheTextureAsItWas)
{
    TempFolder folder;
    const std::string notAnImage = folder.File("notAnImage.png");
    std::FILE* file = std::fopen(notAnImage.c_str(), "w");
    std::fputs("plain text", file);
    std::fclose(file);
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
    EXPECT_EQ(log.mLines[0].rfind("ERROR: in file Texture in function LoadTexTure (null file name) ", 0), 0u);
}

using TextureGLTest = RenderFixture;

TEST_F(TextureGLTest, UndecodableImageMakesNoGLTextureAndTouchesNoOther)
{
    TempFolder folder;
    const std::string path = folder.File("other.png");
    ASSERT_TRUE(WriteSolidPng(path, 4, 4, Red));
    Texture other;
    other.LoadTexTure(path);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);

    LogCapture log;
    Texture texture;
    texture.LoadTexTure("Assets/Sprites/NoSuchImage.png");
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
    const bool saved = settings->MipMap;
    for (const bool allowed : {false, true})
    {
        settings->MipMap = allowed;
        Texture texture;
        texture.LoadTexTure(path);
        ASSERT_NE(texture.mTextureId, 0u);
        texture.SetMipMap(true);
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
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.mTextureId, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    EXPECT_TRUE(NearColor(GLTestContext::ReadPixel(framebuffer, 0, 0), 0, 0, 255));
    EXPECT_TRUE(NearColor(GLTestContext::ReadPixel(framebuffer, 0, 1), 255, 0, 0));
    glDeleteFramebuffers(1, &framebuffer);
}
