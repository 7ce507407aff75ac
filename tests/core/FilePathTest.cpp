/*
 * Checks how FilePath turns slashes into backslashes and splits a path into directory, name and
 * extension, and what Set does with null and with an empty text.
 */
#include "data/FilePath.h"

#include <gtest/gtest.h>

TEST(FilePath, SplitsPathsIntoTheirParts)
{
    struct Case
    {
        const char* path;
        const char* full;
        const char* directory;
        const char* name;
        const char* extension;
    };
    // The directory keeps its closing backslash. The extension starts at the last dot, so
    // "Lvl01.5.json" gives "Lvl01.5" and ".json", but a dot in a folder name, as in
    // "Assets/my.folder/file", does not count.
    const Case cases[] = {
        {"Assets/Levels/Lvl01.json", "Assets\\Levels\\Lvl01.json", "Assets\\Levels\\", "Lvl01", ".json"},
        {"Assets\\Levels\\Lvl01.json", "Assets\\Levels\\Lvl01.json", "Assets\\Levels\\", "Lvl01", ".json"},
        {"Lvl01.5.json", "Lvl01.5.json", "", "Lvl01.5", ".json"},
        {"Assets/Sprites/WhiteRect", "Assets\\Sprites\\WhiteRect", "Assets\\Sprites\\", "WhiteRect", ""},
        {"Assets/Audio/", "Assets\\Audio\\", "Assets\\Audio\\", "", ""},
        {"Assets/my.folder/file", "Assets\\my.folder\\file", "Assets\\my.folder\\", "file", ""},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases)
    {
        const FilePath path(c.path);
        EXPECT_EQ(path.mFullPath, c.full) << c.path;
        EXPECT_EQ(path.mDirectory, c.directory) << c.path;
        EXPECT_EQ(path.mName, c.name) << c.path;
        EXPECT_EQ(path.mExtension, c.extension) << c.path;
    }
}

TEST(FilePath, NullResplitsTheCurrentPathAndEmptyChangesNothing)
{
    FilePath path("Assets/A/b.png");
    // Writing the field directly leaves the parts at their old values. Set(nullptr) then splits
    // "Other/c.txt" and converts its slash as well.
    path.mFullPath = "Other/c.txt";
    path.Set(nullptr);
    EXPECT_EQ(path.mName, "c");
    EXPECT_EQ(path.mDirectory, "Other\\");

    path.Set("");
    EXPECT_EQ(path.mFullPath, "");
    EXPECT_EQ(path.mName, "c"); // the parts keep what they held

    const FilePath copy = FilePath(std::string("x/y.z"));
    EXPECT_EQ(copy.mExtension, ".z");
}
