// Batched sprites must leave exactly the picture that sprites drawn one by one leave: the
// same mixed scene is rendered both ways and compared pixel for pixel. The scene mixes what
// ends a run (another texture, a custom program, another blend state, a sprite off the
// plane z = 0, another layer) with what a run must carry through (tints, flips, offsets,
// rotations, sheet rectangles, hidden and culled sprites), all overlapping so that any
// change of draw order shows.
#include "SpriteSceneFixture.h"

#include "data/LvlSettings.h"
#include "graphics/BlendState.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpineSource.h"
#include "graphics/SpriteBatch.h"
#include "graphics/SpriteComponent.h"
#include "graphics/TexturePages.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
const Rgba Red{255, 0, 0, 255};
const Rgba Green{0, 255, 0, 255};
const Rgba Blue{0, 0, 255, 255};
const Rgba White{255, 255, 255, 255};
const Rgba HalfWhite{255, 255, 255, 128};
}

class SpriteBatchTest : public SpriteSceneFixture
{
protected:
    void SetUp() override
    {
        SpriteSceneFixture::SetUp();
        if (IsSkipped())
            return;
        // Lines left by an earlier test would show in the first picture only.
        GraphicSys::mLineRender->mCount = 0;
        GraphicSys::AddRenderLayer("Front", "", -1, 0, false, true, false, false, false, Color(1, 1, 1, 1));
        for (RenderLayer* layer : GraphicSys::mRenderLayers)
            layer->InitGL();
        mQuarters = AddImage("Quarters.png", {{Red, Green}, {Blue, White}});
        mGlass = AddImage("Glass.png", {{HalfWhite, White}, {White, HalfWhite}});
        const std::string sheet = mFolder.File("Sheet.png");
        WritePng(sheet, {{Red, Green, Blue}});
        GraphicSys::AddAtlas({"Cell0", "Cell1", "Cell2"}, {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}}, sheet, false);
        mTextures.push_back(sheet);
    }

    void TearDown() override
    {
        SpriteBatch::Enabled = true;
        SpriteSceneFixture::TearDown();
    }

    // Sprites enter their layer in the order they are added (each at a smaller depth).
    SpriteComponent* AddSprite(const glm::vec2& position, const glm::vec2& scale, const std::string& sprite,
                               float orientation = 0.0f, const std::string& layer = "Default")
    {
        GameObject* object = AddObject("Sprite", position, scale, orientation);
        SpriteComponent* component = AddDrawable<SpriteComponent>(object);
        component->GetRenderLayer() = layer;
        component->mNameOfSprite = sprite;
        component->mFlip = false;
        component->mZ = mNextDepth;
        mNextDepth -= 1.0f;
        component->Init();
        return component;
    }

    void BuildMixedScene()
    {
        AddSprite({-1.5f, 0.5f}, {1.0f, 1.0f}, mQuarters);
        SpriteComponent* flippedX = AddSprite({-1.25f, 0.25f}, {1.0f, 1.0f}, mQuarters);
        flippedX->mFlip = true;
        flippedX->mColor = Color(1.0f, 0.5f, 0.25f, 0.75f);
        SpriteComponent* flippedY = AddSprite({-1.0f, 0.0f}, {1.0f, 0.75f}, mQuarters);
        flippedY->mFlipY = true;
        flippedY->mColor = Color(0.5f, 1.0f, 1.0f, 0.5f);
        // A custom program in the middle of a run of one texture.
        SpriteComponent* custom = AddSprite({-1.125f, 0.125f}, {0.5f, 0.5f}, mQuarters);
        custom->mProgram = GraphicSys::AddAlphaShader;
        custom->mColor = Color(0.0f, 0.0f, 1.0f, 0.5f);
        SpriteComponent* shifted = AddSprite({-0.75f, -0.25f}, {1.5f, 0.5f}, mQuarters);
        shifted->mOffsetActive = true;
        shifted->mOffset = glm::vec3(0.25f, 0.5f, 0.0f);
        AddSprite({-0.5f, 0.5f}, {0.75f, 0.5f}, mQuarters, 0.7f)->mColor = Color(1.0f, 1.0f, 0.0f, 0.9f);
        AddSprite({-0.25f, 0.0f}, {0.5f, 0.5f}, mQuarters)->mVisible = false;
        AddSprite({0.0f, 0.0f}, {0.5f, 0.5f}, "Cell1");
        SpriteComponent* mirroredCell = AddSprite({0.25f, 0.25f}, {0.5f, 1.0f}, "Cell2", 2.0f);
        mirroredCell->mFlip = true;
        mirroredCell->mFlipY = true;
        // Another blend state ends the run, the next plain sprite starts one.
        SpriteComponent* additive = AddSprite({0.5f, 0.0f}, {1.0f, 1.0f}, mQuarters);
        *additive->mBlendState = BlendState{GL_ONE, GL_ONE, GL_FUNC_ADD};
        additive->mProgram = GraphicSys::AdditiveShader;
        SpriteComponent* added = AddSprite({0.625f, 0.125f}, {0.5f, 0.5f}, mQuarters);
        *added->mBlendState = BlendState{GL_ONE, GL_ONE, GL_FUNC_ADD};
        AddSprite({0.75f, -0.25f}, {0.5f, 0.5f}, mQuarters)->mColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
        AddSprite({1.0f, 0.0f}, {1.0f, 1.0f}, mGlass);
        AddSprite({1.25f, 0.25f}, {1.0f, 0.5f}, mGlass, -0.3f)->mColor = Color(0.25f, 0.5f, 1.0f, 0.8f);
        // Off the plane z = 0 the sprite draws on its own, between its neighbours.
        SpriteComponent* raised = AddSprite({1.5f, -0.5f}, {0.75f, 0.75f}, mGlass);
        raised->mTransform->mLocalTransform.mPosition.z = 0.5f;
        raised->mTransform->UpdateWorldTransform();
        AddSprite({1.625f, -0.375f}, {0.5f, 0.5f}, mGlass)->mColor = Color(1.0f, 0.0f, 0.0f, 0.6f);
        AddSprite({1.5f, 0.5f}, {0.5f, 0.5f}, mQuarters, 0.0f, "Front");
        AddSprite({1.25f, 0.625f}, {0.5f, 0.25f}, mGlass, 0.0f, "Front")->mFlip = true;
    }

    std::vector<uint8_t> RenderedPicture(bool batched)
    {
        SpriteBatch::Enabled = batched;
        Render();
        return GLTestContext::ReadPixels(0, 0, 0, Width, Height);
    }

    // The number of pixels in which the two pictures differ.
    static int DifferingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
    {
        int differing = 0;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            differing += std::equal(a.begin() + long(i), a.begin() + long(i) + 4, b.begin() + long(i)) ? 0 : 1;
        return differing;
    }

    static int LitPixels(const std::vector<uint8_t>& picture)
    {
        int lit = 0;
        for (size_t i = 0; i + 3 < picture.size(); i += 4)
            lit += picture[i] + picture[i + 1] + picture[i + 2] > 0 ? 1 : 0;
        return lit;
    }

    // A skeleton of the named source entering the default layer after what is there.
    SpineAnimation* AddSkeleton(const std::string& source, const glm::vec2& position, float scale, float orientation)
    {
        GameObject* object = AddObject("Skeleton", position, {scale, scale}, orientation);
        SpineAnimation* spine = AddDrawable<SpineAnimation>(object);
        spine->mNameOfSpine = source;
        spine->mZ = mNextDepth;
        mNextDepth -= 1.0f;
        return spine;
    }

    // Renders the scene batched and one by one (then frees the skeleton sources): the two
    // pictures must be the same, lit enough to mean something, and the batched one drawn in
    // that many runs.
    void ExpectTheSamePictureIn(int runs, int litPixels)
    {
        const int runsBefore = SpriteBatch::RunsDrawn;
        const std::vector<uint8_t> batched = RenderedPicture(true);
        const int runsDrawn = SpriteBatch::RunsDrawn - runsBefore;
        const std::vector<uint8_t> single = RenderedPicture(false);
        for (auto& [name, source] : GraphicSys::mSpineSources)
            delete source;
        GraphicSys::mSpineSources.clear();
        EXPECT_EQ(runsDrawn, runs);
        EXPECT_GT(LitPixels(single), litPixels);
        EXPECT_EQ(DifferingPixels(batched, single), 0);
        EXPECT_EQ(mLog.Count("ERROR"), 0);
    }

    std::string mQuarters;
    std::string mGlass;
    float mNextDepth = 100.0f;
};

