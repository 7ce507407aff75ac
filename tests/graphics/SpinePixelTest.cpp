// Draws a three-slot skeleton over two atlas pages and checks the window's pixels: each
// attachment shows its own page, and the additive slot adds onto what lies below it.
#include "graphics/RenderFixture.h"

#include "graphics/GraphicSys.h"
#include "graphics/Shader.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpineSource.h"
#include "graphics/spine/Skeleton.h"

#include <glm/gtc/matrix_transform.hpp>

namespace
{
    class SpinePixelTest : public RenderFixture
    {
    protected:
        void SetUp() override
        {
            RenderFixture::SetUp();
            if (IsSkipped())
                return;
            const std::string folder = std::string(DORVEL_TEST_DATA) + "/spine/";
            GraphicSys::mSpineSources["pages"] = new SpineSource(folder + "tiny.atlas", folder + "pages.json");
            mShader = new Shader("Assets/Shaders/VertexTransform.vert", "Assets/Shaders/Multiply.frag");
        }
        void TearDown() override
        {
            for (auto& [name, source] : GraphicSys::mSpineSources)
                delete source;
            GraphicSys::mSpineSources.clear();
            delete mShader;
            RenderFixture::TearDown();
        }

        // One frame: a clear, then the skeleton with one world unit per hundred pixels
        // and the skeleton's origin at the window's centre.
        void DrawFrame(SpineAnimation& spine)
        {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glEnable(GL_BLEND);
            mShader->Use();
            const float halfWidth = Width / 2 * SpineSource::Scale, halfHeight = Height / 2 * SpineSource::Scale;
            mShader->SetMat4("proj", glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight));
            spine.mProgram = mShader;
            spine.Draw();
            glFinish();
        }

        Shader* mShader = nullptr;
    };
}

TEST_F(SpinePixelTest, EachAttachmentShowsItsOwnPageAndAdditiveSlotsAdd)
{
    SpineAnimation spine;
    spine.mNameOfSpine = "pages";
    spine.Init();
    ASSERT_NE(spine.GetSkeleton(), nullptr);

    // First frame without the second page's slot, then with it: the vertex list grows.
    Rig::Slot& spare = *spine.GetSkeleton()->FindSlot("spare");
    const Rig::Attachment* spareAttachment = spare.attachment;
    spare.attachment = nullptr;
    DrawFrame(spine);
    EXPECT_TRUE(NearColor(WindowPixel(5, 16), 255, 0, 0));     // body, page one
    EXPECT_TRUE(NearColor(WindowPixel(16, 16), 255, 255, 0));  // green added onto red
    EXPECT_TRUE(NearColor(WindowPixel(48, 16), 0, 0, 0));

    spare.attachment = spareAttachment;
    DrawFrame(spine);
    EXPECT_TRUE(NearColor(WindowPixel(5, 16), 255, 0, 0));
    EXPECT_TRUE(NearColor(WindowPixel(16, 16), 255, 255, 0));
    EXPECT_TRUE(NearColor(WindowPixel(48, 16), 255, 255, 255)); // spare, page two

    // Tinted by skeleton colour times the drawable's colour; hidden draws nothing.
    spine.GetSkeleton()->color = Color(0.5f, 1, 1, 1);
    spine.mColor = Color(1, 1, 0, 1);
    DrawFrame(spine);
    EXPECT_TRUE(NearColor(WindowPixel(48, 16), 128, 255, 0, 4));
    spine.mVisible = false;
    DrawFrame(spine);
    EXPECT_TRUE(NearColor(WindowPixel(5, 16), 0, 0, 0));
}
