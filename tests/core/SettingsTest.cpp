/*
 * Exercises how settings are loaded, repaired, saved and stepped through the single shared
 * Settings instance. The fixture destroys that instance around every test and redirects the log
 * into a vector, so a test can check both the resulting values and how many lines were logged.
 * Most cases write JSON text to a temporary folder, load it, and compare the instance with the
 * playable defaults. Cases that save and reload call Destroy in between, so that the values they
 * read can only come from the file.
 */
#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/Settings.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    // Each test starts from a fresh instance and collects the log lines.
    class SettingsTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // An instance left by an earlier test in the same process would carry its values into
            // this one.
            Settings::Destroy();
            Log::SetSink([this](const std::string& line) { lines.push_back(line); });
        }
        void TearDown() override
        {
            // The sink captures this, so it has to go before the fixture is destroyed; a later log
            // call would otherwise write into a dead vector.
            Log::SetSink(nullptr);
            Settings::Destroy();
        }
        // Writes the text to a file, loads it and returns the shared instance. The reference is
        // good only until the next Destroy. Repeated calls overwrite the same file, and values
        // from an earlier load must not survive.
        Settings& Loaded(const std::string& text)
        {
            const std::string file = folder.File("Settings.json");
            EXPECT_TRUE(FileSystem::WriteTextAtomically(file, text));
            Settings::LoadSettings(file);
            return *Settings::Instance();
        }
        // Saves the current instance and parses the file again, so the tests see what really
        // reached the disk. Only the inner "Settings" object is returned.
        Json::Value Saved()
        {
            const std::string file = folder.File("Saved.json");
            Settings::SaveSettings(file);
            Json::Value root;
            EXPECT_TRUE(JsonFile::Load(file, root, "Test", "Saved"));
            return root["Settings"];
        }

        TempFolder folder;
        std::vector<std::string> lines;
    };

    // Checks the values a player needs for a usable start. NoEditor is left out because the
    // built-in defaults and the shipped file differ in it.
    void ExpectPlayable(const Settings& s)
    {
        EXPECT_EQ(s.ResWidth, 1280);
        EXPECT_EQ(s.ResHeight, 720);
        EXPECT_FALSE(s.Fullscreen);
        EXPECT_FLOAT_EQ(s.MasterVol, 1.0f);
        EXPECT_FLOAT_EQ(s.MusicVol, 1.0f);
        EXPECT_TRUE(s.CapFps);
        EXPECT_EQ(s.FPS, 60);
    }
}

TEST_F(SettingsTest, FirstUseIsZero)
{
    // Without a load or SetPlayableDefaults the instance holds zeros, not the playable defaults.
    const Settings& s = *Settings::Instance();
    EXPECT_EQ(s.ResWidth, 0);
    EXPECT_EQ(s.FPS, 0);
    EXPECT_FALSE(s.CapFps);
}

TEST_F(SettingsTest, MissingOrMalformedFileGivesPlayableDefaultsAndOneLine)
{
    Settings::LoadSettings(folder.File("none.json"));
    ExpectPlayable(*Settings::Instance());
    EXPECT_FALSE(Settings::Instance()->NoEditor) << "without a settings file the program opens in the editor";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ERROR: in file Settings in function LoadSettings: can't open file " + folder.File("none.json"));

    // The first text is cut off and fails to parse; the other two are valid JSON whose root is not
    // an object. All three must end in the defaults with a single log line.
    for (const char* text : {"{ \"Settings\": ", "[1, 2]", "\"text\""})
    {
        lines.clear();
        ExpectPlayable(Loaded(text));
        EXPECT_EQ(lines.size(), 1u) << text;
    }
}

