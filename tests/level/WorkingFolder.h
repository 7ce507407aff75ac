#pragma once
// Runs a test inside a temporary copy of a data folder: the engine reads and writes its
// "Assets" tree relative to the working directory, so tests never touch the repository's.
#include "support/TempFolder.h"

#include <filesystem>
#include <string>

class WorkingFolder
{
public:
    // An empty temporary folder, made the working directory.
    WorkingFolder();
    // Restores the previous working directory; the folder is removed with its contents.
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // Copies a folder's contents (recursively) into the working folder.
    void CopyFrom(const std::filesystem::path& source, const std::string& into = "");
    // Writes a text file (parent folders made) relative to the working folder.
    void Write(const std::string& relativePath, const std::string& text);
    // The whole text of a file relative to the working folder; "" when missing.
    std::string Read(const std::string& relativePath) const;

    const std::filesystem::path& Path() const { return mFolder.Path(); }

private:
    TempFolder mFolder;
    std::filesystem::path mPrevious;
};
