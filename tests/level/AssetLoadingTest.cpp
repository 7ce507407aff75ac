// The asset registry inside a running program: records and keys, sprite-sheet
// descriptions, the importers, the unloading rules of the two modes, the editor's save of
// the asset list, damaged input, and the loader threads.
#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "data/Archetype.h"
#include "data/JsonFile.h"
#include "data/ResourceManager.h"
#include "graphics/Font.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpriteRect.h"
#include "graphics/Texture.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"
#include "platform/NewAudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

namespace
{
    // Returns the live map of the category, not a copy: a reference kept by a test shows later
    // loads and unloads. The category's number is the index.
    ResourceManager::AssetMap& Current(AssetCategory category)
    {
        return ResourceManager::Instance()->mCurrentAssets[static_cast<int>(category)];
    }

    // The result of Parse is not looked at, so a damaged file shows up in the caller's checks on
    // the returned value.
    Json::Value ReadJson(const WorkingFolder& folder, const std::string& path)
    {
        Json::Value root;
        JsonFile::Parse(folder.Read(path), root);
        return root;
    }

    // The key must be spelled as the registry keeps it, with backslashes.
    bool HasTextureKey(const std::string& key)
    {
        return GraphicSys::mTextures.count(key) != 0;
    }

    class AssetLoadingTest : public ::testing::Test
    {
    protected:
        // Made before the test body runs, so it also catches the lines logged while the harness
        // starts. Counts add up over the whole test unless it is cleared.
        LogCapture mLog;
    };
}

TEST_F(AssetLoadingTest, RecordsUseBackslashKeysAndTheirMeta)
{
    LevelHarness harness("basic");
    ASSERT_TRUE(harness.Start());
    const auto& textures = Current(AssetCategory::Textures);
    ASSERT_EQ(textures.count("Assets\\Sprites\\Test\\Cells.png"), 1u);
    // Only the key is turned to backslashes; the path of the description stays as the list spells
    // it. A texture without a description has an empty value.
    EXPECT_EQ(textures.at("Assets\\Sprites\\Test\\Cells.png"), "Assets/Sprites/Test/meta_Cells.json");
    EXPECT_EQ(textures.at("Assets\\Sprites\\WhiteRect.png"), "");
    EXPECT_EQ(Current(AssetCategory::Audio).count("Assets\\Audio\\Beep.wav"), 1u);
    EXPECT_EQ(Current(AssetCategory::OtherAssets).size(), 1u);

    // A grid of 2 x 2 over a 32 x 32 image: cells column by column.
    const SpriteRect* cell = GraphicSys::mSprites.at("Cell1");
    // The cells are 16 x 16. Number 1 is the second in the first column, hence x 0 and y 16;
    // counting row by row would give x 16 and y 0.
    EXPECT_EQ(cell->x, 0);
    EXPECT_EQ(cell->y, 16);
    EXPECT_EQ(cell->width, 16);
    EXPECT_EQ(GraphicSys::mSprites.at("AtlasBlue")->x, 16);

    // Counting as loaded is an edit-mode notion only.
    EditorMode = false;
    // The texture is recorded, as checked above, and still does not count as loaded in play mode.
    // The path is given with forward slashes although the key has backslashes.
    EXPECT_FALSE(ResourceManager::Instance()->IsAssetLoaded("Assets/Sprites/WhiteRect.png", AssetCategory::Textures));
    EditorMode = true;
    EXPECT_TRUE(ResourceManager::Instance()->IsAssetLoaded("Assets/Sprites/WhiteRect.png", AssetCategory::Textures));
    // The same path asked for in another category is not found: each category has its own map.
    EXPECT_FALSE(ResourceManager::Instance()->IsAssetLoaded("Assets/Sprites/WhiteRect.png", AssetCategory::Audio));
}

