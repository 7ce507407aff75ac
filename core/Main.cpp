// Start-up brings the platform up in a fixed order, each step finished before the next,
// and loads the first level; the loop itself is MainLoop's; shutdown tears down in a fixed
// order and writes the user settings and the level list last, once nothing can change them.
#include "core/Main.h"

#include "core/DefaultLevel.h"
#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/Log.h"
#include "core/Random.h"
#include "data/Archetype.h"
#include "data/Factory.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "graphics/GraphicSys.h"
#include "platform/GameController.h"
#include "platform/NewAudioManager.h"
#include "platform/WindowManager.h"

#include <SDL.h>

#include <ctime>

namespace
{
    GameState* CreateLevel(uint32_t level)
    {
        const auto& objects = ResourceManager::Instance()->mLvlObjectsPaths;
        if (level >= objects.size())
            return nullptr;
        return new DefaultLevel(objects[level].mFullPath);
    }

    std::string LevelObjectPath(uint32_t level)
    {
        const auto& objects = ResourceManager::Instance()->mLvlObjectsPaths;
        return level < objects.size() ? objects[level].mFullPath : std::to_string(level);
    }

    // Archetypes are kept across levels and so outlive the last one; they go at shutdown.
    void UnloadArchetypes()
    {
        while (!ArchetypeRegistry.empty())
        {
            const std::string name = ArchetypeRegistry.begin()->first;
            UnloadArchetype(name);
        }
    }

    // The platform, in the order it goes at shutdown: the renderer's built-in programs and
    // meshes while their GL context is still current (at process exit there is none left to
    // delete them in), the window (which writes the user settings), the controller, the
    // audio device while SDL is still up to close it, SDL, and last the audio module.
    void ReleasePlatform()
    {
        GraphicSys::ReleaseBuiltIns();
        WindowManager::Instance()->DestroyRenderWindow();
        CloseController();
        CloseAudioOutput();
        SDL_Quit();
        CleanUp();
    }

    void DeleteSingletons()
    {
        Settings::Destroy();
        WindowManager::Destroy();
        ResourceManager::DeleteInstance();
    }

    // Releases what start-up had brought up when it cannot go on to the first level.
    void AbandonStartUp()
    {
        GraphicSys::UnloadAll();
        ReleasePlatform();
        DeleteSingletons();
    }
}

namespace Dorvelhaven
{
    GameState* StartUp(std::optional<unsigned> randomSeed)
    {
        // A Linux program has no console of its own to leave.
        Random::Seed(randomSeed.value_or(static_cast<unsigned>(std::time(nullptr))));
        if (WindowManager::Instance()->SetRenderWindow())
            return nullptr;
        if (!InitSystem())
            return nullptr;
        GraphicSys::InitRenderState();
        GraphicSys::Init();
        InitController();
        RegisterBuilders();

        ResourceManager* resources = ResourceManager::Instance();
        const int first = resources->LoadLvls();
        if (first < 0 || static_cast<size_t>(first) >= resources->mLvlObjectsPaths.size())
        {
            Log::Line("ERROR: in file Main in function main: currentLvlIdx is out of range");
            AbandonStartUp();
            return nullptr;
        }
        CurrentLevel = NextLevel = static_cast<uint32_t>(first);

        GameState* level = CreateLevel(CurrentLevel);
        level->Load();
        level->Init();
        ShipLife = 12.0f;
        return level;
    }

    MainLoop::Services LevelServices()
    {
        MainLoop::Services services;
        services.CreateLevel = CreateLevel;
        services.FreeLevel = FreeLevel;
        services.UnloadForNextLevel = [] { ResourceManager::Instance()->ChangeLvlUnload(); };
        services.LevelObjectPath = LevelObjectPath;
        return services;
    }

    void ShutDown(MainLoop& loop)
    {
        FreeLevel();
        FreeResources();
        UnloadArchetypes();
        loop.DestroyState();
        EditorHooks::ShutDownGui();
        ReleasePlatform();
        ResourceManager::Instance()->SaveLevels();
        DeleteSingletons();
    }
}

int RunDorvelhaven()
{
    GameState* first = Dorvelhaven::StartUp();
    if (!first)
        return 0;
    MainLoop loop(first, Dorvelhaven::LevelServices());
    loop.Run();
    Dorvelhaven::ShutDown(loop);
    return 0;
}
