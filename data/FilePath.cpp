/*
 * Splits a path at its last separator and last dot after unifying the separators:
 * "Assets/Levels/Hub.json" gives directory "Assets\Levels\", name "Hub" and extension ".json".
 */
#include "data/FilePath.h"

#include <algorithm>

FilePath::FilePath(const char* path)
{
    Set(path);
}

FilePath::FilePath(const std::string& path)
{
    Set(path.c_str());
}

void FilePath::Set(const char* path)
{
    if (path)
        mFullPath = path;
    if (mFullPath.empty())
        return;

    std::replace(mFullPath.begin(), mFullPath.end(), '/', '\\');

    const size_t lastSeparator = mFullPath.rfind('\\');
    const size_t componentStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
    mDirectory = mFullPath.substr(0, componentStart);

    const std::string component = mFullPath.substr(componentStart);
    // Searching only the last component keeps a folder's dot from counting: "v1.2/readme" has no
    // extension.
    const size_t lastDot = component.rfind('.');
    if (lastDot == std::string::npos)
    {
        mExtension.clear();
        mName = component;
    }
    else
    {
        mExtension = component.substr(lastDot);
        mName = component.substr(0, lastDot);
    }
}