TEST_F(AssetLoadingTest, SpriteSheetDescriptions)
{
    LevelHarness harness("basic");
    ASSERT_TRUE(harness.Start());
    ResourceManager* resources = ResourceManager::Instance();

    // Three names for two rectangles: nothing is loaded.
    harness.Folder().Write("Assets/Sprites/Test/meta_Bad.json", R"({"UVs": [[0,0,1,1],[1,1,1,1]], "names": ["a","b","c"]})");
    resources->LoadAtlas("Assets/Sprites/Test/meta_Bad.json", "Assets/Sprites/Test/Checker2.png");
    EXPECT_EQ(mLog.Count("ERROR: in file ResourceManager in function LoadAtlas: UVs size doesn't match names size"), 1);
    // Name "c" is the one without a rectangle.
    EXPECT_FALSE(GraphicSys::mSprites.count("c"));

    std::filesystem::copy_file(harness.Folder().Path() / "Assets/Sprites/Test/Checker.png",
                               harness.Folder().Path() / "Assets/Sprites/Test/hero.png");
    // 4 columns by 2 rows give 8 cells, named after the file from hero0 to hero7. The description
    // is written next to the image, with "meta_" before its name.
    resources->EasyLoadSpriteSheet("Assets/Sprites/Test/hero.png", 4, 2);
    const Json::Value description = ReadJson(harness.Folder(), "Assets/Sprites/Test/meta_hero.json");
    // A null "UVs" marks a grid described by its frame counts instead of a list of rectangles.
    EXPECT_TRUE(description["UVs"].isNull());
    EXPECT_EQ(description["framesX"].asInt(), 4);
    ASSERT_EQ(description["names"].size(), 8u);
    EXPECT_EQ(description["names"][7].asString(), "hero7");
    EXPECT_FALSE(description.isMember("MipMap"));
    EXPECT_TRUE(GraphicSys::mSprites.count("hero7"));
    // Here the description's path has backslashes as well, unlike the records read from a level's
    // list.
    EXPECT_EQ(Current(AssetCategory::Textures).at("Assets\\Sprites\\Test\\hero.png"), "Assets\\Sprites\\Test\\meta_hero.json");

    // Damaged descriptions: one line each, nothing loaded.
    harness.Folder().Write("Assets/Sprites/Test/meta_Grid.json", R"({"UVs": null, "framesX": 0, "framesY": 2, "names": ["g0"]})");
    harness.Folder().Write("Assets/Sprites/Test/meta_Broken.json", R"({"UVs": [[0, 0, "wide", 1]], "names": ["b0"]})");
    // Cleared so that the count of three below covers just the next three calls.
    mLog.Clear();
    // Three kinds of damage: a grid with 0 columns, which gives no cell width; a rectangle with a
    // text where a number belongs; and a description that does not exist.
    resources->LoadAtlas("Assets/Sprites/Test/meta_Grid.json", "Assets/Sprites/Test/G.png");
    resources->LoadAtlas("Assets/Sprites/Test/meta_Broken.json", "Assets/Sprites/Test/B.png");
    resources->LoadAtlas("Assets/Sprites/Test/meta_Missing.json", "Assets/Sprites/Test/M.png");
    EXPECT_EQ(mLog.Lines().size(), 3u);
    EXPECT_EQ(mLog.Count("LoadAtlas: error can't open file Assets/Sprites/Test/meta_Missing.json"), 1);
    EXPECT_FALSE(HasTextureKey("Assets\\Sprites\\Test\\G.png"));
}

