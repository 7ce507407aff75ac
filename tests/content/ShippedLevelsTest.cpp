// Every level of the shipped level list starts, runs a few frames and shows something,
// without a single log line. Screenshots of each go to $DORVEL_SCREENSHOTS when it is set
// (scripts/screenshots.sh).
#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "data/FileSystem.h"
#include "data/FilePath.h"
#include "data/JsonFile.h"
#include "level/LevelHarness.h"
#include "level/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace
{
    const std::string RepositoryLevelList = std::string(DORVEL_SOURCE_DIR) + "/Assets/Levels/Levels.json";

    std::vector<std::string> LevelNames()
    {
        std::vector<std::string> names;
        Json::Value list;
        if (JsonFile::Parse(FileSystem::ReadText(RepositoryLevelList).value_or(""), list))
            for (const Json::Value& level : list["Levels"])
                names.push_back(FilePath(level["Objects"].asString()).mName);
        return names;
    }

    std::string TestNameOf(const ::testing::TestParamInfo<std::tuple<int, bool>>& info)
    {
        std::string name = LevelNames()[std::get<0>(info.param)] + (std::get<1>(info.param) ? "_InTheEditor" : "");
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }

    // The fraction of sampled pixels that differ from the top-left one: a level that draws
    // only its clear colour gives 0.
    double Variety(const LevelHarness& harness)
    {
        const uint32_t first = harness.PixelAt(0, 0);
        int different = 0, samples = 0;
        for (int y = 10; y < 360; y += 40)
            for (int x = 10; x < 640; x += 60, ++samples)
                different += harness.PixelAt(x, y) != first;
        return static_cast<double>(different) / samples;
    }

    class ShippedLevels : public ::testing::TestWithParam<std::tuple<int, bool>>
    {
    };
}

TEST_P(ShippedLevels, StartsRunsAndShowsWithoutALogLine)
{
    const int index = std::get<0>(GetParam());
    const bool editMode = std::get<1>(GetParam());
    LogCapture log;
    LevelHarness harness(LevelHarness::RepositoryData);
    // The shipped game plays, a designer opens the levels in the editor: both must load cleanly.
    harness.mSettings["NoEditor"] = !editMode;
    harness.TakeShippedSettings();
    ASSERT_TRUE(harness.SetFirstLevel(index));

    ASSERT_TRUE(harness.Start());
    harness.RunFrames(30);
    EXPECT_TRUE(::Running);
    EXPECT_EQ(CurrentLevel, static_cast<unsigned>(index));
    EXPECT_NE(Manager::FindObject("Camera"), nullptr);
    EXPECT_GT(Variety(harness), 0.05);
    if (const char* folder = std::getenv("DORVEL_SCREENSHOTS"); folder != nullptr && !editMode)
        harness.SaveScreenshot(std::string(folder) + "/" + std::to_string(index) + "-" + LevelNames()[index] + ".png");
    harness.Stop();
    for (const std::string& line : log.Lines())
        ADD_FAILURE() << "log line: " << line;
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevels,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(LevelNames().size())), ::testing::Bool()),
                         TestNameOf);
