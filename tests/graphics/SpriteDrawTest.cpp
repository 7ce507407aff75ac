// Sprites on screen: position, colour, flips, sheet frames, culling and depth.
#include "SpriteSceneFixture.h"

#include "data/LvlSettings.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "graphics/SpriteSheet.h"
#include "graphics/TextComponent.h"

namespace
{
const Rgba Red{255, 0, 0, 255};
const Rgba Green{0, 255, 0, 255};
const Rgba Blue{0, 0, 255, 255};
const Rgba White{255, 255, 255, 255};
// Linear filtering blends a little of the neighbouring texel into a tiny test image.
constexpr int Filtered = 12;
}

// Each test builds sprites through the fixture, calls Render and probes single pixels in world
// coordinates, so world (1, 0.25) is window pixel (48, 20). Objects and textures registered with
// the fixture are released in TearDown; anything else a test changes globally it has to put back
// itself.
class SpriteDrawTest : public SpriteSceneFixture
{
protected:
    SpriteComponent* AddSprite(const glm::vec2& position, const glm::vec2& scale, const std::string& sprite)
    {
        GameObject* object = AddObject("Sprite", position, scale);
        SpriteComponent* component = AddDrawable<SpriteComponent>(object);
        component->mNameOfSprite = sprite;
        // A new sprite starts mirrored, so the flip is cleared here to let tests state colours in
        // the image's own left-to-right order.
        component->mFlip = false;
        component->Init();
        return component;
    }
};

TEST_F(SpriteDrawTest, DrawsTheTintedQuadWhereItsObjectIs)
{
    const std::string white = AddImage("White.png", {{White, White}, {White, White}});
    // The quad is half a unit wide and high, so it ends a quarter unit from its centre. The two
    // black probes lie half a unit below and to the left, clear of its edges.
    SpriteComponent* sprite = AddSprite({1.0f, 0.25f}, {0.5f, 0.5f}, white);
    sprite->mColor = Color(1, 0, 0, 1);
    Render();
    EXPECT_TRUE(NearColor(PixelAt(1.0f, 0.25f), 255, 0, 0));
    EXPECT_TRUE(NearColor(PixelAt(1.0f, -0.25f), 0, 0, 0));
    EXPECT_TRUE(NearColor(PixelAt(0.5f, 0.25f), 0, 0, 0));

    sprite->mColor = Color(0, 0, 1, 0.5f);
    Render();
    // Half of blue's 255 over the black clear colour rounds to 128. Red must be back at 0: without
    // a clear between frames, the earlier red quad would show through at half strength.
    EXPECT_TRUE(NearColor(PixelAt(1.0f, 0.25f), 0, 0, 128));
    EXPECT_EQ(mLog.Count("ERROR"), 0);
}

TEST_F(SpriteDrawTest, FlipsMirrorTheImage)
{
    // Red left, green right, over blue left and white right.
    const std::string image = AddImage("Quarters.png", {{Red, Green}, {Blue, White}});
    SpriteComponent* sprite = AddSprite({0, 0}, {2, 2}, image);
    struct Case
    {
        bool flipX, flipY;
        int upperLeft[3];
    };
    // The expected colour is the image quarter that lands upper left: flipping both axes brings
    // the lower right one, white, there.
    const Case cases[] = {
        {false, false, {255, 0, 0}},
        {true, false, {0, 255, 0}},
        {false, true, {0, 0, 255}},
        {true, true, {255, 255, 255}},
    };
    for (const Case& c : cases)
    {
        sprite->mFlip = c.flipX;
        sprite->mFlipY = c.flipY;
        Render();
        // The probe falls in pixel 24, whose centre at 24.5 is half a pixel from the texel's
        // centre at 24. A texel is 16 pixels wide here, so about 1/32 of the horizontal neighbour
        // blends in, some 8 levels of 255, which the tolerance of 12 admits.
        EXPECT_TRUE(NearColor(PixelAt(-0.5f, 0.5f), c.upperLeft[0], c.upperLeft[1], c.upperLeft[2], Filtered))
            << "flip " << c.flipX << ", " << c.flipY;
    }
}

// AddSprite would clear the flip, so the sprite is made by hand and mFlip left alone. Green from
// the image's right half then shows on the left.
TEST_F(SpriteDrawTest, AFreshSpriteIsMirroredByDefault)
{
    const std::string image = AddImage("Halves.png", {{Red, Green}});
    GameObject* object = AddObject("Sprite", {0, 0}, {2, 2});
    SpriteComponent* sprite = AddDrawable<SpriteComponent>(object);
    sprite->mNameOfSprite = image;
    sprite->Init();
    Render();
    EXPECT_TRUE(NearColor(PixelAt(-0.5f, 0.0f), 0, 255, 0, Filtered));
}

