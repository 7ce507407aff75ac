// The render system's registries: first entry wins with its warning line, sprite
// rectangles of atlases and grid sheets, and unloading.
#include "RenderFixture.h"
#include "RenderImages.h"

#include "data/TextureUploadQueue.h"
#include "graphics/Font.h"
#include "graphics/GraphicSys.h"
#include "graphics/Shader.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Texture.h"
#include "support/TempFolder.h"

namespace
{
    const Rgba Green = {0, 255, 0, 255};

    // These tests register through the deferred calls and then read the registries of GraphicSys.
    // Those maps are static and outlive a test, so TearDown has to empty them.
    class RegistryTest : public ::testing::Test
    {
    protected:
        void TearDown() override
        {
            // The queue holds pointers to the same Texture objects as the registered resources, so
            // it is emptied before those resources are deleted.
            TextureUploadQueue::Clear();
            for (auto& [name, resource] : GraphicSys::mTextures)
                delete resource;
            // Deleting the values leaves dangling pointers in the map, so it is cleared before
            // another test can look a name up.
            GraphicSys::mTextures.clear();
            for (auto& [name, rect] : GraphicSys::mSprites)
                delete rect;
            GraphicSys::mSprites.clear();
            for (auto& [name, sheet] : GraphicSys::mAnimations)
                delete sheet;
            GraphicSys::mAnimations.clear();
        }

        // The returned path doubles as the registry key of the texture and of its full-size
        // rectangle.
        std::string Image(const std::string& name, int width, int height)
        {
            const std::string path = mFolder.File(name);
            WriteSolidPng(path, width, height, Green);
            return path;
        }

        static glm::ivec4 Rect(const std::string& name)
        {
            // at() throws on a missing name, where operator[] would add a null entry and crash on
            // the next line.
            const SpriteRect* rect = GraphicSys::mSprites.at(name);
            return {rect->x, rect->y, rect->width, rect->height};
        }

        TempFolder mFolder;
    };
}

TEST_F(RegistryTest, GridCellsRunColumnByColumnFromTheBottomLeft)
{
    const std::string path = Image("grid.png", 64, 96);
    // Two columns and three rows cut the 64 x 96 image into cells of 64 / 2 = 32 by 96 / 3 = 32.
    // Names fill a column before moving right: "c" is at (0, 64) and "d" at (32, 0).
    GraphicSys::AddGridSheetDeferred({"a", "b", "c", "d", "e", "f"}, 2, 3, true, path);
    const std::vector<glm::ivec4> expected = {{0, 0, 32, 32},  {0, 32, 32, 32},  {0, 64, 32, 32},
                                              {32, 0, 32, 32}, {32, 32, 32, 32}, {32, 64, 32, 32}};
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(Rect(names[i]), expected[i]) << names[i];
        EXPECT_EQ(GraphicSys::mSprites.at(names[i])->mTextureName, path);
    }
    // The whole image is registered under its path as well, yet mRectNames counts just the six
    // named cells.
    EXPECT_EQ(Rect(path), glm::ivec4(0, 0, 64, 96));
    EXPECT_EQ(GraphicSys::mTextures.at(path)->mRectNames.size(), 6u);
    EXPECT_TRUE(GraphicSys::mTextures.at(path)->mTexture->mMipMap);
    // The queue hands out the very Texture the resource points to, so a later upload reaches the
    // registered object.
    EXPECT_EQ(TextureUploadQueue::Pop(), GraphicSys::mTextures.at(path)->mTexture);
}

