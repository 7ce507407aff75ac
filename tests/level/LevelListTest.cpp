// The level list: reading it at start, writing it at exit, and the lookups by level name.
#include "core/EngineGlobals.h"
#include "data/JsonFile.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "level/LogCapture.h"
#include "level/WorkingFolder.h"

#include <gtest/gtest.h>

namespace
{
    // The order matters to the tests: Menu is 0, Logos is 1, and Harbour appears at both 2 and 3
    // in different folders. FirstLevel is 3, not the index of Logos, so a saved start level of 1
    // cannot be the loaded value simply written back.
    const char* const FourLevels = R"({
        "Levels": [
            {"Assets": "Assets/Levels/MenuAssets.json", "Objects": "Assets/Levels/Menu.json"},
            {"Assets": "Assets/Levels/LogosAssets.json", "Objects": "Assets/Levels/Logos.json"},
            {"Assets": "Assets/Levels/HarbourAssets.json", "Objects": "Assets/Levels/Harbour.json"},
            {"Assets": "Assets/Other/HarbourAssets.json", "Objects": "Assets/Other/Harbour.json"}
        ],
        "FirstLevel": 3
    })";

    // Gives each test its own working folder and log capture, and resets the process-wide state
    // around it: the resource manager, the settings and the two level indices. The tests write a
    // list into the folder, load it through the resource manager and then check the lookups or the
    // file written back, so the list must be on disk before LoadLvls runs.
    class LevelListTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ResourceManager::DeleteInstance();
            CurrentLevel = NextLevel = 0;
        }
        void TearDown() override
        {
            // Singletons and globals outlive the fixture object; without this, a loaded list or a
            // raised progress value would carry over into the next test in the same process.
            ResourceManager::DeleteInstance();
            Settings::Destroy();
            CurrentLevel = NextLevel = 0;
        }
        Json::Value SavedList() const
        {
            // The parse result is not checked here, so a damaged file shows up only through the
            // caller's expectations on the returned value.
            Json::Value root;
            JsonFile::Parse(mFolder.Read("Assets/Levels/Levels.json"), root);
            return root;
        }
        WorkingFolder mFolder;
        LogCapture mLog;
    };
}

TEST_F(LevelListTest, ReadsTheListAndWritesItBackStartingAtLogos)
{
    mFolder.Write("Assets/Levels/Levels.json", FourLevels);
    ResourceManager* resources = ResourceManager::Instance();
    EXPECT_EQ(resources->LoadLvls(), 3);
    ASSERT_EQ(resources->mLvlObjectsPaths.size(), 4u);
    ASSERT_EQ(resources->mLvlAssetsPaths.size(), 4u);
    // The name is the objects file's name without folder or extension, while the full path has its
    // forward slashes turned into backslashes.
    EXPECT_EQ(resources->mLvlObjectsPaths[2].mName, "Harbour");
    EXPECT_EQ(resources->mLvlAssetsPaths[1].mFullPath, "Assets\\Levels\\LogosAssets.json");

    resources->SaveLevels();
    const Json::Value saved = SavedList();
    // Saving replaces the loaded start level 3 with the index of Logos.
    EXPECT_EQ(saved["FirstLevel"].asInt(), 1);
    ASSERT_EQ(saved["Levels"].size(), 4u);
    EXPECT_EQ(saved["Levels"][0]["Objects"].asString(), "Assets\\Levels\\Menu.json");
    EXPECT_EQ(saved["Levels"][3]["Assets"].asString(), "Assets\\Other\\HarbourAssets.json");
    EXPECT_TRUE(mLog.Lines().empty());
}

TEST_F(LevelListTest, PathsThatAreNotUtf8AreWrittenBackByteForByte)
{
    // The literal is split after \xe4 because a hex escape takes every hex digit that follows, and
    // the f and e of "fen" would be read as part of it.
    const std::string objects = "Assets\\Levels\\H\xe4" "fen\xff.json";
    mFolder.Write("Assets/Levels/Levels.json", "{\"Levels\": [{\"Assets\": \"Assets/Levels/HarbourAssets.json\", "
                                               "\"Objects\": \"Assets/Levels/H\xe4" "fen\xff.json\"}], \"FirstLevel\": 0}");
    ResourceManager* resources = ResourceManager::Instance();
    resources->LoadLvls();
    ASSERT_EQ(resources->mLvlObjectsPaths.size(), 1u);
    EXPECT_EQ(resources->mLvlObjectsPaths[0].mFullPath, objects);
    resources->SaveLevels();
    EXPECT_EQ(SavedList()["Levels"][0]["Objects"].asString(), objects);
    // Searches the raw file as well, since SavedList decodes the JSON and would hide a byte that
    // had been written as an escape.
    EXPECT_NE(mFolder.Read("Assets/Levels/Levels.json").find("H\xe4" "fen\xff.json"), std::string::npos);
}