TEST_F(SettingsTest, MissingAndWrongKeysFallBackOneByOne)
{
    // ResHeight and Fullscreen have the wrong kind, SfxVol and progress are among the absent keys,
    // and the rest are usable.
    const Settings& s = Loaded(R"({"Settings": {"ResWidth": 1920, "ResHeight": "big", "MasterVol": 0.25,
                                                 "Fullscreen": [true], "FPS": 300}})");
    EXPECT_EQ(s.ResWidth, 1920);
    EXPECT_EQ(s.ResHeight, 720);
    EXPECT_FLOAT_EQ(s.MasterVol, 0.25f);
    EXPECT_FALSE(s.Fullscreen);
    EXPECT_EQ(s.FPS, 44); // the low byte of 300
    EXPECT_FLOAT_EQ(s.SfxVol, 1.0f);
    // Wrong and missing keys are gathered into one line: it names both ResHeight, which is a
    // string here, and progress, which is absent.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ResHeight"), std::string::npos);
    EXPECT_NE(lines[0].find("progress"), std::string::npos);

    // "Settings" of the wrong kind: every value falls back.
    lines.clear();
    ExpectPlayable(Loaded(R"({"Settings": 5})"));
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(SettingsTest, ANumberBeyondAFloatCostsOnlyItsOwnKey)
{
    // Beyond a float, and beyond a double, which the JSON library alone would refuse whole.
    for (const std::string number : {"1e39", "1e400", "-1e400"})
    {
        SCOPED_TRACE(number);
        lines.clear();
        Settings& s = *Settings::Instance();
        s.SetPlayableDefaults();
        s.progress = 4;
        s.MusicVol = 0.25f;
        const std::string file = folder.File("Settings.json");
        Settings::SaveSettings(file);
        std::string text = FileSystem::ReadText(file).value_or("");
        const size_t volume = text.find("\"MasterVol\" : 1.0");
        // Stops here if the writer's spacing or number format changes, since replace would throw
        // on npos.
        ASSERT_NE(volume, std::string::npos) << text;
        text.replace(volume, std::string("\"MasterVol\" : 1.0").size(), "\"MasterVol\" : " + number);
        Settings::Destroy();

        // The neighbours progress and MusicVol keep their saved values, which shows that the file
        // was not rejected as a whole.
        const Settings& back = Loaded(text);
        EXPECT_EQ(back.progress, 4);
        EXPECT_FLOAT_EQ(back.MusicVol, 0.25f);
        EXPECT_FLOAT_EQ(back.MasterVol, 1.0f);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("beyond the range of a float"), std::string::npos) << lines[0];

        // Saving writes the fallback volume in place of the bad number, so the next load has
        // nothing to report.
        lines.clear();
        Settings::SaveSettings(file);
        Settings::Destroy();
        Settings::LoadSettings(file);
        EXPECT_EQ(Settings::Instance()->progress, 4);
        EXPECT_TRUE(lines.empty());
        Settings::Destroy();
    }
}

TEST_F(SettingsTest, ZeroWindowSizeIsReplaced)
{
    // Zero and negative sizes are both replaced, each by the default of its own dimension: 0
    // becomes 1280 and -5 becomes 720.
    const Settings& s = Loaded(R"({"Settings": {"ResWidth": 0, "ResHeight": -5}})");
    EXPECT_EQ(s.ResWidth, 1280);
    EXPECT_EQ(s.ResHeight, 720);
}

TEST_F(SettingsTest, SaveWritesAllStoredKeysWithTheirKinds)
{
    Loaded(R"({"Settings": {"FPS": 300, "LanguageSelected": 2, "MusicVol": 0.5, "VSync": true}})");
    // This flag lives only in memory; setting it shows that even a true value stays out of the
    // file.
    Settings::Instance()->ControllerInUse = true;
    const Json::Value saved = Saved();
    // The exact count catches a stored key that is added or dropped; adding a setting means
    // updating it.
    EXPECT_EQ(saved.size(), 23u);
    EXPECT_FALSE(saved.isMember("ControllerInUse"));
    EXPECT_EQ(saved["FPS"].asInt(), 44);
    EXPECT_TRUE(saved["FPS"].isInt());
    EXPECT_EQ(saved["progress"].asInt(), 0);
    EXPECT_EQ(saved["MusicVol"].type(), Json::realValue);
    EXPECT_TRUE(saved["VSync"].asBool());

    // In memory the integer kinds differ too (the text form cannot show it).
    Json::Value root;
    Settings::Instance()->ToJson(root);
    EXPECT_EQ(root["Settings"]["LanguageSelected"].type(), Json::uintValue);
    EXPECT_EQ(root["Settings"]["ResWidth"].type(), Json::intValue);
}

