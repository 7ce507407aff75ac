/*
 * Checks the path, file and JSON file helpers against real files in a TempFolder, and the range of
 * the random numbers. Writes go through a neighbour file with ".tmp" added to its name, which the
 * tests look for or block on purpose. A failed JSON load shows in the result and in one log line,
 * which a sink collects.
 */
#include "core/Log.h"
#include "core/Random.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

TEST(FileSystem, NativePathTurnsBackslashesIntoSlashes)
{
    EXPECT_EQ(FileSystem::NativePath("Assets\\Levels\\Hub.json"), "Assets/Levels/Hub.json");
    EXPECT_EQ(FileSystem::NativePath("Assets/Mixed\\Path"), "Assets/Mixed/Path");
}

TEST(FileSystem, AtomicWriteReplacesTheFileAndLeavesNoTemporary)
{
    TempFolder folder;
    const std::string file = folder.File("sub\\Settings.json");
    ASSERT_TRUE(FileSystem::WriteTextAtomically(file, "first"));
    ASSERT_TRUE(FileSystem::WriteTextAtomically(file, "second"));
    EXPECT_EQ(FileSystem::ReadText(file).value_or(""), "second");
    EXPECT_FALSE(FileSystem::Exists(file + ".tmp"));
}

TEST(FileSystem, FailedWriteKeepsTheOldFile)
{
    TempFolder folder;
    const std::string file = folder.File("keep.json");
    ASSERT_TRUE(FileSystem::WriteTextAtomically(file, "old"));
    // A folder in the temporary file's place makes the write fail.
    std::filesystem::create_directories(file + ".tmp");
    EXPECT_FALSE(FileSystem::WriteTextAtomically(file, "new"));
    EXPECT_EQ(FileSystem::ReadText(file).value_or(""), "old");
}

TEST(JsonFile, BadFilesGiveOneLogLineAndFalse)
{
    TempFolder folder;
    const std::string broken = folder.File("broken.json");
    // The array and the object are left open, so this file can be opened but not parsed. The
    // missing file covers the other message.
    ASSERT_TRUE(FileSystem::WriteTextAtomically(broken, "{ \"a\": [1, 2 "));

    std::vector<std::string> lines;
    Log::SetSink([&](const std::string& line) { lines.push_back(line); });
    Json::Value value;
    EXPECT_FALSE(JsonFile::Load(broken, value, "Test", "Load"));
    EXPECT_FALSE(JsonFile::Load(folder.File("missing.json"), value, "Test", "Load"));
    // The sink refers to the local vector, so it is removed before the ASSERT below can leave the
    // function early.
    Log::SetSink(nullptr);

    ASSERT_EQ(lines.size(), 2u);
    // Calling rfind with position 0 tests for a prefix; the path that follows differs with the
    // temporary folder.
    EXPECT_EQ(lines[0].rfind("ERROR: in file Test in function Load: malformed JSON in ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("ERROR: in file Test in function Load: could not open ", 0), 0u);
}

TEST(JsonFile, RoundTripEndsWithOneMoreLineEnd)
{
    TempFolder folder;
    Json::Value value;
    value["Settings"]["ResWidth"] = 1280;
    ASSERT_TRUE(JsonFile::Save(folder.File("s.json"), value, "Test", "Save"));
    const std::string text = FileSystem::ReadText(folder.File("s.json")).value_or("");
    // Guards the substr below, where size() - 3 would wrap around for a shorter text.
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(text.size() - 3), "}\n\n");
    Json::Value back;
    ASSERT_TRUE(JsonFile::Load(folder.File("s.json"), back, "Test", "Load"));
    EXPECT_EQ(back, value);
}

TEST(Random, StaysInTheFifteenBitRange)
{
    Random::Seed(7);
    for (int i = 0; i < 10000; ++i)
    {
        const int n = Random::Next();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, Random::Max);
        const float u = Random::Unit();
        ASSERT_GE(u, 0.0f);
        // The upper end is included, so code that scales Unit to an index has to allow for exactly
        // 1.0.
        ASSERT_LE(u, 1.0f);
    }
}