TEST_F(AssetLoadingTest, ImportersAppendToTheCurrentLevelsList)
{
    LevelHarness harness("basic");
    // The settings have to be changed before Start, which brings the program up in edit mode
    // because of this one.
    harness.mSettings["NoEditor"] = false;
    ASSERT_TRUE(harness.Start());
    ASSERT_TRUE(EditorMode);
    ResourceManager* resources = ResourceManager::Instance();
    const std::string list = "Assets/Levels/AlphaAssets.json";
    harness.Folder().Write("Assets/Animations/Walk.json", R"({"mSpriteSheet": "Assets\\Sprites\\Test\\Cells.png", "mFrames": []})");
    harness.Folder().Write("Assets/Animations/Run.json", R"({"mSpriteSheet": "Assets\\Sprites\\Test\\Cells.png", "mFrames": []})");

    resources->ImportAssetInLevel("Assets/Animations/Walk.json", "", AssetCategory::Animations);
    resources->ImportAssetInLevel("Assets/Animations/Run.json", "", AssetCategory::Animations);
    resources->ImportAssetInLevel("Assets/Animations/Run.json", "", AssetCategory::Animations);   // already there
    Json::Value root = ReadJson(harness.Folder(), list);
    // The third import adds nothing: in edit mode Run.json is already recorded. New entries go to
    // the end, so Run.json is at index 1.
    ASSERT_EQ(root["Animations"].size(), 2u);
    EXPECT_EQ(root["Animations"][1]["fullpath"].asString(), "Assets/Animations/Run.json");
    // An empty meta is left out of an animation's entry instead of being written as an empty text.
    EXPECT_FALSE(root["Animations"][1].isMember("meta"));
    // The list is rewritten with the other categories intact.
    EXPECT_EQ(root["Textures"].size(), 4u);

    // An imported sound plays at once, and its meta is written as a number.
    resources->ImportAssetInLevel("Assets/Audio/Beep2.wav", "loud", AssetCategory::Audio);
    std::filesystem::copy_file(harness.Folder().Path() / "Assets/Audio/Beep.wav", harness.Folder().Path() / "Assets/Audio/Chime.wav");
    resources->ImportAssetInLevel("Assets/Audio/Chime.wav", "7", AssetCategory::Audio);
    resources->ImportAssetInLevel("Assets/Audio/Huge.wav", "99999999999", AssetCategory::Audio);
    root = ReadJson(harness.Folder(), list);
    // One sound from the level itself and three imported ones, in the order of the calls.
    ASSERT_EQ(root["Audio"].size(), 4u);
    // "loud" holds no number and becomes 0. asString also turns a JSON number into text, so these
    // checks compare the value and not its JSON type.
    EXPECT_EQ(root["Audio"][1]["meta"].asString(), "0");
    EXPECT_EQ(root["Audio"][2]["meta"].asString(), "7");
    EXPECT_EQ(root["Audio"][3]["meta"].asString(), "2147483647");   // clamped, not overflowed
    // Sounds are registered under the file name without folder or extension.
    EXPECT_TRUE(GetSounds().count("Chime"));

    // An archetype whose file cannot be read is not kept registered.
    resources->ImportAssetInLevel("Assets/Archetypes/Ghost.json", "", AssetCategory::Archetype);
    EXPECT_EQ(FindArchetype("Ghost"), nullptr);

    // Number 7 has no category name, so the message has two spaces where the name would stand.
    resources->ImportAssetInLevel("Assets/Sprites/Test/X.png", "", static_cast<AssetCategory>(7));
    EXPECT_EQ(mLog.Count("Couldn't import type  (Assets/Sprites/Test/X.png)"), 1);
    resources->ImportAssetInLevel("x", "", AssetCategory::OtherAssets);
    EXPECT_EQ(mLog.Count("WARNING: ImportColTableAndLvlSettings not implemented yet"), 1);

    // A list not in the asset-list form is never overwritten.
    harness.Folder().Write(list, R"({"Audio": "broken"})");
    resources->ImportAssetInLevel("Assets/Audio/Other.wav", "1", AssetCategory::Audio);
    EXPECT_EQ(harness.Folder().Read(list), R"({"Audio": "broken"})");
    EXPECT_EQ(mLog.Count("nothing imported"), 1);
}

TEST_F(AssetLoadingTest, InPlayModeImportingTwiceAppendsTwice)
{
    LevelHarness harness("basic");
    ASSERT_TRUE(harness.Start());
    ASSERT_FALSE(EditorMode);
    harness.Folder().Write("Assets/Animations/Walk.json", R"({"mSpriteSheet": "", "mFrames": []})");
    ResourceManager::Instance()->ImportAnimation("Assets/Animations/Walk.json", "");
    ResourceManager::Instance()->ImportAnimation("Assets/Animations/Walk.json", "");
    // The level's list starts without animations, so both entries come from the two calls. In edit
    // mode the second import of a file is ignored; here it is not.
    EXPECT_EQ(ReadJson(harness.Folder(), "Assets/Levels/AlphaAssets.json")["Animations"].size(), 2u);
}

