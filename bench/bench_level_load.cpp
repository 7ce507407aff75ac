// How long a level of 1,000 objects and 50 textures takes to load, on the main thread and
// with the loader threads. The level is generated into a temporary folder, next to a copy
// of the engine's own data; each round frees the level and every asset, then times the
// level state's Load (asset list, loading screen, built-in assets) and Init (object tree).
// Needs an X display (Xvfb). Goals: under 0.5 s, threads at least 1.5 times faster.
#include "core/DefaultLevel.h"
#include "core/EngineGlobals.h"
#include "core/Main.h"
#include "data/JsonFile.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
    constexpr int ObjectCount = 1000;
    constexpr int TextureCount = 50;
    constexpr int TextureSize = 256;
    constexpr int Rounds = 3;

    std::string TexturePath(int i)
    {
        return "Assets/Sprites/Bench/Tile" + std::to_string(i) + ".png";
    }

    void WriteTextures()
    {
        std::filesystem::create_directories("Assets/Sprites/Bench");
        std::vector<unsigned char> pixels(TextureSize * TextureSize * 4);
        for (int i = 0; i < TextureCount; ++i)
        {
            for (int y = 0; y < TextureSize; ++y)
                for (int x = 0; x < TextureSize; ++x)
                {
                    unsigned char* p = &pixels[(y * TextureSize + x) * 4];
                    p[0] = static_cast<unsigned char>(x * 7 + i * 13);
                    p[1] = static_cast<unsigned char>(y * 5 + (x ^ y));
                    p[2] = static_cast<unsigned char>((x * y + i) & 255);
                    p[3] = 255;
                }
            stbi_write_png(TexturePath(i).c_str(), TextureSize, TextureSize, 4, pixels.data(), TextureSize * 4);
        }
    }

    Json::Value Entry(const std::string& path)
    {
        Json::Value entry;
        entry["fullpath"] = path;
        entry["meta"] = "";
        return entry;
    }

    void WriteLevel()
    {
        Json::Value assets;
        assets["OtherAssets"].append(Entry("Assets/OtherAssets/BenchOtherAssets.json"));
        for (int i = 0; i < TextureCount; ++i)
            assets["Textures"].append(Entry(TexturePath(i)));
        JsonFile::Save("Assets/Levels/BenchAssets.json", assets, "bench", "WriteLevel");

        Json::Value other;
        other["Collision Table"]["fullpath"] = "Assets/Collision Tables/Bench_CollTable.json";
        other["Level Settings"]["fullpath"] = "Assets/Settings/LvlSettings/Bench_LvlSetts.json";
        other["Render Layers"]["fullpath"] = "Assets/RenderLayers/Bench_RL.json";
        JsonFile::Save("Assets/OtherAssets/BenchOtherAssets.json", other, "bench", "WriteLevel");
        Json::Value table;
        table["!default"]["!default"] = 0;
        JsonFile::Save("Assets/Collision Tables/Bench_CollTable.json", table, "bench", "WriteLevel");
        Json::Value limits;
        limits["LvlSettings"]["mXDrawLimLeft"] = -100.0;
        limits["LvlSettings"]["mXDrawLimRigth"] = 200.0;
        JsonFile::Save("Assets/Settings/LvlSettings/Bench_LvlSetts.json", limits, "bench", "WriteLevel");
        Json::Value layers;
        layers["RenderLayer"][0]["mName"] = "Tiles";
        layers["RenderLayer"][0]["mLayer"] = 10.0;
        layers["RenderLayer"][0]["mVisible"] = true;
        layers["RenderLayer"][0]["mShaderType"] = "Blur";
        JsonFile::Save("Assets/RenderLayers/Bench_RL.json", layers, "bench", "WriteLevel");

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
        for (int i = 0; i < ObjectCount; ++i)
        {
            Json::Value object;
            object["mName"] = "Tile" + std::to_string(i);
            object["mId"] = i + 2;
            Json::Value& transform = object["mComponentMap"]["Transform2D"]["mLocalTransform"];
            transform["mPosition"]["x"] = (i % 40) * 0.09 - 1.75;
            transform["mPosition"]["y"] = (i / 40) * 0.08 - 0.95;
            transform["mScale"]["x"] = 0.08;
            transform["mScale"]["y"] = 0.07;
            Json::Value& sprite = object["mComponentMap"]["SpriteComponent"];
            sprite["mNameOfSprite"] = FilePath(TexturePath(i % TextureCount)).mFullPath;
            sprite["mRenderLayer"] = "Tiles";
            sprite["mZ"] = 1.0;
            sprite["mVisible"] = true;
            sprite["mColor"]["r"] = sprite["mColor"]["g"] = sprite["mColor"]["b"] = sprite["mColor"]["a"] = 1.0;
            children.append(object);
        }
        JsonFile::Save("Assets/Levels/Bench.json", root, "bench", "WriteLevel");

        Json::Value list;
        list["Levels"][0]["Assets"] = "Assets/Levels/BenchAssets.json";
        list["Levels"][0]["Objects"] = "Assets/Levels/Bench.json";
        list["FirstLevel"] = 0;
        JsonFile::Save("Assets/Levels/Levels.json", list, "bench", "WriteLevel");

        Json::Value settings;
        settings["Settings"]["ResWidth"] = 640;
        settings["Settings"]["ResHeight"] = 360;
        settings["Settings"]["NoEditor"] = true;
        JsonFile::Save("Assets/Settings/Settings.json", settings, "bench", "WriteLevel");
    }

    // One timed load of the level: Load and Init of a fresh level state.
    double TimeLoad(bool threaded)
    {
        FreeLevel();
        FreeResources();
        Settings::Instance()->ThreadedAssetLoader = threaded;
        const auto start = std::chrono::steady_clock::now();
        DefaultLevel level(ResourceManager::Instance()->mLvlObjectsPaths[0].mFullPath);
        level.Load();
        level.Init();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        return elapsed.count();
    }

    double Best(bool threaded)
    {
        double best = 1e9;
        for (int round = 0; round < Rounds; ++round)
            best = std::min(best, TimeLoad(threaded));
        return best;
    }
}

int main()
{
    const std::filesystem::path source = DORVEL_SOURCE_DIR;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dorvel_bench_level_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Assets");
    for (const char* engineData : {"Shaders", "Sprites", "Fonts"})
        if (std::filesystem::exists(source / "Assets" / engineData))
            std::filesystem::copy(source / "Assets" / engineData, folder / "Assets" / engineData,
                                  std::filesystem::copy_options::recursive);
    std::filesystem::current_path(folder);
    WriteTextures();
    WriteLevel();

    GameState* first = Dorvelhaven::StartUp();
    if (!first)
    {
        std::fprintf(stderr, "start-up failed (is DISPLAY set?)\n");
        return 1;
    }
    MainLoop loop(first, Dorvelhaven::LevelServices());

    const double serial = Best(false);
    const double threaded = Best(true);
    std::printf("level load, %d objects and %d textures of %dx%d, best of %d:\n", ObjectCount, TextureCount,
                TextureSize, TextureSize, Rounds);
    std::printf("  main thread     %8.1f ms  (goal under 500 ms)\n", serial * 1000.0);
    std::printf("  loader threads  %8.1f ms  (goal under 500 ms)\n", threaded * 1000.0);
    std::printf("  speed-up        %8.2fx    (goal at least 1.5x)\n", serial / threaded);

    Dorvelhaven::ShutDown(loop);
    std::filesystem::current_path(source);
    std::filesystem::remove_all(folder);
    return 0;
}
