// Every level of the shipped level list starts, runs a few frames and shows something,
// without a single log line. When $DORVEL_SCREENSHOTS names a folder (scripts/screenshots.sh)
// each level also runs on at the shipped 1280x720 and is shot at a few moments after its
// opening fade, as a player would first see it.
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
#include <iterator>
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

    // The frames after which a screenshot is taken: past the two-second fade-in, then a
    // few seconds in and a while later, once the scenery and the crew have moved.
    constexpr int ShotFrames[] = {150, 480, 1200};

    const char* ScreenshotFolder()
    {
        return std::getenv("DORVEL_SCREENSHOTS");
    }

    // Runs on and shoots the level at each of the moments above.
    void ShootLevel(LevelHarness& harness, const std::string& folder, int index, int framesRun)
    {
        for (size_t shot = 0; shot < std::size(ShotFrames) && ::Running; ++shot)
        {
            harness.RunFrames(ShotFrames[shot] - framesRun);
            framesRun = ShotFrames[shot];
            harness.SaveScreenshot(folder + "/" + std::to_string(index) + "-" + LevelNames()[index] + "-" +
                                   std::to_string(shot) + ".png");
        }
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
    const bool shooting = ScreenshotFolder() != nullptr && !editMode;
    if (shooting)
    {
        harness.mSettings["ResWidth"] = 1280;
        harness.mSettings["ResHeight"] = 720;
    }
    harness.TakeShippedSettings();
    ASSERT_TRUE(harness.SetFirstLevel(index));

    ASSERT_TRUE(harness.Start());
    harness.RunFrames(30);
    EXPECT_TRUE(::Running);
    EXPECT_EQ(CurrentLevel, static_cast<unsigned>(index));
    EXPECT_NE(Manager::FindObject("Camera"), nullptr);
    EXPECT_GT(Variety(harness), 0.05);
    // The longer run for the shots may well change level or print a debug level's lines:
    // only the checked start and the shutdown must be silent.
    const size_t shootingFrom = log.Lines().size();
    if (shooting)
        ShootLevel(harness, ScreenshotFolder(), index, 30);
    const size_t shootingTo = log.Lines().size();
    harness.Stop();
    const std::vector<std::string> lines = log.Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (i < shootingFrom || i >= shootingTo)
            ADD_FAILURE() << "log line: " << lines[i];
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedLevels,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(LevelNames().size())), ::testing::Bool()),
                         TestNameOf);
