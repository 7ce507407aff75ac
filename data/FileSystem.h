#pragma once
// File-system access for the whole engine. Paths in data files and code keep the
// backslashes the game's data was written with ("Assets\\Levels\\Hub.json"); every call
// here turns them into native paths first, so no other code needs to care.
#include <optional>
#include <string>
#include <vector>

namespace FileSystem
{
    // The path with every '\\' turned into '/'.
    std::string NativePath(const std::string& path);

    bool Exists(const std::string& path);

    // The whole file, or nothing when it cannot be read.
    std::optional<std::string> ReadText(const std::string& path);

    // Writes the text to "<path>.tmp" and renames it over the path, so a failed write
    // leaves the old file whole. Creates missing parent folders. Returns false on failure.
    bool WriteTextAtomically(const std::string& path, const std::string& text);

    // Deletes a file; false when it was not there or could not be removed.
    bool Remove(const std::string& path);

    // Creates the folder and its parents; true when it exists afterwards.
    bool CreateDirectories(const std::string& path);

    // The regular files directly inside a folder, sorted by name (native paths).
    std::vector<std::string> ListFiles(const std::string& folder);
}
