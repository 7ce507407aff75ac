// Saving: what is saved comes back the same, a failed save keeps the old file and says so,
// backups rotate by age, and new levels refuse names that would overwrite or escape.
#include "EditorSession.h"

#include "core/Transform2D.h"
#include "data/FileSystem.h"
#include "data/ResourceManager.h"
#include "editor/EditorConsole.h"
#include "editor/LevelSaving.h"
#include "level/LogCapture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Saves through the editor or through LevelSaving and judges the outcome by the live level's JSON,
// the text of files and folder listings. Most tests need a started session and use paths relative
// to the working folder; the backup rotation runs without one, in a temporary folder. Order
// matters throughout: settings go in before Start(), and reference text or JSON is read before the
// step that could alter it.
TEST(Saving, ASavedLevelLoadsAsTheSameWorld)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    DorvelEditor& editor = session.Editor();
    GameObject* fresh = editor.CreateNewObject(Manager::FindObject("Backdrop"), "Fresh");
    fresh->mTag.AddTag("Store");
    // Both numbers are exact in binary, so rounding cannot make the reloaded value differ.
    fresh->GetComponent<Transform2D>()->mLocalTransform.mPosition = glm::vec3(1.25f, -0.5f, 0.0f);
    Manager::FindObject("Title")->mLocked = true;
    ASSERT_TRUE(editor.SaveEverything());
    // The running timer is the sign of a successful save; the failed save below must leave it at
    // zero.
    EXPECT_GT(editor.mSaveIconTimer, 0.0f);
    const Json::Value saved = EditorSession::LevelJson();

    // The chord loads the level again, which may leave `fresh` pointing at a destroyed object, so
    // the last check finds it by name.
    session.Chord(SDLK_F7);
    EXPECT_EQ(EditorSession::LevelJson(), saved);
    EXPECT_TRUE(Manager::FindObject("Fresh")->mTag.HasTag("Store"));
}

TEST(Saving, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    const std::string before = *FileSystem::ReadText("Assets/Levels/Alpha.json");
    // The temporary file cannot be made where a folder of its name stands.
    fs::create_directories("Assets/Levels/Alpha.json.tmp/blocked");
    // Makes the live level differ from the file, so that an overwrite would show in the text
    // comparison.
    Manager::FindObject("Backdrop")->mName = "Unsaved";
    LogCapture log;
    EXPECT_FALSE(session.Editor().SaveEverything());
    EXPECT_EQ(*FileSystem::ReadText("Assets/Levels/Alpha.json"), before);
    EXPECT_EQ(session.Editor().mSaveIconTimer, 0.0f);
    EXPECT_GE(log.Count("ERROR"), 1);
    // The console shows the engine's log line and the editor's own summary.
    const std::vector<std::string>& lines = session.Editor().mConsole->Lines();
    // rfind() with position 0 can match only at the start of the line, which makes it a prefix
    // test.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("ERROR: in file Factory", 0) == 0; }),
              lines.end());
    // The editor's summary is the last line, so it has to be written after the engine's message.
    EXPECT_NE(lines.back().find("[error]"), std::string::npos);
    EXPECT_NE(lines.back().find("Alpha.json"), std::string::npos);
}

TEST(Saving, AutosaveWritesBackupsIntoAFolderItMakes)
{
    EditorSession session;
    session.Harness().mSettings["AutoSave"] = true;
    // Short enough for an autosave to fall due within the six frames below.
    session.Harness().mSettings["AutoSaveTime"] = 0.05;
    // With no folder at the start, the one found later must have been made during the session.
    ASSERT_FALSE(fs::exists("Backup"));
    ASSERT_TRUE(session.Start());
    session.Frames(6);
    ASSERT_TRUE(fs::is_directory("Backup"));
    EXPECT_FALSE(FileSystem::ListFiles("Backup").empty());
}

TEST(Saving, BackupNamesAndRotationByAge)
{
    std::tm time{};
    time.tm_hour = 13;
    time.tm_min = 18;
    time.tm_sec = 6;
    // tm_mon counts from zero, so 11 is December.
    time.tm_mon = 11;
    time.tm_mday = 5;
    // A one-digit day is padded with a space, which keeps the names equally long: "Dec  5" and
    // "Dec 20".
    EXPECT_EQ(LevelSaving::BackupFileName(time), " 13-18-06 Dec  5.json");
    time.tm_mday = 20;
    EXPECT_EQ(LevelSaving::BackupFileName(time), " 13-18-06 Dec 20.json");

    // Names sort the other way round from their age: the morning's file is the newest.
    TempFolder folder;
    const auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < 33; ++i)
    {
        // i = 0 gives " 10.json" with the current time, i = 32 gives " 42.json", 32 minutes old.
        const fs::path file = folder.Path() / (" " + std::to_string(10 + i) + ".json");
        std::ofstream(file) << "{}";
        // The age is set explicitly; by order of writing, the last file would be the newest.
        fs::last_write_time(file, now - std::chrono::minutes(i));
    }
    LevelSaving::RotateBackups(folder.Path().string(), LevelSaving::MaxBackups);
    // Of 33 files the three oldest go, i = 30, 31 and 32, which are 40, 41 and 42. Sorting by name
    // would have dropped 10, 11 and 12 instead.
    EXPECT_EQ(FileSystem::ListFiles(folder.Path().string()).size(), 30u);
    for (int oldest : {40, 41, 42})
        EXPECT_FALSE(fs::exists(folder.Path() / (" " + std::to_string(oldest) + ".json")));
    EXPECT_TRUE(fs::exists(folder.Path() / " 10.json"));
}

TEST(Saving, NewLevelsRefuseTakenAndUnsafeNames)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    ResourceManager* resources = ResourceManager::Instance();
    const size_t levels = resources->mLvlObjectsPaths.size();
    // Covers an empty name, existing levels, both path separators, and two dots alone or at the
    // end of a name.
    for (const char* name : {"", "Beta", "a/b", "a\\b", "..", "up..", "Alpha"})
    {
        SCOPED_TRACE(name);
        // An empty string means the name is acceptable, so the check and the creation have to
        // agree on each name.
        EXPECT_NE(LevelSaving::NewLevelNameProblem(name), "");
        EXPECT_FALSE(LevelSaving::CreateNewLevel(name));
    }
    EXPECT_EQ(resources->mLvlObjectsPaths.size(), levels);
    const std::string betaBefore = *FileSystem::ReadText("Assets/Levels/Beta.json");

    ASSERT_TRUE(LevelSaving::CreateNewLevel("Delta"));
    EXPECT_EQ(resources->mLvlObjectsPaths.size(), levels + 1);
    // The new level is appended, so its index equals the old count, and creating it also requests
    // the switch to it.
    EXPECT_EQ(NextLevel, levels);
    for (const char* file : {"Assets/Levels/Delta.json", "Assets/Levels/DeltaAssets.json",
                             "Assets/Collision Tables/Delta_CollTable.json", "Assets/RenderLayers/Delta_RL.json",
                             "Assets/Settings/LvlSettings/Delta_LvlSetts.json", "Assets/OtherAssets/DeltaOtherAssets.json"})
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_NE(FileSystem::ReadText("Assets/Levels/Levels.json")->find("Delta.json"), std::string::npos);
    // The same name is refused now that the first call has taken it.
    EXPECT_FALSE(LevelSaving::CreateNewLevel("Delta"));
    EXPECT_EQ(*FileSystem::ReadText("Assets/Levels/Beta.json"), betaBefore);
    // NextLevel is program-wide, so the request for Delta is withdrawn before the test ends.
    NextLevel = CurrentLevel;
}
