// The frame: every visible layer and the debug lines through every active camera, each
// in its own viewport, and the line batch emptied afterwards.
#include "RenderFixture.h"

#include "core/Manager.h"
#include "graphics/Camera.h"
#include "graphics/GraphicSys.h"
#include "graphics/IDrawable.h"
#include "graphics/LineRender.h"
#include "graphics/RenderLayer.h"
#include "platform/Viewport.h"

namespace
{
    // Counts its draws and paints its whole target.
    class CountingDrawable : public IDrawable
    {
    public:
        void Draw() override
        {
            // glClear ignores the viewport and is bounded only by the scissor box. Without a box
            // for each camera, the second camera's red would cover the whole window and wipe out
            // the line drawn for the first.
            ++mDraws;
            glClearColor(1, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        float GetZ() const override { return 0.0f; }
        void SetZ(float) override {}
        std::string& GetRenderLayer() override { return mLayerName; }
        void SetRenderLayer(const std::string& name) override { MoveToLayer(name); }

        int mDraws = 0;
        std::string mLayerName;
    };

    class RenderFrameTest : public RenderSystemFixture
    {
    protected:
        void TearDown() override
        {
            // Deleting the objects takes their cameras out of the global list, which the next test
            // may expect to be empty. The scissor test is switched off because a box left active
            // would confine later clears to part of the window.
            for (GameObject* object : mObjects)
                delete object;
            GraphicSys::DeleteRenderLayers();
            glDisable(GL_SCISSOR_TEST);
            RenderSystemFixture::TearDown();
        }

        Camera* AddCamera(const std::string& name, Viewport* viewport)
        {
            GameObject* object = Manager::CreateObject(name, nullptr);
            mObjects.push_back(object);
            Camera* camera = object->GetOrAddComponent<Camera>();
            // The camera keeps only a pointer, so the caller's viewport must outlive every Render
            // that uses it.
            camera->mViewport = viewport;
            return camera;
        }

        // Owns the objects made by AddCamera until TearDown.
        std::vector<GameObject*> mObjects;
    };
}

TEST_F(RenderFrameTest, WithoutCamerasNothingIsDrawnAndTheLinesAreDropped)
{
    // A camera left over from another test would draw here and make the result meaningless.
    ASSERT_TRUE(Camera::GetCameraList().empty());
    GraphicSys::mLineRender->AddLine({-10, 0}, {10, 0}, Color(0, 1, 0, 1));
    GraphicSys::Render();
    // The batch is emptied even though no camera drew it; otherwise lines would pile up from frame
    // to frame.
    EXPECT_EQ(GraphicSys::mLineRender->mCount, 0);
    EXPECT_TRUE(NearColor(WindowPixel(Width / 2, Height / 2), 0, 0, 0));
}

TEST_F(RenderFrameTest, ACameraClearsItsViewportOnlyWhenAskedTo)
{
    Viewport whole(0, 0, Width, Height);
    whole.mClearColor = Color(0, 0, 1, 1);
    Camera* camera = AddCamera("Keeper", &whole);
    camera->mClearBack = false;
    // Green differs from the viewport's blue, so the pixel tells whether Render cleared: green
    // means the old picture was kept.
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    GraphicSys::Render();
    EXPECT_TRUE(NearColor(WindowPixel(4, 4), 0, 255, 0));
    camera->mClearBack = true;
    GraphicSys::Render();
    EXPECT_TRUE(NearColor(WindowPixel(4, 4), 0, 0, 255));
}

TEST_F(RenderFrameTest, EachActiveCameraDrawsTheLayersAndLinesInItsViewport)
{
    GraphicSys::AddRenderLayer("Default", "", 0.0f, 0.0f, false, true, false, false, false, Color());
    // The second flag differs from the layer above and makes this one invisible.
    GraphicSys::AddRenderLayer("Hidden", "", 1.0f, 0.0f, false, false, false, false, false, Color());
    CountingDrawable shown, hidden;
    shown.SetRenderLayer("Default");
    hidden.SetRenderLayer("Hidden");

    Viewport left(0, 0, Width / 2, Height), right(Width / 2, 0, Width / 2, Height), unused(0, 0, Width, Height);
    left.mClearColor = Color(0, 0, 1, 1);
    AddCamera("Left", &left);
    Camera* second = AddCamera("Right", &right);
    Camera* inactive = AddCamera("Off", &unused);
    // An inactive camera stays in the list, hence the size of 3 below, but must not draw.
    inactive->mActive = false;
    second->mClearBack = false;
    ASSERT_EQ(Camera::GetCameraList().size(), 3u);

    GraphicSys::mLineRender->AddLine({-10, 0}, {10, 0}, Color(0, 1, 0, 1));
    GraphicSys::Render();
    // Two active cameras times one visible layer.
    EXPECT_EQ(shown.mDraws, 2);
    EXPECT_EQ(hidden.mDraws, 0);
    EXPECT_EQ(GraphicSys::mLineRender->mCount, 0);
    // Both halves hold the drawable's red, each crossed by the green line in its middle.
    EXPECT_TRUE(NearColor(WindowPixel(4, 2), 255, 0, 0));
    EXPECT_TRUE(NearColor(WindowPixel(Width - 4, 2), 255, 0, 0));
    int greenLeft = 0, greenRight = 0;
    const std::vector<uint8_t> column = GLTestContext::ReadPixels(0, 0, 0, Width, Height);
    for (int y = 0; y < Height; ++y)
    {
        // The pixels are rows of four bytes each, with green at offset 1. For x = 8 and y = 16 the
        // index is (16 * 64 + 8) * 4 + 1 = 4129. The whole column is searched, so the test does
        // not depend on the exact row the line falls on.
        greenLeft += column[(size_t(y) * Width + 8) * 4 + 1] > 200 ? 1 : 0;
        greenRight += column[(size_t(y) * Width + Width - 8) * 4 + 1] > 200 ? 1 : 0;
    }
    EXPECT_GE(greenLeft, 1);
    EXPECT_GE(greenRight, 1);

    // Lines added after a frame show in the next frame only.
    GraphicSys::Render();
    // Only the column at x = 8 is read this time, so a row is four bytes long.
    const std::vector<uint8_t> again = GLTestContext::ReadPixels(0, 8, 0, 1, Height);
    int green = 0;
    for (int y = 0; y < Height; ++y)
        green += again[size_t(y) * 4 + 1] > 200 ? 1 : 0;
    EXPECT_EQ(green, 0);
}

TEST_F(RenderFrameTest, ASingleLayerIsDrawnAfterABlackClearAndKeepsTheLines)
{
    GraphicSys::AddRenderLayer("Loading", "", 0.0f, 0.0f, false, true, false, false, false, Color());
    GraphicSys::AddRenderLayer("Other", "", 1.0f, 0.0f, false, true, false, false, false, Color());
    CountingDrawable loading, other;
    loading.SetRenderLayer("Loading");
    other.SetRenderLayer("Other");
    Viewport whole(0, 0, Width, Height);
    Camera* camera = AddCamera("Loader", &whole);
    camera->mClearBack = false;
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    GraphicSys::mLineRender->AddLine({-1, 0}, {1, 0}, Color());

    GraphicSys::RenderSingleLayer(GraphicSys::FindRenderLayer("Other"));
    EXPECT_EQ(other.mDraws, 1);
    EXPECT_EQ(loading.mDraws, 0);
    // One line is two vertices. Drawing a single layer neither uses nor empties the batch, so the
    // line is still there for the next full frame.
    EXPECT_EQ(GraphicSys::mLineRender->mCount, 2);

    GraphicSys::FindRenderLayer("Loading")->mVisible = false;
    GraphicSys::RenderSingleLayer(GraphicSys::FindRenderLayer("Loading"));
    EXPECT_EQ(loading.mDraws, 0);
    // The layer is hidden and the camera does not ask for a clear, yet the red left by the other
    // layer is gone: the black clear happens regardless of both.
    EXPECT_TRUE(NearColor(WindowPixel(4, 4), 0, 0, 0));
}
