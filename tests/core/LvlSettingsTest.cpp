/*
 * Checks loading and saving of the level's draw limits, which LvlSettings holds twice: a stored
 * pair and a working pair. Loading sets both pairs, while saving writes the stored pair only. The
 * tests share the one instance, so the fixture sets its limits before and after each test and
 * collects the log lines in between. Loaded writes a text to a temporary file and passes it
 * through Loads.
 */
#include "core/Log.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/LvlSettings.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    class LvlSettingsTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Set(200.0f, -100.0f);
            Log::SetSink([this](const std::string& line) { lines.push_back(line); });
        }
        void TearDown() override
        {
            Log::SetSink(nullptr);
            // The instance outlives the test, so the limits go back for whatever runs next.
            Set(200.0f, -100.0f);
        }
        static void Set(float right, float left)
        {
            // Sets the stored and the working value together; a test that needs them to differ
            // changes the working pair afterwards.
            LvlSettings& s = *LvlSettings::Instance();
            s.mXDrawLimRigth = s.mWorkingXDrawLimRight = right;
            s.mXDrawLimLeft = s.mWorkingXDrawLimLeft = left;
        }
        // Writes the text to a file and loads it.
        LvlSettings& Loaded(const std::string& text)
        {
            const std::string file = folder.File("Level_LvlSetts.json");
            // An ASSERT would not compile here, because it returns without a value.
            EXPECT_TRUE(FileSystem::WriteTextAtomically(file, text));
            LvlSettings::Instance()->Loads(file);
            return *LvlSettings::Instance();
        }
        TempFolder folder;
        std::vector<std::string> lines;
    };
}

TEST_F(LvlSettingsTest, LoadSetsBothPairs)
{
    const LvlSettings& s = Loaded(R"({"LvlSettings": {"mXDrawLimRigth": 50, "mXDrawLimLeft": -50}})");
    EXPECT_EQ(s.mXDrawLimRigth, 50.0f);
    EXPECT_EQ(s.mWorkingXDrawLimRight, 50.0f);
    EXPECT_EQ(s.mXDrawLimLeft, -50.0f);
    EXPECT_EQ(s.mWorkingXDrawLimLeft, -50.0f);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LvlSettingsTest, AbsentKeyReadsZero)
{
    const LvlSettings& s = Loaded(R"({"LvlSettings": {"mXDrawLimRigth": 50}})");
    // A missing key gives 0, not the -100 that was set before.
    EXPECT_EQ(s.mXDrawLimLeft, 0.0f);
    EXPECT_EQ(s.mWorkingXDrawLimLeft, 0.0f);
}

TEST_F(LvlSettingsTest, BadFilesKeepThePreviousLimits)
{
    // Limits other than the fixture's, so that keeping them can be told from going back to 200 and
    // -100.
    Set(70.0f, -30.0f);
    LvlSettings::Instance()->Loads(folder.File("missing.json"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ERROR: in file LvlSettings in function Loads: can't open file " + folder.File("missing.json"));

    // Malformed text, a "LvlSettings" that is no object, and a root that is no object: each must
    // leave the limits alone and log one line.
    for (const char* text : {"{ broken", R"({"LvlSettings": 3})", R"([1])"})
    {
        lines.clear();
        const LvlSettings& s = Loaded(text);
        EXPECT_EQ(s.mXDrawLimRigth, 70.0f) << text;
        EXPECT_EQ(s.mWorkingXDrawLimLeft, -30.0f) << text;
        EXPECT_EQ(lines.size(), 1u) << text;
    }
}

TEST_F(LvlSettingsTest, WrongKindKeepsThatLimit)
{
    Set(70.0f, -30.0f);
    // The two keys are judged separately: "far" is no number, so the right limit stays at 70,
    // while the left one still becomes -5.
    const LvlSettings& s = Loaded(R"({"LvlSettings": {"mXDrawLimRigth": "far", "mXDrawLimLeft": -5}})");
    EXPECT_EQ(s.mXDrawLimRigth, 70.0f);
    EXPECT_EQ(s.mXDrawLimLeft, -5.0f);
    EXPECT_EQ(s.mWorkingXDrawLimLeft, -5.0f);
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(LvlSettingsTest, SaveWritesTheStoredPairNotTheWorkingOne)
{
    Set(120.0f, -60.0f);
    LvlSettings& s = *LvlSettings::Instance();
    // Moves the working pair away from 120 and -60, so the file shows which pair was saved.
    s.mWorkingXDrawLimLeft = -200.0f;
    s.mWorkingXDrawLimRight = 400.0f;
    const std::string file = folder.File("Saved_LvlSetts.json");
    s.Save(file);

    Json::Value root;
    ASSERT_TRUE(JsonFile::Load(file, root, "Test", "Save"));
    EXPECT_EQ(root["LvlSettings"]["mXDrawLimRigth"].asFloat(), 120.0f);
    EXPECT_EQ(root["LvlSettings"]["mXDrawLimLeft"].asFloat(), -60.0f);
    // A whole number such as -60 must still be written as a real.
    EXPECT_EQ(root["LvlSettings"]["mXDrawLimLeft"].type(), Json::realValue);
    EXPECT_EQ(root["LvlSettings"].size(), 2u);
}

TEST_F(LvlSettingsTest, FailedSaveLogsAndKeepsTheOldFile)
{
    const std::string file = folder.File("Keep_LvlSetts.json");
    ASSERT_TRUE(FileSystem::WriteTextAtomically(file, "old"));
    // A folder in the place of the temporary file makes the write fail before the old file is
    // replaced.
    FileSystem::CreateDirectories(file + ".tmp");
    LvlSettings::Instance()->Save(file);
    EXPECT_EQ(FileSystem::ReadText(file).value_or(""), "old");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ERROR: in file LvlSettings in function Save: can't open file " + file);
}