TEST_F(RegistryTest, NamesBeyondTheCellsOrRectanglesAreLeftOut)
{
    const std::string grid = Image("grid.png", 20, 10);
    // Two columns by one row give two cells for three names, so "g2" has no cell to take.
    GraphicSys::AddGridSheetDeferred({"g0", "g1", "g2"}, 2, 1, false, grid);
    EXPECT_EQ(GraphicSys::mSprites.count("g2"), 0u);
    const std::string atlas = Image("atlas.png", 20, 10);
    GraphicSys::AddAtlasDeferred({"r0", "r1"}, {{1, 2, 3, 4}}, atlas);
    EXPECT_EQ(Rect("r0"), glm::ivec4(1, 2, 3, 4));
    EXPECT_EQ(GraphicSys::mSprites.count("r1"), 0u);
    const std::string zero = Image("zero.png", 4, 4);
    // With zero columns there is no cell width to compute, since 4 / 0 is undefined, and no name
    // may be registered.
    GraphicSys::AddGridSheetDeferred({"z"}, 0, 1, false, zero);
    EXPECT_EQ(GraphicSys::mSprites.count("z"), 0u);
    // Frame counts far beyond the names (a damaged description) cut only the named cells.
    const std::string huge = Image("huge.png", 8, 8);
    // The product of the counts is 2^60, too large for a 32-bit int and for a loop over the cells.
    // In integers 8 / 2^30 is 0, which makes "h1" an empty rectangle at the origin.
    GraphicSys::AddGridSheetDeferred({"h0", "h1"}, 1 << 30, 1 << 30, false, huge);
    EXPECT_EQ(Rect("h1"), glm::ivec4(0, 0, 0, 0));
    EXPECT_EQ(GraphicSys::mTextures.at(huge)->mRectNames.size(), 2u);
}

TEST_F(RegistryTest, ATakenTexturePathChangesNothing)
{
    const std::string path = Image("sheet.png", 8, 8);
    GraphicSys::AddAtlasDeferred({"first"}, {{0, 0, 4, 4}}, path);
    const TextureResource* kept = GraphicSys::mTextures.at(path);
    // Popping the first upload leaves the queue empty, so the check for emptiness below shows that
    // the refused calls queued nothing.
    Texture* queued = TextureUploadQueue::Pop();
    LogCapture log;
    GraphicSys::AddAtlasDeferred({"second"}, {{4, 4, 4, 4}}, path);
    GraphicSys::AddGridSheetDeferred({"third"}, 1, 1, false, path);
    GraphicSys::AddTextureDeferred(path);
    // Each of the three deferred calls gives its own warning, whichever kind of sheet it wanted to
    // add.
    EXPECT_EQ(log.Count("Warning: This texture already exists (" + path + ")"), 3);
    EXPECT_EQ(GraphicSys::mTextures.at(path), kept);
    EXPECT_EQ(GraphicSys::mSprites.count("second") + GraphicSys::mSprites.count("third"), 0u);
    EXPECT_TRUE(TextureUploadQueue::Empty());
    EXPECT_EQ(queued, kept->mTexture);
}

TEST_F(RegistryTest, UnloadingRemovesOnlyThatTexturesRectangles)
{
    const std::string one = Image("one.png", 8, 8);
    const std::string two = Image("two.png", 8, 8);
    // "shared" starts out as a rectangle of one.png, so that the later atlas can take the name
    // away from it.
    GraphicSys::AddAtlasDeferred({"shared", "onlyOne"}, {{0, 0, 1, 1}, {1, 1, 1, 1}}, one);
    GraphicSys::AddAtlasDeferred({"other"}, {{2, 2, 2, 2}}, two);
    {
        // A rectangle name taken by another texture moves over, with a warning.
        LogCapture log;
        GraphicSys::AddAtlasDeferred({"shared"}, {{5, 5, 1, 1}}, Image("three.png", 8, 8));
        EXPECT_EQ(log.Count("Warning: This sprite rectangle already exists (shared)"), 1);
    }
    // Unloading can't go by name alone: one.png registered "shared" first, but the name now
    // belongs to three.png and has to survive.
    GraphicSys::UnloadTexture(one);
    EXPECT_EQ(GraphicSys::mTextures.count(one), 0u);
    EXPECT_EQ(GraphicSys::mSprites.count(one), 0u);
    EXPECT_EQ(GraphicSys::mSprites.count("onlyOne"), 0u);
    EXPECT_EQ(Rect("shared"), glm::ivec4(5, 5, 1, 1));
    EXPECT_EQ(Rect("other"), glm::ivec4(2, 2, 2, 2));
    EXPECT_EQ(GraphicSys::mSprites.count(two), 1u);
    // An unknown path is ignored. The two textures left are two.png and three.png.
    GraphicSys::UnloadTexture("no such texture");
    EXPECT_EQ(GraphicSys::mTextures.size(), 2u);
}

