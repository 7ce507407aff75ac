// The singleton, the level list and the lookups by level name.
#include "data/ResourceManager.h"

#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/Settings.h"

#include <limits>

namespace
{
    ResourceManager* gInstance = nullptr;

    const char* const LevelListPath = "Assets/Levels/Levels.json";
    constexpr unsigned NoLevel = 99999;

    // "FirstLevel" as an int: 0 when missing or no integer. A number beyond the int range
    // (which the JSON library would refuse to convert) is out of range either way, so it
    // comes back as the nearest int and start-up reports it as such.
    int ReadFirstLevel(const Json::Value& first)
    {
        if (first.isInt())
            return first.asInt();
        if (first.isUInt64())
            return std::numeric_limits<int>::max();
        if (first.isInt64())
            return std::numeric_limits<int>::min();
        return 0;
    }

    // The index of the first level whose object file is named so, or NoLevel.
    unsigned FindLevel(const std::string& name)
    {
        const auto& objects = ResourceManager::Instance()->mLvlObjectsPaths;
        for (unsigned i = 0; i < objects.size(); ++i)
            if (objects[i].mName == name)
                return i;
        return NoLevel;
    }
}

ResourceManager* ResourceManager::Instance()
{
    if (!gInstance)
        gInstance = new ResourceManager();
    return gInstance;
}

void ResourceManager::DeleteInstance()
{
    delete gInstance;
    gInstance = nullptr;
}

bool ResourceManager::ReadJson(const std::string& path, Json::Value& out, const std::string& function,
                               const std::string& openFailureText)
{
    const auto text = FileSystem::ReadText(path);
    if (!text)
    {
        Log::Error("ResourceManager", function, openFailureText + path);
        return false;
    }
    std::string errors;
    if (!JsonFile::Parse(*text, out, &errors))
    {
        for (char& c : errors)
            if (c == '\n')
                c = ' ';
        Log::Error("ResourceManager", function, "malformed JSON in " + path + ": " + errors);
        return false;
    }
    return true;
}

std::string ResourceManager::AssetKey(const std::string& path)
{
    return FilePath(path).mFullPath;
}

void ResourceManager::Record(AssetCategory category, const std::string& key, const std::string& meta)
{
    const int c = static_cast<int>(category);
    mCurrentAssets[c].emplace(key, meta);
    mAllAssets[c].emplace(key, meta);
}

int ResourceManager::LoadLvls()
{
    Json::Value root;
    if (!ReadJson(LevelListPath, root, "LoadLvls", "error can't open file "))
        return 0;
    if (!root.isObject())
    {
        Log::Error("ResourceManager", "LoadLvls", std::string("the level list is not a JSON object: ") + LevelListPath);
        return 0;
    }
    const Json::Value& levels = root["Levels"];
    if (levels.isArray())
    {
        for (Json::ArrayIndex i = 0; i < levels.size(); ++i)
        {
            const Json::Value& level = levels[i];
            // A level needs both paths, or the two tables would fall out of step.
            if (!level.isObject() || !level["Assets"].isString() || !level["Objects"].isString())
            {
                Log::Error("ResourceManager", "LoadLvls",
                           "level " + std::to_string(i) + " needs the strings \"Assets\" and \"Objects\"; skipped");
                continue;
            }
            mLvlAssetsPaths.emplace_back(level["Assets"].asString());
            mLvlObjectsPaths.emplace_back(level["Objects"].asString());
        }
    }
    mFirstLevelRead = ReadFirstLevel(root["FirstLevel"]);
    return mFirstLevelRead;
}

bool ResourceManager::SaveLevels()
{
    Json::Value root(Json::objectValue);
    Json::Value levels(Json::arrayValue);
    for (size_t i = 0; i < mLvlObjectsPaths.size(); ++i)
    {
        Json::Value level(Json::objectValue);
        level["Assets"] = i < mLvlAssetsPaths.size() ? mLvlAssetsPaths[i].mFullPath : std::string();
        level["Objects"] = mLvlObjectsPaths[i].mFullPath;
        levels.append(level);
    }
    root["Levels"] = levels;

    // The program starts again at the logo screen. Without a level "Logos" keep the start
    // level read at start-up, so the next start does not refuse to run.
    unsigned first = GetLevelIndex("Logos");
    if (first == NoLevel)
        first = mFirstLevelRead >= 0 && static_cast<size_t>(mFirstLevelRead) < mLvlObjectsPaths.size() ? mFirstLevelRead : 0;
    root["FirstLevel"] = first;

    if (FileSystem::WriteTextAtomically(LevelListPath, JsonFile::ToText(root)))
        return true;
    Log::Error("ResourceManager", "main", std::string("SaveLevels error can't open file ") + LevelListPath);
    return false;
}

std::string GetAssetFolder(int category)
{
    switch (category)
    {
    case 0: return "Assets/Audio";
    case 1: return "Assets/LvlSettingsAndCollTable";
    case 2: return "Assets/Archetypes";
    case 3: return "Assets/Animations";
    case 4: return "Assets/Sprites";
    case 5: return "Assets/SpineAtlas";
    default: return "";
    }
}

void GoToLevel(const std::string& name)
{
    const unsigned index = FindLevel(name);
    if (index == NoLevel)
        return;
    Settings::Instance()->UpdateProgress();
    NextLevel = index;
}

bool IsCurrentLevel(const std::string& name)
{
    const unsigned index = FindLevel(name);
    return index != NoLevel && index == CurrentLevel;
}

unsigned GetLevelIndex(const std::string& name)
{
    return FindLevel(name);
}
