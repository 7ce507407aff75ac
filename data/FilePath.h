#pragma once
// A file's path kept together with its parts. The level and asset tables know their files
// by these parts: a level, an archetype or a sound is named by its file's name part.
// Paths keep backslashes, as the game's data was written; FileSystem::NativePath turns them
// into native paths at every file-system call.
#include <string>

class FilePath
{
public:
    FilePath() = default;
    FilePath(const char* path);
    FilePath(const std::string& path);

    // Takes a new path (null splits the current mFullPath again) and recomputes the parts.
    // An empty path changes nothing.
    void Set(const char* path);

    std::string mFullPath;  // as given, every '/' turned into '\\'
    std::string mDirectory; // up to and including the last '\\'; empty without one
    std::string mExtension; // from the last dot of the last component, dot included
    std::string mName;      // the last component without its extension
};
