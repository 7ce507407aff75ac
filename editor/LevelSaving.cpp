/*
 * Writes timed backups of the live level and builds the set of files that makes up a new level. A
 * backup makes the folder, trims old files and then has Factory write the objects under a name
 * taken from the clock. A new level passes the name check, gets its files, joins ResourceManager's
 * two path lists and becomes NextLevel. The files refer to each other by path: the asset list
 * names the other-assets file, which names the collision table, level settings and render layers.
 */
#include "editor/LevelSaving.h"

#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "data/Factory.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/ResourceManager.h"
#include "physics/CollisionSystem.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace LevelSaving
{
    namespace
    {
        const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

        // The shared last step of the WriteDefault functions below: it turns the JSON into text
        // and writes it in one go, and a failure is logged here, so callers need only pass the
        // result on.
        bool WriteDefault(const std::string& path, const Json::Value& root)
        {
            if (FileSystem::WriteTextAtomically(path, JsonFile::ToText(root)))
                return true;
            Log::Line("ERROR: in file ResourceManager in function main: SaveLevels error can't open file " + path);
            return false;
        }
    }

    std::string BackupFileName(const std::tm& localTime)
    {
        // The month indexes a table of twelve, so a value outside 0 to 11 is pulled to the nearest
        // end instead of reading past it.
        const int month = std::clamp(localTime.tm_mon, 0, 11);
        char name[64];
        // The name holds no year and starts with the time of day, so sorting by name would not
        // give the order of age; RotateBackups goes by modification time for that reason.
        std::snprintf(name, sizeof(name), " %02d-%02d-%02d %s %2d.json", localTime.tm_hour, localTime.tm_min,
                      localTime.tm_sec, Months[month], localTime.tm_mday);
        return name;
    }

    void RotateBackups(const std::string& folder, size_t keep)
    {
        std::vector<std::string> files = FileSystem::ListFiles(folder);
        if (files.size() <= keep)
            return;
        std::vector<std::pair<std::filesystem::file_time_type, std::string>> dated;
        for (const std::string& file : files)
        {
            std::error_code error;
            const auto time = std::filesystem::last_write_time(file, error);
            // A file whose time cannot be read counts as the oldest, so it is among the first to
            // go. The error_code overload reports the failure without throwing.
            dated.emplace_back(error ? std::filesystem::file_time_type::min() : time, file);
        }
        // Pairs compare by time first and by path second, so files with equal times still have a
        // fixed order.
        std::sort(dated.begin(), dated.end());
        // Removes the first size - keep entries: with 32 files and keep 30, i takes 0 and 1. The
        // sum on the left avoids an unsigned subtraction that could wrap.
        for (size_t i = 0; i + keep < dated.size(); ++i)
            FileSystem::Remove(dated[i].second);
    }

    bool WriteBackup()
    {
        if (!FileSystem::CreateDirectories(BackupFolder))
        {
            Log::Line(std::string("Failed to find path: ") + BackupFolder);
            return false;
        }
        // Trimming comes before the write and does not count the file about to be made: 30 old
        // files all stay, and with 31 the oldest goes.
        RotateBackups(BackupFolder, MaxBackups);
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        const std::string path = BackupFolder + BackupFileName(local);
        return Factory::SaveObjects(path.c_str());
    }

    std::string NewLevelNameProblem(const std::string& name)
    {
        if (name.empty())
            return "a level needs a name";
        // The name is pasted into the middle of several paths, so a separator or ".." in it could
        // lead outside the intended folders.
        if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
            name.find("..") != std::string::npos)
            return "a level name holds no '/', '\\' or \"..\"";
        for (const FilePath& level : ResourceManager::Instance()->mLvlObjectsPaths)
            if (level.mName == name)
                return "there is a level " + name + " already";
        // The list and the disk are asked separately, because an object file can exist without
        // being listed.
        if (FileSystem::Exists("Assets/Levels/" + name + ".json"))
            return "the file Assets/Levels/" + name + ".json exists already";
        return "";
    }

    bool CreateNewLevel(const std::string& name)
    {
        const std::string problem = NewLevelNameProblem(name);
        if (!problem.empty())
        {
            Log::Error("DorvelEditor", "CreateNewLevel", "new level refused: " + problem);
            return false;
        }
        const std::string objects = "Assets/Levels/" + name + ".json";
        const std::string assets = "Assets/Levels/" + name + "Assets.json";
        const std::string collisionTable = "Assets/Collision Tables/" + name + "_CollTable.json";
        const std::string renderLayers = "Assets/RenderLayers/" + name + "_RL.json";
        const std::string levelSettings = "Assets/Settings/LvlSettings/" + name + "_LvlSetts.json";
        const std::string otherAssets = "Assets/OtherAssets/" + name + "OtherAssets.json";

        // The files come first: a level list that names a level only once its files exist
        // never sends the next start into a level without them.
        Factory::SaveNewLevel(objects.c_str());
        CollisionSystem::SaveNewCollTable(collisionTable);
        WriteDefaultRenderLayers(renderLayers);
        WriteDefaultLvlSettings(levelSettings);
        // From here on the files only store paths made above. For the name "Cave", CaveAssets.json
        // points to CaveOtherAssets.json, which points to the three files just written.
        WriteDefaultOtherAssets(collisionTable, levelSettings, renderLayers, otherAssets);
        WriteDefaultAssetList(otherAssets, assets);

        ResourceManager* resources = ResourceManager::Instance();
        resources->mLvlObjectsPaths.emplace_back(objects);
        resources->mLvlAssetsPaths.emplace_back(assets);
        // The index of the entry just appended: with three levels listed before, it is 3.
        // SaveLevels has to come after both appends for the written list to include the new level.
        NextLevel = static_cast<uint32_t>(resources->mLvlObjectsPaths.size() - 1);
        resources->SaveLevels();
        return true;
    }

    bool WriteDefaultRenderLayers(const std::string& path)
    {
        Json::Value layer(Json::objectValue);
        layer["mName"] = "Default";
        layer["mShaderType"] = "Blur";
        layer["mLayer"] = 0.0;
        layer["mBlurRadius"] = 0.0;
        layer["mColor"]["r"] = 1;
        layer["mColor"]["g"] = 1;
        layer["mColor"]["b"] = 1;
        layer["mColor"]["a"] = 1;
        layer["mVisible"] = true;
        layer["mLocked"] = false;
        layer["mRenderToTextureActive"] = false;
        Json::Value root(Json::objectValue);
        // Appending to a missing key makes it an array, so the file holds a list with one layer.
        // Its name "Default" is the one RenderLayersWindow::DeleteLayer refuses to delete.
        root["RenderLayer"].append(layer);
        return WriteDefault(path, root);
    }

    bool WriteDefaultLvlSettings(const std::string& path)
    {
        Json::Value root(Json::objectValue);
        root["LvlSettings"]["mXDrawLimLeft"] = -50.0;
        root["LvlSettings"]["mXDrawLimRigth"] = 50.0;
        return WriteDefault(path, root);
    }

    bool WriteDefaultOtherAssets(const std::string& collisionTablePath, const std::string& levelSettingsPath,
                                 const std::string& renderLayersPath, const std::string& path)
    {
        Json::Value root(Json::objectValue);
        root["Collision Table"]["fullpath"] = collisionTablePath;
        root["Level Settings"]["fullpath"] = levelSettingsPath;
        root["Render Layers"]["fullpath"] = renderLayersPath;
        return WriteDefault(path, root);
    }

    bool WriteDefaultAssetList(const std::string& otherAssetsPath, const std::string& path)
    {
        Json::Value entry(Json::objectValue);
        entry["fullpath"] = otherAssetsPath;
        Json::Value root(Json::objectValue);
        root["OtherAssets"].append(entry);
        return WriteDefault(path, root);
    }
}
