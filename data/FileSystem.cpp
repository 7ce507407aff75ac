/*
 * Wraps the standard file streams and filesystem library behind calls that accept backslash paths
 * and report failure through their return values. Each call converts its path first and holds no
 * state between calls. Filesystem operations take an error code, so a refused operation does not
 * throw.
 */
#include "data/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace FileSystem
{
    std::string NativePath(const std::string& path)
    {
        std::string native = path;
        std::replace(native.begin(), native.end(), '\\', '/');
        return native;
    }

    bool Exists(const std::string& path)
    {
        std::error_code error;
        return fs::exists(NativePath(path), error);
    }

    std::optional<std::string> ReadText(const std::string& path)
    {
        std::ifstream file(NativePath(path), std::ios::binary);
        if (!file)
            return std::nullopt;
        std::ostringstream contents;
        contents << file.rdbuf();
        // An empty file is no failure: inserting its buffer marks only the string stream as
        // failed, and the result is an empty string.
        if (file.bad())
            return std::nullopt;
        return contents.str();
    }

    bool WriteTextAtomically(const std::string& path, const std::string& text)
    {
        const fs::path target = NativePath(path);
        std::error_code error;
        if (target.has_parent_path())
            fs::create_directories(target.parent_path(), error);

        // Kept in the target's own folder, so the rename does not have to cross file systems.
        const fs::path temporary = target.string() + ".tmp";
        {
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            if (!file)
                return false;
            file << text;
            // Pushes buffered text out so that a full disk shows in the check below, before the
            // old file is replaced.
            file.flush();
            if (!file)
            {
                file.close();
                fs::remove(temporary, error);
                return false;
            }
        }
        fs::rename(temporary, target, error);
        if (error)
        {
            fs::remove(temporary, error);
            return false;
        }
        return true;
    }

    bool Remove(const std::string& path)
    {
        std::error_code error;
        return fs::remove(NativePath(path), error);
    }

    bool CreateDirectories(const std::string& path)
    {
        std::error_code error;
        fs::create_directories(NativePath(path), error);
        // Asked separately because create_directories returns false for a folder that already
        // exists.
        return fs::is_directory(NativePath(path), error);
    }

    std::vector<std::string> ListFiles(const std::string& folder)
    {
        std::vector<std::string> files;
        std::error_code error;
        for (fs::directory_iterator it(NativePath(folder), error), end; !error && it != end; it.increment(error))
        {
            if (it->is_regular_file(error))
                files.push_back(it->path().string());
        }
        // Directory iteration has no specified order.
        std::sort(files.begin(), files.end());
        return files;
    }
}