TEST_F(SpriteDrawTest, ShowsTheNamedRectangleOfASheetAndFollowsItsAnimation)
{
    const std::string path = mFolder.File("Sheet.png");
    WritePng(path, {{Red, Green, Blue}});
    GraphicSys::AddAtlas({"Cell0", "Cell1", "Cell2"}, {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}}, path, false);
    // AddImage is bypassed here, so the sheet is listed by hand for TearDown to unload.
    mTextures.push_back(path);
    SpriteComponent* sprite = AddSprite({0, 0}, {1, 1}, "Cell1");
    Render();
    EXPECT_TRUE(NearColor(PixelAt(0, 0), 0, 255, 0, Filtered));

    SpriteSheet* sheet = new SpriteSheet();
    sheet->mSpriteSheet = path;
    // The frames run blue then red, and neither is the green of Cell1, so each probe tells whether
    // the animation's rectangle has replaced the named one.
    sheet->AddFrame(0.1f, 2, 0, 1, 1);
    sheet->AddFrame(0.1f, 0, 0, 1, 1);
    GraphicSys::AddAnimation("Cycle", sheet);
    SpriteAnimation* animation = sprite->mOwnerObj->GetOrAddComponent<SpriteAnimation>();
    animation->SetAnimation("Cycle");
    Render();
    EXPECT_TRUE(NearColor(PixelAt(0, 0), 0, 0, 255, Filtered));
    // One update of exactly the first frame's duration must already move on to the second frame.
    DeltaTime = 0.1f;
    animation->Update();
    Render();
    EXPECT_TRUE(NearColor(PixelAt(0, 0), 255, 0, 0, Filtered));
    // The component goes before the sheet it plays is deleted. The map entry is erased too, as it
    // would otherwise keep a dangling pointer after the test.
    sprite->mOwnerObj->RemoveComponent<SpriteAnimation>();
    delete GraphicSys::mAnimations["Cycle"];
    GraphicSys::mAnimations.erase("Cycle");
}

TEST_F(SpriteDrawTest, AnUnknownSpriteLogsAndDrawsNothing)
{
    AddSprite({0, 0}, {1, 1}, "Assets\\Sprites\\Nothing.png");
    // Counted before Render, so the single message comes from setting the sprite up, not from
    // drawing it.
    EXPECT_EQ(mLog.Count("ERROR: in file SpriteComponent in function SetSprite: temp_sprite == nullptr "), 1);
    Render();
    EXPECT_TRUE(NearColor(PixelAt(0, 0), 0, 0, 0));
}

