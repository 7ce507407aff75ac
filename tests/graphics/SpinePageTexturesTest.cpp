// The atlas page hooks: every page of a Spine atlas becomes a GL texture of its image, with
// mipmaps when the "MipMap" setting allows, and disposing the atlas deletes them all.
#include "graphics/RenderFixture.h"

#include "data/Settings.h"
#include "graphics/SpinePageTextures.h"
#include "graphics/Texture.h"
#include "graphics/spine/Atlas.h"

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
