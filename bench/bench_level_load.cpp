// How long a level of 1,000 objects and 50 textures takes to load, on the main thread and
// with the loader threads. The level is generated into a temporary folder, next to a copy
// of the engine's own data; each round frees the level and every asset, then times the
// level state's Load (asset list, loading screen, built-in assets) and Init (object tree).
// Needs an X display (Xvfb). Goals: under 0.5 s, threads at least 2.5 times faster.
#include "BenchLevel.h"

#include "core/DefaultLevel.h"
#include "core/EngineGlobals.h"
#include "core/Main.h"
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

    void WriteLevel()
    {
        BenchLevel level;
        level.objectCount = ObjectCount;
        for (int i = 0; i < TextureCount; ++i)
            level.textures.push_back(TexturePath(i));
        WriteBenchLevel(level);
    }

    struct LoadTime
    {
        double total = 1e9;
        double assets = 0.0;   // the level state's Load: asset list, loading screen, built-ins
    };

    // One timed load of the level: Load and Init of a fresh level state.
    LoadTime TimeLoad(bool threaded)
    {
        FreeLevel();
        FreeResources();
        Settings::Instance()->ThreadedAssetLoader = threaded;
        const auto start = std::chrono::steady_clock::now();
        DefaultLevel level(ResourceManager::Instance()->mLvlObjectsPaths[0].mFullPath);
        level.Load();
        const auto loaded = std::chrono::steady_clock::now();
        level.Init();
        const auto end = std::chrono::steady_clock::now();
        return {std::chrono::duration<double>(end - start).count(), std::chrono::duration<double>(loaded - start).count()};
    }

    LoadTime Best(bool threaded)
    {
        LoadTime best;
        for (int round = 0; round < Rounds; ++round)
        {
            const LoadTime time = TimeLoad(threaded);
            if (time.total < best.total)
                best = time;
        }
        return best;
    }
}

int main()
{
    const std::filesystem::path folder = EnterBenchFolder("level");
    WriteTextures();
    WriteLevel();

    GameState* first = Dorvelhaven::StartUp();
    if (!first)
    {
        std::fprintf(stderr, "start-up failed (is DISPLAY set?)\n");
        return 1;
    }
    MainLoop loop(first, Dorvelhaven::LevelServices());

    const LoadTime serial = Best(false);
    const LoadTime threaded = Best(true);
    std::printf("level load, %d objects and %d textures of %dx%d, best of %d (assets = the level's Load, the rest\n"
                "its objects):\n",
                ObjectCount, TextureCount, TextureSize, TextureSize, Rounds);
    std::printf("  main thread     %8.1f ms  (assets %6.1f ms)  (goal under 500 ms)\n", serial.total * 1000.0,
                serial.assets * 1000.0);
    std::printf("  loader threads  %8.1f ms  (assets %6.1f ms)  (goal under 500 ms)\n", threaded.total * 1000.0,
                threaded.assets * 1000.0);
    std::printf("  speed-up        %8.2fx    (goal at least 2.5x)\n", serial.total / threaded.total);

    Dorvelhaven::ShutDown(loop);
    LeaveBenchFolder(folder);
    return 0;
}