TEST_F(SpriteBatchTest, AMixedSceneLooksTheSameBatchedAndUnbatched)
{
    BuildMixedScene();
    const int runsBefore = SpriteBatch::RunsDrawn;
    const std::vector<uint8_t> batched = RenderedPicture(true);
    EXPECT_GT(SpriteBatch::RunsDrawn, runsBefore) << "no run of sprites was batched";
    const int runsAfterBatched = SpriteBatch::RunsDrawn;
    const std::vector<uint8_t> single = RenderedPicture(false);
    EXPECT_EQ(SpriteBatch::RunsDrawn, runsAfterBatched);
    ASSERT_EQ(batched.size(), single.size());
    EXPECT_GT(LitPixels(single), Width * Height / 3);
    EXPECT_EQ(DifferingPixels(batched, single), 0);
    EXPECT_EQ(mLog.Count("ERROR"), 0);
}

TEST_F(SpriteBatchTest, SpritesOfManySmallImagesDrawFromOnePageInOneRun)
{
    // More images than a run has texture units, interleaved, overlapping and see-through,
    // plus cells of a sheet and a sprite whose texture coordinates leave its image.
    std::vector<std::string> images;
    for (int i = 0; i < SpriteBatch::PageUnits + 4; ++i)
    {
        const uint8_t shade = uint8_t(40 + i * 10);
        images.push_back(AddImage("Small" + std::to_string(i) + ".png",
                                  {{{shade, 0, 255, 255}, {255, shade, 0, 200}}, {{0, 255, shade, 128}, White}}));
    }
    for (int i = 0; i < 3 * int(images.size()); ++i)
        AddSprite({-1.75f + 0.06f * float(i), 0.02f * float(i % 7) - 0.1f}, {0.6f, 0.8f}, images[size_t(i * 7) % images.size()],
                  0.1f * float(i));
    AddSprite({0.2f, 0.3f}, {0.5f, 0.5f}, "Cell0");
    AddSprite({0.4f, 0.1f}, {0.5f, 0.5f}, "Cell2")->mFlip = true;
    const int runsBefore = SpriteBatch::RunsDrawn;
    const std::vector<uint8_t> batched = RenderedPicture(true);
    EXPECT_EQ(SpriteBatch::RunsDrawn - runsBefore, 1);
    EXPECT_EQ(TexturePages::Instance().PageCount(), 1);
    const std::vector<uint8_t> single = RenderedPicture(false);
    EXPECT_GT(LitPixels(single), Width * Height / 3);
    EXPECT_EQ(DifferingPixels(batched, single), 0);

    // Texture coordinates beyond the image need the image's own texture to clamp them.
    SpriteComponent* stretched = AddSprite({1.0f, 0.0f}, {1.0f, 1.0f}, images[3]);
    stretched->mUVMatrix = glm::mat4(glm::vec4(3.0f, 0, 0, 0), glm::vec4(0, 2.0f, 0, 0), glm::vec4(0, 0, 1, 0),
                                     glm::vec4(-1.0f, -0.5f, 0, 1));
    const std::vector<uint8_t> withStretched = RenderedPicture(true);
    EXPECT_EQ(DifferingPixels(withStretched, RenderedPicture(false)), 0);
    EXPECT_EQ(mLog.Count("ERROR"), 0);
}

