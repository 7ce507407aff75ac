#pragma once
// A generated level for the benchmarks that run the whole program: "Bench", the only level
// of the list, with one render layer "Tiles", a camera and a grid of sprite objects, and the
// settings to start it with. Written into the working folder, which holds a copy of the
// engine's own data.
#include "data/FilePath.h"
#include "data/JsonFile.h"
#include "data/Settings.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

struct BenchLevel
{
    int objectCount = 1000;
    // The sprites' images, used in turn; each is listed in the level's asset list.
    std::vector<std::string> textures;
    float rowStep = 0.08f;
    float scaleY = 0.07f;
    // Tags given in turn ("" for none).
    std::vector<std::string> tags{""};
    bool editor = false;
    int width = 640;
    int height = 360;
};

inline void WriteBenchLevel(const BenchLevel& level)
{
    const auto save = [](const char* path, const Json::Value& value) { JsonFile::Save(path, value, "bench", "WriteLevel"); };
    Json::Value assets;
    assets["OtherAssets"][0]["fullpath"] = "Assets/OtherAssets/BenchOtherAssets.json";
    assets["OtherAssets"][0]["meta"] = "";
    for (const std::string& texture : level.textures)
    {
        Json::Value entry;
        entry["fullpath"] = texture;
        entry["meta"] = "";
        assets["Textures"].append(entry);
    }
    save("Assets/Levels/BenchAssets.json", assets);

    Json::Value other;
    other["Collision Table"]["fullpath"] = "Assets/Collision Tables/Bench_CollTable.json";
    other["Level Settings"]["fullpath"] = "Assets/Settings/LvlSettings/Bench_LvlSetts.json";
    other["Render Layers"]["fullpath"] = "Assets/RenderLayers/Bench_RL.json";
    save("Assets/OtherAssets/BenchOtherAssets.json", other);
    Json::Value table;
    table["!default"]["!default"] = 0;
    save("Assets/Collision Tables/Bench_CollTable.json", table);
    Json::Value limits;
    limits["LvlSettings"]["mXDrawLimLeft"] = -100.0;
    limits["LvlSettings"]["mXDrawLimRigth"] = 200.0;
    save("Assets/Settings/LvlSettings/Bench_LvlSetts.json", limits);
    Json::Value layers;
    layers["RenderLayer"][0]["mName"] = "Tiles";
    layers["RenderLayer"][0]["mLayer"] = 10.0;
    layers["RenderLayer"][0]["mVisible"] = true;
    layers["RenderLayer"][0]["mShaderType"] = "Blur";
    save("Assets/RenderLayers/Bench_RL.json", layers);

    Json::Value root;
    root["mName"] = "World";
    root["mId"] = 0;
    Json::Value& children = root["mChildList"];
    Json::Value camera;
    camera["mName"] = "Camera";
    camera["mId"] = 1;
    camera["mComponentMap"]["Transform2D"]["mLocalTransform"]["mScale"]["x"] = 1.0;
    camera["mComponentMap"]["Transform2D"]["mLocalTransform"]["mScale"]["y"] = 1.0;
    camera["mComponentMap"]["Camera"]["mActive"] = true;
    camera["mComponentMap"]["Camera"]["mClearBack"] = true;
    children.append(camera);
    for (int i = 0; i < level.objectCount; ++i)
    {
        Json::Value object;
        object["mName"] = "Tile" + std::to_string(i);
        object["mId"] = i + 2;
        const std::string& tag = level.tags[i % level.tags.size()];
        if (!tag.empty())
            object["mTag"].append(tag);
        Json::Value& transform = object["mComponentMap"]["Transform2D"]["mLocalTransform"];
        transform["mPosition"]["x"] = (i % 40) * 0.09 - 1.75;
        transform["mPosition"]["y"] = (i / 40) * level.rowStep - 0.95;
        transform["mScale"]["x"] = 0.08;
        transform["mScale"]["y"] = level.scaleY;
        Json::Value& sprite = object["mComponentMap"]["SpriteComponent"];
        if (!level.textures.empty())
            sprite["mNameOfSprite"] = FilePath(level.textures[i % level.textures.size()]).mFullPath;
        sprite["mRenderLayer"] = "Tiles";
        sprite["mZ"] = 1.0;
        sprite["mVisible"] = true;
        sprite["mColor"]["r"] = sprite["mColor"]["g"] = sprite["mColor"]["b"] = sprite["mColor"]["a"] = 1.0;
        children.append(object);
    }
    save("Assets/Levels/Bench.json", root);

    Json::Value list;
    list["Levels"][0]["Assets"] = "Assets/Levels/BenchAssets.json";
    list["Levels"][0]["Objects"] = "Assets/Levels/Bench.json";
    list["FirstLevel"] = 0;
    save("Assets/Levels/Levels.json", list);
    // Every stored key, from the playable defaults, so that start-up reads a whole file.
    Settings* defaults = Settings::Instance();
    defaults->SetPlayableDefaults();
    defaults->ResWidth = level.width;
    defaults->ResHeight = level.height;
    defaults->NoEditor = !level.editor;
    defaults->FPS = 60;
    Json::Value settings;
    defaults->ToJson(settings);
    save("Assets/Settings/Settings.json", settings);
}

// A fresh temporary folder holding a copy of the engine's own data (shaders, sprites,
// fonts), made the working folder; the bench leaves it with LeaveBenchFolder.
inline std::filesystem::path EnterBenchFolder(const std::string& name)
{
    const std::filesystem::path source = DORVEL_SOURCE_DIR;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dorvel_bench_" + name + "_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Assets");
    for (const char* engineData : {"Shaders", "Sprites", "Fonts"})
        if (std::filesystem::exists(source / "Assets" / engineData))
            std::filesystem::copy(source / "Assets" / engineData, folder / "Assets" / engineData,
                                  std::filesystem::copy_options::recursive);
    std::filesystem::current_path(folder);
    return folder;
}

inline void LeaveBenchFolder(const std::filesystem::path& folder)
{
    std::filesystem::current_path(DORVEL_SOURCE_DIR);
    std::filesystem::remove_all(folder);
}