// Without a level "Logos" the file keeps a start level the next run can use.
TEST_F(LevelListTest, WithoutLogosTheSavedStartLevelStaysUsable)
{
    // With two levels the valid indices are 0 and 1: 1 is kept, while 7 and -2 fall outside the
    // list and become 0.
    const struct
    {
        const char* firstLevel;
        int saved;
    } cases[] = {{"1", 1}, {"7", 0}, {"-2", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.firstLevel);
        ResourceManager::DeleteInstance();
        mFolder.Write("Assets/Levels/Levels.json",
                      std::string(R"({"Levels": [{"Assets": "a/AAssets.json", "Objects": "a/A.json"},
                                                  {"Assets": "a/BAssets.json", "Objects": "a/B.json"}],
                                     "FirstLevel": )") + c.firstLevel + "}");
        ResourceManager::Instance()->LoadLvls();
        ResourceManager::Instance()->SaveLevels();
        EXPECT_EQ(SavedList()["FirstLevel"].asInt(), c.saved);
    }
}

TEST_F(LevelListTest, AMissingOrDamagedListLoadsNothingAndSaysSo)
{
    EXPECT_EQ(ResourceManager::Instance()->LoadLvls(), 0);
    EXPECT_EQ(mLog.Count("ERROR: in file ResourceManager in function LoadLvls: error can't open file Assets/Levels/Levels.json"), 1);

    mFolder.Write("Assets/Levels/Levels.json", "{ \"Levels\": [ ");
    EXPECT_EQ(ResourceManager::Instance()->LoadLvls(), 0);
    EXPECT_TRUE(ResourceManager::Instance()->mLvlObjectsPaths.empty());
    // The capture accumulates over the whole test: one line for the missing file, a second for the
    // damaged one.
    EXPECT_EQ(mLog.Lines().size(), 2u);

    // A level whose paths are not strings is skipped; the others keep their order.
    mFolder.Write("Assets/Levels/Levels.json", R"({"Levels": [{"Assets": 4, "Objects": "x/Bad.json"},
                                                             {"Assets": "x/GoodAssets.json", "Objects": "x/Good.json"}],
                                                  "FirstLevel": "zero"})");
    EXPECT_EQ(ResourceManager::Instance()->LoadLvls(), 0);
    ASSERT_EQ(ResourceManager::Instance()->mLvlObjectsPaths.size(), 1u);
    EXPECT_EQ(ResourceManager::Instance()->mLvlAssetsPaths.size(), 1u);
    // The skipped entry takes no index in either list, so Good, second in the file, becomes level
    // 0 and its two paths stay paired.
    EXPECT_EQ(GetLevelIndex("Good"), 0u);
    EXPECT_EQ(mLog.Lines().size(), 3u);
}

TEST_F(LevelListTest, LookupsByName)
{
    mFolder.Write("Assets/Levels/Levels.json", FourLevels);
    ResourceManager::Instance()->LoadLvls();
    CurrentLevel = NextLevel = 2;

    EXPECT_EQ(GetLevelIndex("Harbour"), 2u);   // the first of two files of that name
    // Names match case-sensitively, and 99999 is the result for a name that is not in the list.
    EXPECT_EQ(GetLevelIndex("harbour"), 99999u);
    EXPECT_EQ(GetLevelIndex("Nowhere"), 99999u);
    EXPECT_TRUE(IsCurrentLevel("Harbour"));
    EXPECT_FALSE(IsCurrentLevel("Logos"));
    EXPECT_FALSE(IsCurrentLevel("Nowhere"));

    // An unknown name leaves the pending level as it was, here still 2.
    GoToLevel("logos");
    EXPECT_EQ(NextLevel, 2u);
    GoToLevel("Menu");
    GoToLevel("Logos");
    EXPECT_EQ(NextLevel, 1u);   // the last request of a frame wins
}

// Leaving a level raises the progress marker, even when the target is the level itself.
TEST_F(LevelListTest, GoingToTheCurrentLevelStillRaisesProgress)
{
    std::string levels = R"({"Levels": [)";
    for (int i = 0; i < 9; ++i)
        levels += std::string(i ? "," : "") + R"({"Assets": "L/A.json", "Objects": "L/Level)" + std::to_string(i) + R"(.json"})";
    mFolder.Write("Assets/Levels/Levels.json", levels + "]}");
    ResourceManager::Instance()->LoadLvls();
    Settings::Instance()->progress = 0;
    // Current and next level are already equal, so NextLevel cannot show that the call did
    // anything; only progress rising from 0 can.
    CurrentLevel = NextLevel = 4;
    GoToLevel("Level4");
    EXPECT_EQ(NextLevel, 4u);
    EXPECT_GT(Settings::Instance()->progress, 0);
}