TEST_F(SpriteBatchTest, CulledSpritesInsideARunLeaveTheSamePictureInPlayMode)
{
    BuildMixedScene();
    LvlSettings* limits = LvlSettings::Instance();
    const float oldLeft = limits->mWorkingXDrawLimLeft;
    const float oldRight = limits->mWorkingXDrawLimRight;
    limits->mWorkingXDrawLimLeft = -1.0f;
    limits->mWorkingXDrawLimRight = 0.5f;
    EditorMode = false;
    const std::vector<uint8_t> batched = RenderedPicture(true);
    const std::vector<uint8_t> single = RenderedPicture(false);
    EditorMode = true;
    const std::vector<uint8_t> editing = RenderedPicture(true);
    limits->mWorkingXDrawLimLeft = oldLeft;
    limits->mWorkingXDrawLimRight = oldRight;
    EXPECT_EQ(DifferingPixels(batched, single), 0);
    EXPECT_GT(DifferingPixels(batched, editing), 0) << "the limits culled nothing";
}

TEST_F(SpriteBatchTest, ChangesBetweenFramesShowInTheBatchedPicture)
{
    BuildMixedScene();
    RenderedPicture(true);
    for (GameObject* object : mObjects)
        if (SpriteComponent* sprite = object->GetComponent<SpriteComponent>())
        {
            sprite->mFlip = !sprite->mFlip;
            sprite->mColor.g *= 0.5f;
        }
    const std::vector<uint8_t> batched = RenderedPicture(true);
    const std::vector<uint8_t> single = RenderedPicture(false);
    EXPECT_EQ(DifferingPixels(batched, single), 0);
}