TEST_F(SpriteDrawTest, PlayModeSkipsSpritesWhollyOutsideTheDrawLimits)
{
    struct Case
    {
        // An edge that just touches a limit still counts as inside: 200.5 - 0.5 = 200 is kept,
        // while 201 - 0.5 = 200.5 is outside. With the signed half width -0.5 the edge would come
        // out at 201 and the sprite would be lost.
        float x, halfWidth;
        bool outside;
    };
    // Right limit 200, left -100 (the defaults).
    const Case cases[] = {
        {200.5f, 0.5f, false}, {201.0f, 0.5f, true}, {-100.5f, 0.5f, false}, {-101.0f, 0.5f, true},
        {200.5f, -0.5f, false},   // a mirrored object still counts by its size
        {0.0f, 0.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpriteComponent::IsOutsideDrawLimits(c.x, c.halfWidth, -100, 200), c.outside) << c.x;

    const std::string white = AddImage("White.png", {{White}});
    SpriteComponent* sprite = AddSprite({1.0f, 0.0f}, {0.5f, 0.5f}, white);
    LvlSettings* limits = LvlSettings::Instance();
    const float oldRight = limits->mWorkingXDrawLimRight;
    // The sprite's left edge is at 0.75, beyond this limit, so play mode must skip it whole.
    // Editor mode draws it under the same limit.
    limits->mWorkingXDrawLimRight = 0.5f;
    EditorMode = false;
    Render();
    EXPECT_TRUE(NearColor(PixelAt(1.0f, 0.0f), 0, 0, 0));
    EditorMode = true;
    Render();
    EXPECT_TRUE(NearColor(PixelAt(1.0f, 0.0f), 255, 255, 255));
    // The settings object is shared and TearDown does not reset it, so a limit left at 0.5 would
    // cull sprites in later tests.
    limits->mWorkingXDrawLimRight = oldRight;
    (void)sprite;
}

TEST_F(SpriteDrawTest, TheLowerDepthIsDrawnInFront)
{
    const std::string white = AddImage("White.png", {{White}});
    SpriteComponent* back = AddSprite({0, 0}, {1, 1}, white);
    SpriteComponent* front = AddSprite({0, 0}, {1, 1}, white);
    back->mColor = Color(1, 0, 0, 1);
    front->mColor = Color(0, 1, 0, 1);
    // Here the sprite called back has the lower depth and must cover the other, although it was
    // added first. Moving front to -1 then reverses the picture.
    back->SetZ(0.0f);
    front->SetZ(1.0f);
    Render();
    EXPECT_TRUE(NearColor(PixelAt(0, 0), 255, 0, 0));
    front->SetZ(-1.0f);
    Render();
    EXPECT_TRUE(NearColor(PixelAt(0, 0), 0, 255, 0));
}

TEST_F(SpriteDrawTest, JsonReadsTheKeysAndEntersTheNamedLayer)
{
    Json::Value value;
    value["mZ"] = 4.0;
    value["mRenderLayer"] = "Nowhere";
    value["mFlip"] = false;
    value["mNameOfSprite"] = "Assets\\Sprites\\WhiteRect.png";
    value["mOffset"]["x"] = 0.5;
    value["mColor"] = "not a colour";
    GameObject* object = AddObject("Read", {0, 0}, {1, 1});
    // Attached without AddDrawable, so no layer is named beforehand and the one in the JSON
    // decides.
    SpriteComponent* sprite = static_cast<SpriteComponent*>(object->AttachComponent(new SpriteComponent()));
    sprite->FromJson(value);
    EXPECT_EQ(mLog.Count("Nowherelayer not found, introducing in default one "), 1);
    EXPECT_EQ(sprite->mRenderLayer, "Default");
    EXPECT_EQ(sprite->mZ, 4.0f);
    EXPECT_FALSE(sprite->mFlip);
    EXPECT_EQ(sprite->mOffset, glm::vec3(0.5f, 0, 0));
    // A colour that is not an object reads as all zeros, transparent black, rather than failing
    // the load.
    EXPECT_EQ(sprite->mColor, Color(0, 0, 0, 0));
    // Held by reference, so the second count sees the layer's list as Init leaves it. Init must
    // not enter the sprite again after FromJson has done so.
    const auto& drawables = GraphicSys::FindRenderLayer("Default")->GetDrawables();
    EXPECT_EQ(std::count(drawables.begin(), drawables.end(), static_cast<IDrawable*>(sprite)), 1);
    sprite->Init();
    EXPECT_EQ(std::count(drawables.begin(), drawables.end(), static_cast<IDrawable*>(sprite)), 1);
    Json::Value written;
    sprite->ToJson(written);
    EXPECT_EQ(written["SpriteComponent"]["mRenderLayer"].asString(), "Default");
    // Nine keys are written although only six were read, so adding or dropping a saved field
    // changes this number.
    EXPECT_EQ(written["SpriteComponent"].size(), 9u);
}

TEST_F(SpriteDrawTest, DeactivatingAnObjectHidesItsDrawablesAndActivatingShowsThem)
{
    const std::string white = AddImage("White.png", {{White}});
    SpriteComponent* sprite = AddSprite({0, 0}, {1, 1}, white);
    GameObject* object = sprite->mOwnerObj;
    TextComponent* text = AddDrawable<TextComponent>(object);
    text->Init();
    GameObject* child = object->AddChild("Child");
    SpriteComponent* childSprite = AddDrawable<SpriteComponent>(child);
    childSprite->Init();

    object->Deactivate();
    EXPECT_FALSE(sprite->mVisible);
    EXPECT_FALSE(text->mVisible);
    EXPECT_TRUE(childSprite->mVisible) << "children are not touched";
    EXPECT_FALSE(object->GetComponent<Transform2D>()->mActive);
    // The child is still visible, so it is hidden by hand; the black pixel then depends on the
    // parent's drawables alone.
    childSprite->mVisible = false;
    Render();
    EXPECT_TRUE(NearColor(PixelAt(0, 0), 0, 0, 0));

    object->Activate();
    EXPECT_TRUE(sprite->mVisible);
    EXPECT_TRUE(text->mVisible);
    Render();
    EXPECT_TRUE(NearColor(PixelAt(0, 0), 255, 255, 255));
    // The child came from AddChild and is not in mObjects, the list TearDown deletes from, so it
    // is destroyed here.
    object->DestroyChildren();
}