TEST_F(AssetLoadingTest, SavingTheListWritesEveryCategoryInKeyOrder)
{
    LevelHarness harness("basic");
    ASSERT_TRUE(harness.Start());
    // Goes to a new file, so the level's own list stays as it was.
    ResourceManager::Instance()->SaveLvlAssets("Assets/Levels/Saved.json");
    const Json::Value saved = ReadJson(harness.Folder(), "Assets/Levels/Saved.json");
    for (const char* member : {"Audio", "OtherAssets", "Archetype", "Animations", "Textures", "Spine"})
        EXPECT_TRUE(saved[member].isArray()) << member;
    ASSERT_EQ(saved["Textures"].size(), 4u);
    // Paths are saved in their key form with backslashes, while the description keeps its recorded
    // spelling. By key order the Test folder comes before WhiteRect.png, so Atlas.png is first and
    // WhiteRect.png last.
    EXPECT_EQ(saved["Textures"][0]["fullpath"].asString(), "Assets\\Sprites\\Test\\Atlas.png");
    EXPECT_EQ(saved["Textures"][0]["meta"].asString(), "Assets/Sprites/Test/meta_Atlas.json");
    EXPECT_EQ(saved["Textures"][3]["fullpath"].asString(), "Assets\\Sprites\\WhiteRect.png");
    // The other-assets entry re-saves the level's collision table.
    EXPECT_NE(harness.Folder().Read("Assets/Collision Tables/Alpha_CollTable.json").find("solid"), std::string::npos);
}

// In edit mode a switch releases everything the old level recorded; the new level loads
// its whole list afresh.
TEST_F(AssetLoadingTest, InEditModeASwitchReleasesEverything)
{
    LevelHarness harness("basic");
    harness.mSettings["NoEditor"] = false;
    ASSERT_TRUE(harness.Start());
    harness.RunFrames(1);
    // The switch is carried out while frames run, so a frame has to follow before the new level
    // can be checked.
    GoToLevel("Beta");
    harness.RunFrames(1);
    EXPECT_EQ(CurrentLevel, 1u);
    const auto& textures = Current(AssetCategory::Textures);
    // WhiteRect.png is in the old level's list as well. One record means that the other three
    // textures are gone; that it is also in mTextures means that it was loaded for the new level.
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures.begin()->first, "Assets\\Sprites\\WhiteRect.png");
    EXPECT_TRUE(GraphicSys::mTextures.count("Assets\\Sprites\\WhiteRect.png"));
    EXPECT_TRUE(Current(AssetCategory::Audio).empty());
    // mAllAssets is not emptied along with mCurrentAssets: the old level's sound is still on
    // record there.
    EXPECT_EQ(ResourceManager::Instance()->mAllAssets[static_cast<int>(AssetCategory::Audio)].size(), 1u);
}