TEST_F(SpriteBatchTest, SkeletonsAmongSpritesLookTheSameBatchedAndUnbatched)
{
    const std::string data = std::string(DORVEL_TEST_DATA) + "/spine/";
    GraphicSys::mSpineSources["pages"] = new SpineSource(data + "tiny.atlas", data + "pages.json");
    GraphicSys::mSpineSources["tiny"] = new SpineSource(data + "tiny.atlas", data + "tiny.json");
    // Skeletons of two pages with additive slots, posed, flipped and tinted, overlapping one
    // another and the sprites between them.
    struct Placed
    {
        const char* source;
        glm::vec2 position;
        float scale, orientation;
        bool flip;
        Color tint;
    };
    AddSprite({-1.0f, 0.0f}, {1.5f, 1.5f}, mQuarters);
    for (const Placed& placed : {Placed{"pages", {-1.5f, -0.5f}, 3, 0, false, Color(1, 1, 1, 1)},
                                 Placed{"tiny", {-1.25f, -0.75f}, 4, 0.4f, true, Color(1, 1, 1, 1)},
                                 Placed{"pages", {-0.5f, -0.25f}, 2.5f, -0.3f, false, Color(1, 0.5f, 0.75f, 0.8f)},
                                 Placed{"tiny", {0.5f, -0.9f}, 3, 0, false, Color(0.5f, 1, 1, 1)},
                                 Placed{"pages", {0.75f, -0.5f}, 3, 0, true, Color(1, 1, 1, 1)}})
    {
        SpineAnimation* spine = AddSkeleton(placed.source, placed.position, placed.scale, placed.orientation);
        spine->mFlip = placed.flip;
        spine->mColor = placed.tint;
        spine->Init();
        spine->Advance(0.3f);
        AddSprite(placed.position + glm::vec2(0.25f, 0.25f), {0.5f, 0.5f}, mGlass)->mColor = Color(1, 1, 1, 0.6f);
    }
    // Sprites of two images and skeletons of two pages, normal and additive, share a run;
    // only the tinted skeleton with coloured slots draws on its own, between two runs.
    ExpectTheSamePictureIn(2, Width * Height / 4);
}

TEST_F(SpriteBatchTest, ASkeletonOffThePlaneDrawsOnItsOwnBetweenTwoRuns)
{
    const std::string data = std::string(DORVEL_TEST_DATA) + "/spine/";
    GraphicSys::mSpineSources["tiny"] = new SpineSource(data + "tiny.atlas", data + "tiny.json");
    // Three overlapping skeletons of regions and a mesh, each under a see-through sprite;
    // the middle one stands beyond the depth range, where its own draw clips it away whole
    // and a flat batch would show it.
    for (int i = 0; i < 3; ++i)
    {
        const glm::vec2 position(-0.75f + 0.5f * float(i), -0.5f);
        SpineAnimation* spine = AddSkeleton("tiny", position, 3.0f, 0.2f * float(i));
        if (i == 1)
        {
            Transform2D* transform = spine->mOwnerObj->GetComponent<Transform2D>();
            transform->mLocalTransform.mPosition.z = 1.5f;
            transform->UpdateWorldTransform();
        }
        spine->Init();
        spine->Advance(0.2f * float(i));
        AddSprite(position + glm::vec2(0.25f, 0.25f), {0.5f, 0.5f}, mGlass)->mColor = Color(1, 1, 1, 0.6f);
    }
    ExpectTheSamePictureIn(2, Width * Height / 8);
}
