// The atlas page hooks: every page of a Spine atlas becomes a GL texture of its image, with
// mipmaps when the "MipMap" setting allows, and disposing the atlas deletes them all. Atlases
// that name the same image share one texture, which lives until the last of them lets go and
// keeps no copy of its pixels once uploaded.
#include "graphics/RenderFixture.h"
#include "graphics/RenderImages.h"

#include "data/Settings.h"
#include "graphics/SpinePageTextures.h"
#include "graphics/Texture.h"
#include "graphics/spine/Atlas.h"
#include "graphics/spine/AtlasPage.h"
#include "support/TempFolder.h"

TEST_F(RenderFixture, SpineAtlasPagesBecomeTexturesAndGoWithTheAtlas)
{
    const std::string atlasPath = std::string(DORVEL_TEST_DATA) + "/spine/tiny.atlas";
    for (bool mipmaps : {false, true})
    {
        Settings::Instance()->MipMap = mipmaps;
        std::string error;
        auto atlas = Rig::Atlas::FromFile(atlasPath, &SpinePageTextures::Instance(), error);
        ASSERT_NE(atlas, nullptr) << error;
        std::vector<GLuint> names;
        for (const auto& page : atlas->Pages())
        {
            const auto* texture = static_cast<const Texture*>(page->rendererObject);
            ASSERT_NE(texture, nullptr);
            ASSERT_NE(texture->mTextureId, 0u);
            names.push_back(texture->mTextureId);
            GLint filter = 0;
            glBindTexture(GL_TEXTURE_2D, texture->mTextureId);
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
            EXPECT_EQ(filter, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR) << page->name;
        }
        EXPECT_EQ(static_cast<const Texture*>(atlas->Pages()[0]->rendererObject)->mWidth, 64);
        // The page keeps the size the atlas text gives.
        EXPECT_EQ(atlas->Pages()[1]->width, 16);
        atlas.reset();
        for (GLuint name : names)
            EXPECT_FALSE(glIsTexture(name));
    }
    Settings::Instance()->MipMap = false;
}

using SpinePageTexturesTest = RenderFixture;

TEST_F(SpinePageTexturesTest, AtlasesNamingOneImageShareItsTextureUntilTheLastLetsGo)
{
    TempFolder folder;
    const std::string shared = folder.File("shared.png");
    const std::string own = folder.File("own.png");
    ASSERT_TRUE(WriteSolidPng(shared, 8, 8, {255, 0, 0, 255}));
    ASSERT_TRUE(WriteSolidPng(own, 4, 4, {0, 0, 255, 255}));
    SpinePageTextures& hooks = SpinePageTextures::Instance();
    const size_t before = hooks.LoadedImages();

    Rig::AtlasPage first, second, third;
    first.rendererObject = hooks.CreatePageTexture(first, shared);
    second.rendererObject = hooks.CreatePageTexture(second, shared);
    third.rendererObject = hooks.CreatePageTexture(third, own);
    ASSERT_NE(first.rendererObject, nullptr);
    EXPECT_EQ(first.rendererObject, second.rendererObject);
    EXPECT_NE(first.rendererObject, third.rendererObject);
    EXPECT_EQ(hooks.LoadedImages(), before + 2);
    const Texture& texture = *static_cast<Texture*>(first.rendererObject);
    const GLuint id = texture.mTextureId;
    ASSERT_NE(id, 0u);
    EXPECT_EQ(texture.mPixels, nullptr);

    hooks.DisposePageTexture(first);
    EXPECT_EQ(first.rendererObject, nullptr);
    EXPECT_TRUE(glIsTexture(id));
    EXPECT_EQ(hooks.LoadedImages(), before + 2);
    hooks.DisposePageTexture(second);
    EXPECT_FALSE(glIsTexture(id));
    EXPECT_EQ(hooks.LoadedImages(), before + 1);
    hooks.DisposePageTexture(third);
    EXPECT_EQ(hooks.LoadedImages(), before);
}