TEST_F(AssetLoadingTest, ABrokenLevelLoadsWhatItCanAndKeepsRunning)
{
    LevelHarness harness("basic");
    // Written before Start, so the first load meets it. It mixes files that do not exist, a
    // category that is no array, a path that is a number, an entry that is a bare text, and a
    // sheet whose description is missing, with two textures that can be loaded.
    harness.Folder().Write("Assets/Levels/AlphaAssets.json", R"({
        "Audio": [{"fullpath": "Assets/Audio/Missing.wav", "meta": "0"}],
        "OtherAssets": [{"fullpath": "Assets/OtherAssets/Missing.json", "meta": ""}],
        "Archetype": [{"fullpath": "Assets/Archetypes/Missing.json", "meta": ""}],
        "Animations": "not a list",
        "Textures": [
            {"fullpath": "Assets/Sprites/WhiteRect.png", "meta": ""},
            {"fullpath": 12},
            "Assets/Sprites/Test/Checker.png",
            {"fullpath": "Assets/Sprites/Test/Checker.png"},
            {"fullpath": "Assets/Sprites/Test/Cells.png", "meta": "Assets/Sprites/Test/meta_Missing.json"}
        ]})");
    ASSERT_TRUE(harness.Start());
    EXPECT_TRUE(GraphicSys::mTextures.count("Assets\\Sprites\\WhiteRect.png"));
    // A texture entry without a "meta" names no description: a plain texture.
    EXPECT_TRUE(HasTextureKey("Assets\\Sprites\\Test\\Checker.png"));
    // A sheet whose description cannot be read is dropped whole, rather than kept as a plain
    // texture.
    EXPECT_FALSE(GraphicSys::mTextures.count("Assets\\Sprites\\Test\\Cells.png"));
    EXPECT_EQ(FindArchetype("Missing"), nullptr);
    EXPECT_EQ(mLog.Count("\"Animations\" is not an array"), 1);
    // The two are the entry with the path 12 and the bare text in the list.
    EXPECT_EQ(mLog.Count("an asset entry needs a string \"fullpath\""), 2);
    // An other-assets entry is read by LoadAtlas too, hence its name in this line.
    EXPECT_EQ(mLog.Count("LoadAtlas: error can't open file Assets/OtherAssets/Missing.json"), 1);
    EXPECT_EQ(mLog.Count("LoadAtlas: error can't open file Assets/Sprites/Test/meta_Missing.json"), 1);
    harness.RunFrames(3);
    EXPECT_TRUE(::Running);
    // The level's objects are still drawn: the harness gives the pixel as red, green, blue, and
    // this is full red.
    EXPECT_EQ(harness.PixelAt(320, 180), 0xff0000u);
}

TEST_F(AssetLoadingTest, AMissingOrDamagedListOrObjectFileKeepsTheProgramRunning)
{
    LevelHarness harness("basic");
    // The text breaks off inside the array, so the parser refuses the list as a whole.
    harness.Folder().Write("Assets/Levels/AlphaAssets.json", "{ \"Textures\": [ ");
    // Without its object file the level has no World, yet Start still has to succeed.
    std::filesystem::remove(harness.Folder().Path() / "Assets/Levels/Alpha.json");
    ASSERT_TRUE(harness.Start());
    EXPECT_EQ(mLog.Count("ERROR: in file ResourceManager in function LoadLvlAssets: malformed JSON"), 1);
    EXPECT_EQ(mLog.Count("Assets\\Levels\\Alpha.json"), 1);
    harness.RunFrames(3);
    EXPECT_TRUE(::Running);
    // One line for each of the three frames: the level's Update reports the missing World and
    // returns instead of using it.
    EXPECT_EQ(mLog.Count("ERROR: in file DefaultLevel in function Update:  World is nullptr"), 3);

    // The way out still works: the next level loads whole.
    GoToLevel("Beta");
    harness.RunFrames(2);
    EXPECT_NE(World, nullptr);
}

// A switch to a level whose asset list is gone unloads nothing: the level runs on what is
// still loaded, with one line from the unload and one from the load.
TEST_F(AssetLoadingTest, ASwitchToALevelWithoutAssetListKeepsWhatIsLoaded)
{
    LevelHarness harness("basic");
    // Removed before Start, though it is not needed until the switch.
    std::filesystem::remove(harness.Folder().Path() / "Assets/Levels/BetaAssets.json");
    ASSERT_TRUE(harness.Start());
    GoToLevel("Beta");
    harness.RunFrames(2);
    EXPECT_TRUE(::Running);
    EXPECT_EQ(CurrentLevel, 1u);
    EXPECT_NE(World, nullptr);
    // The texture and the sound come from the first level. The unload reads the next level's list,
    // and without that list it releases nothing.
    EXPECT_TRUE(HasTextureKey("Assets\\Sprites\\Test\\Checker.png"));
    EXPECT_TRUE(GetSounds().count("Beep"));
    EXPECT_NE(GraphicSys::FindRenderLayer("Front"), nullptr);
    EXPECT_EQ(mLog.Count("ERROR: in file ResourceManager in function ChangeLvlUnload: error can't open file "
                         "Assets\\Levels\\BetaAssets.json"), 1);
    EXPECT_EQ(mLog.Count("ERROR: in file ResourceManager in function LoadLvlAssets: error can't open file "
                         "Assets\\Levels\\BetaAssets.json"), 1);
}