TEST_F(SettingsTest, SaveRoundTripsEveryValue)
{
    // Each changed value differs from its default, so a key lost on the way would show up as the
    // default after reloading.
    Settings& s = *Settings::Instance();
    s.SetPlayableDefaults();
    s.Fullscreen = true;
    s.AutoSaveTime = 12.5f;
    s.progress = 3;
    s.ResWidth = 800;
    const std::string file = folder.File("Round.json");
    Settings::SaveSettings(file);
    Settings::Destroy();
    Settings::LoadSettings(file);
    const Settings& back = *Settings::Instance();
    EXPECT_TRUE(back.Fullscreen);
    EXPECT_FLOAT_EQ(back.AutoSaveTime, 12.5f);
    EXPECT_EQ(back.progress, 3);
    EXPECT_EQ(back.ResWidth, 800);
    EXPECT_TRUE(lines.empty());
}

TEST_F(SettingsTest, FailedSaveLogsAndKeepsTheOldFile)
{
    const std::string file = folder.File("Keep.json");
    ASSERT_TRUE(FileSystem::WriteTextAtomically(file, "old"));
    FileSystem::CreateDirectories(file + ".tmp"); // blocks the temporary file
    Settings::SaveSettings(file);
    // The text goes to the temporary file first, so a failure there leaves the target untouched.
    // The log names the target, not the temporary file.
    EXPECT_EQ(FileSystem::ReadText(file).value_or(""), "old");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ERROR: in file Settings in function SaveSettings: can't open file " + file);
}

TEST_F(SettingsTest, VolumeStepsClamp)
{
    Settings& s = *Settings::Instance();
    // 0.99 + 0.02 would give 1.01 and 0.01 - 0.02 would give -0.01. Clamping yields the exact
    // bounds, which is why those two checks compare without tolerance.
    s.MasterVol = 0.99f;
    s.AddMasterVol(0.02f);
    EXPECT_EQ(s.MasterVol, 1.0f);
    s.SfxVol = 0.01f;
    s.AddSfxVol(-0.02f);
    EXPECT_EQ(s.SfxVol, 0.0f);
    s.MusicVol = 0.5f;
    s.AddMusicVol(0.25f);
    EXPECT_FLOAT_EQ(s.MusicVol, 0.75f);
}

TEST_F(SettingsTest, ProgressRisesByTheLevelLeftAndNeverFalls)
{
    struct Case
    {
        uint32_t level;
        uint8_t before;
        uint8_t after;
    };
    // Levels 0, 2, 4 and 8 give progress 4, 3, 1 and 2; levels 1 and 9 give none. The larger value
    // wins: leaving level 2 raises 1 to 3 but leaves 4 alone.
    const Case cases[] = {{0, 0, 4}, {2, 4, 4}, {2, 1, 3}, {4, 0, 1}, {8, 1, 2}, {8, 3, 3}, {1, 0, 0}, {9, 2, 2}};
    // CurrentLevel is a global shared with other tests, so it is put back at the end. The loop
    // uses EXPECT, which does not return early on a failure.
    const uint32_t savedLevel = CurrentLevel;
    for (const Case& c : cases)
    {
        CurrentLevel = c.level;
        Settings::Instance()->progress = c.before;
        Settings::Instance()->UpdateProgress();
        EXPECT_EQ(Settings::Instance()->progress, c.after) << "level " << c.level;
    }
    CurrentLevel = savedLevel;
}

TEST_F(SettingsTest, ShippedFileIsCompleteAndPlayable)
{
    Settings::LoadSettings(std::string(DORVEL_SOURCE_DIR) + "/Assets/Settings/Settings.json");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
    ExpectPlayable(*Settings::Instance());
    EXPECT_TRUE(Settings::Instance()->NoEditor) << "the shipped game opens on the logos, not in the editor";
}
