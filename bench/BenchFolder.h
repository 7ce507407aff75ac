#pragma once
// The benchmarks that run shipped levels play them in a copy of the repository's Assets,
// with the editor off, a 1280x720 window and no frame cap, so nothing of the repository is
// rewritten and the figures do not wait on the display.
#include "data/FilePath.h"
#include "data/JsonFile.h"

#include <cstdio>
#include <filesystem>
#include <string>

// Copies the Assets into the folder, makes it the working folder and starts on the level
// (by name). False, with a line on stderr, when the level is not in the list.
inline bool PrepareBenchFolder(const std::filesystem::path& source, const std::filesystem::path& folder,
                               const std::string& level, const char* bench)
{
    std::filesystem::create_directories(folder);
    std::filesystem::copy(source / "Assets", folder / "Assets", std::filesystem::copy_options::recursive);
    std::filesystem::current_path(folder);
    Json::Value list;
    if (!JsonFile::Load("Assets/Levels/Levels.json", list, bench, "PrepareBenchFolder"))
        return false;
    int index = -1;
    for (Json::ArrayIndex i = 0; i < list["Levels"].size(); ++i)
        if (FilePath(list["Levels"][i]["Objects"].asString()).mName == level)
            index = static_cast<int>(i);
    if (index < 0)
    {
        std::fprintf(stderr, "no level \"%s\" in the level list\n", level.c_str());
        return false;
    }
    list["FirstLevel"] = index;
    JsonFile::Save("Assets/Levels/Levels.json", list, bench, "PrepareBenchFolder");
    Json::Value settings;
    JsonFile::Load("Assets/Settings/Settings.json", settings, bench, "PrepareBenchFolder");
    settings["Settings"]["NoEditor"] = true;
    settings["Settings"]["ResWidth"] = 1280;
    settings["Settings"]["ResHeight"] = 720;
    settings["Settings"]["Fullscreen"] = false;
    settings["Settings"]["VSync"] = false;
    settings["Settings"]["CapFps"] = false;
    settings["Settings"]["Debug"] = false;
    settings["Settings"]["ThreadedAssetLoader"] = false;
    JsonFile::Save("Assets/Settings/Settings.json", settings, bench, "PrepareBenchFolder");
    return true;
}