// The loader threads fill the same registries as the main thread does, with every
// category in the list, so each of the five threads has work, and enough images (one
// listed twice, one missing, one damaged) that several threads decode them at once: the
// same textures with the same pixels, the same fonts (rasterised on threads of their own
// when threaded) and the same log lines about them.
TEST(AssetLoaderThreads, ThreadedLoadingMatchesSerialLoading)
{
    // Per font: its file, and every glyph's code point and metrics.
    const auto describeFonts = [] {
        std::map<std::string, std::string> fonts;
        for (const auto& [name, font] : GraphicSys::mFonts)
        {
            std::string text = font->mPath;
            for (const auto& [code, glyph] : font->mCharacters)
                text += " " + std::to_string(code) + ":" + std::to_string(glyph.mWidth) + "x" +
                        std::to_string(glyph.mRows) + "," + std::to_string(glyph.mBearingX) + "," +
                        std::to_string(glyph.mBearingY) + "," + std::to_string(glyph.mAdvance) +
                        (glyph.mTextureId != 0 ? "" : " untextured");
            fonts[name] = text;
        }
        return fonts;
    };
    std::map<std::string, std::string> serialFonts;
    // Results of the serial pass, kept outside the loop for the threaded pass to be compared with.
    std::map<std::string, std::string> serial[AssetCategoryCount];
    size_t serialSprites = 0;
    // Per texture: its size and a digest of its pixels; and the lines naming an image.
    std::map<std::string, std::string> serialTextures;
    std::vector<std::string> serialImageLines;
    // A digest stands in for the pixels. std::hash gives equal results for equal input within one
    // run of the program, which is enough because both passes run in the same one. A texture
    // without pixels gets 0.
    const auto describeTextures = [] {
        std::map<std::string, std::string> textures;
        for (const auto& [key, resource] : GraphicSys::mTextures)
        {
            const Texture* texture = resource->mTexture;
            std::size_t digest = 0;
            if (texture->mPixels != nullptr)
                digest = std::hash<std::string_view>()(std::string_view(
                    reinterpret_cast<const char*>(texture->mPixels), std::size_t(texture->mWidth) * texture->mHeight * 4));
            textures[key] = std::to_string(texture->mWidth) + "x" + std::to_string(texture->mHeight) + " " +
                            std::to_string(digest);
        }
        return textures;
    };
    // Sorted, because threads may log their lines in any order; only the set of lines has to
    // agree.
    const auto imageLines = [](const LogCapture& log) {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines())
            if (line.find(".png") != std::string::npos)
                lines.push_back(line);
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    // Serial has to come first, since the threaded pass compares itself with what that one stored.
    for (bool threaded : {false, true})
    {
        SCOPED_TRACE(threaded ? "threaded" : "serial");
        // Made before the harness, so it is destroyed after it and catches the lines of the whole
        // pass.
        LogCapture log;
        LevelHarness harness("basic");
        harness.mSettings["ThreadedAssetLoader"] = threaded;
        Json::Value list = ReadJson(harness.Folder(), "Assets/Levels/AlphaAssets.json");
        // Gives the archetypes and the animations an entry each, so that their loaders have
        // something to do. The files are put in place before Start.
        list["Archetype"][0]["fullpath"] = "Assets/Archetypes/Pause.json";
        list["Animations"][0]["fullpath"] = "Assets/Animations/Walk.json";
        const std::string checker = harness.Folder().Read("Assets/Sprites/Test/Checker.png");
        for (int i = 0; i < 6; ++i)
        {
            const std::string copy = "Assets/Sprites/Test/Copy" + std::to_string(i) + ".png";
            harness.Folder().Write(copy, checker);
            // append returns the new element itself, so the path is set directly on it. Without a
            // "meta" the copy is loaded as a plain texture.
            list["Textures"].append(Json::Value(Json::objectValue))["fullpath"] = copy;
        }
        // The signature (8 bytes) and the header chunk (25) take 33 bytes, so 40 keeps the
        // declared size readable but cuts the file off in the chunk after it.
        harness.Folder().Write("Assets/Sprites/Test/Broken.png", checker.substr(0, 40));
        // Checker.png is already in the level's list and now stands there twice; the other two
        // cannot be loaded and provide the log lines to compare.
        for (const char* extra : {"Assets/Sprites/Test/Checker.png", "Assets/Sprites/Test/Missing.png",
                                  "Assets/Sprites/Test/Broken.png"})
        {
            Json::Value& entry = list["Textures"].append(Json::Value(Json::objectValue));
            entry["fullpath"] = extra;
            entry["meta"] = "";
        }
        // Both passes make the same changes and write them before Start, so they load the same
        // list.
        harness.Folder().Write("Assets/Levels/AlphaAssets.json", JsonFile::ToText(list));
        Json::Value atlas = ReadJson(harness.Folder(), "Assets/Sprites/Test/meta_Atlas.json");
        // Asks for mipmaps through the description; the check on mMipMap below shows that the
        // request reaches the texture in either mode.
        atlas["MipMap"] = true;
        harness.Folder().Write("Assets/Sprites/Test/meta_Atlas.json", JsonFile::ToText(atlas));
        harness.Folder().Write("Assets/Animations/Walk.json",
                               R"({"mName": "Walk", "mSpriteSheet": "Assets\\Sprites\\Test\\Cells.png", "mFrames": []})");
        ASSERT_TRUE(harness.Start());
        EXPECT_NE(FindArchetype("Pause"), nullptr);
        EXPECT_TRUE(GraphicSys::mAnimations.count("Walk"));
        EXPECT_TRUE(GraphicSys::mTextures.at("Assets\\Sprites\\Test\\Atlas.png")->mTexture->mMipMap);
        harness.RunFrames(2);
        ResourceManager* resources = ResourceManager::Instance();
        if (!threaded)
        {
            // Copied, not referenced: the registry is filled anew in the second pass.
            for (int c = 0; c < AssetCategoryCount; ++c)
                serial[c] = resources->mCurrentAssets[c];
            serialSprites = GraphicSys::mSprites.size();
            serialTextures = describeTextures();
            serialImageLines = imageLines(log);
            serialFonts = describeFonts();
            EXPECT_EQ(serialFonts.size(), 4u);
            EXPECT_TRUE(HasTextureKey("Assets\\Sprites\\Test\\Copy5.png"));
            // Guards the later comparison: two empty lists would agree without proving anything.
            EXPECT_FALSE(serialImageLines.empty());
        }
        else
        {
            // Compares the keys and the descriptions of each category; the name in the message
            // tells which one differs.
            for (int c = 0; c < AssetCategoryCount; ++c)
                EXPECT_EQ(resources->mCurrentAssets[c], serial[c]) << AssetCategoryName(static_cast<AssetCategory>(c));
            EXPECT_EQ(GraphicSys::mSprites.size(), serialSprites);
            EXPECT_EQ(describeTextures(), serialTextures);
            EXPECT_EQ(imageLines(log), serialImageLines);
            EXPECT_EQ(describeFonts(), serialFonts);
            // A texture decoded during the threaded load must still end up with a GL texture,
            // which the size and digest do not show.
            EXPECT_NE(GraphicSys::mTextures.at("Assets\\Sprites\\Test\\Checker.png")->mTexture->mTextureId, 0u);
            EXPECT_EQ(harness.PixelAt(320, 180), 0xff0000u);
            // A level switch has to work after a threaded load too: the pixel turns from the first
            // level's red to the second one's green.
            GoToLevel("Beta");
            harness.RunFrames(2);
            EXPECT_EQ(harness.PixelAt(320, 180), 0x00ff00u);
        }
    }
}