TEST_F(RegistryTest, UndecodableImageIsStillRegisteredAtZeroSize)
{
    LogCapture log;
    // The file was not written, so decoding fails. The entry must exist all the same, because
    // callers look the texture up by its path.
    GraphicSys::AddAtlasDeferred({"cell"}, {{0, 0, 4, 4}}, mFolder.File("missing.png"));
    const TextureResource* resource = GraphicSys::mTextures.at(mFolder.File("missing.png"));
    EXPECT_EQ(resource->GetSize(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(Rect(mFolder.File("missing.png")), glm::ivec4(0, 0, 0, 0));
    EXPECT_EQ(log.Count("Wrong Image path"), 1);
}

TEST_F(RegistryTest, ATakenAnimationNameKeepsTheFirstSheet)
{
    SpriteSheet* first = new SpriteSheet;
    first->mSpriteSheet = "first.png";
    GraphicSys::AddAnimation("Walk", first);
    LogCapture log;
    GraphicSys::AddAnimation("Walk", new SpriteSheet);
    EXPECT_EQ(GraphicSys::mAnimations.at("Walk"), first);
    // An assertion that ends the test, because the next line indexes into the list.
    ASSERT_EQ(log.mLines.size(), 1u);
    EXPECT_EQ(log.mLines[0], "Warning: This animation already exists");
}

using RegistryGLTest = RenderFixture;

// These calls build their GL objects at once instead of queueing them, so the test runs on the
// fixture with a GL context.
TEST_F(RegistryGLTest, ShadersFontsAndPlainTexturesKeepTheirFirstEntry)
{
    TempFolder folder;
    const std::string image = folder.File("plain.png");
    WriteSolidPng(image, 4, 2, Green);
    LogCapture log;
    GraphicSys::AddShader("TestShader", "Assets/Shaders/VertexTransform.vert", "Assets/Shaders/Multiply.frag");
    GraphicSys::AddFont("TestFont", "Assets/Fonts/FreeSans.ttf");
    GraphicSys::AddTexture(image);
    Shader* shader = GraphicSys::mShaders.at("TestShader");
    Font* font = GraphicSys::mFonts.at("TestFont");
    TextureResource* texture = GraphicSys::mTextures.at(image);
    // The first registrations must be silent, so that the lines compared below can come just from
    // the repeated calls.
    ASSERT_TRUE(log.mLines.empty());

    // The fragment file does not exist. Had the refused call tried to compile it, error lines
    // would join the warning and break the exact comparison of the log below.
    GraphicSys::AddShader("TestShader", "Assets/Shaders/VertexTransform.vert", "Assets/Shaders/NoSuch.frag");
    // The same file again (the next level lists it too) is served silently; another is refused.
    GraphicSys::AddFont("TestFont", "Assets/Fonts/FreeSans.ttf");
    GraphicSys::AddFont("TestFont", "Assets/Fonts/NoSuch.ttf");
    // A repeated plain texture is accepted without a line, unlike the deferred calls, which warn
    // about a taken path.
    GraphicSys::AddTexture(image);
    EXPECT_EQ(log.mLines, (std::vector<std::string>{"Warning: This shader already exists (TestShader)",
                                                    "Warning: This font already exists (TestFont)"}));
    EXPECT_EQ(GraphicSys::mShaders.at("TestShader"), shader);
    EXPECT_EQ(GraphicSys::mFonts.at("TestFont"), font);
    EXPECT_EQ(GraphicSys::mTextures.at(image), texture);
    EXPECT_NE(texture->mTexture->mTextureId, 0u);
    EXPECT_EQ(texture->GetSize(), glm::vec2(4.0f, 2.0f));

    // The registries outlive this test and the global environment empties them just once, at the
    // end of the program, so the entries are taken out by hand.
    GraphicSys::UnloadTexture(image);
    delete GraphicSys::mShaders.at("TestShader");
    GraphicSys::mShaders.erase("TestShader");
    delete GraphicSys::mFonts.at("TestFont");
    GraphicSys::mFonts.erase("TestFont");
}
