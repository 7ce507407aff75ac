#include "core/DefaultLevel.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/LoadingProgress.h"
#include "core/LoadingScreen.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/Factory.h"
#include "data/ResourceManager.h"
#include "data/Settings.h"
#include "graphics/Camera.h"
#include "graphics/Font.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpriteComponent.h"
#include "physics/CollisionSystem.h"
#include "platform/GameController.h"
#include "platform/InputActions.h"
#include "platform/InputManager.h"
#include "platform/MixGroup.h"
#include "platform/NewAudioManager.h"

#include <SDL.h>

#include <array>
#include <iterator>
#include <system_error>
#include <thread>
#include <vector>

bool ManipulatorMode = false;

namespace
{
    const char* const BuiltInTextures[] = {
        "Assets\\Sprites\\PlayPause\\Play.png",   "Assets\\Sprites\\PlayPause\\Pause.png",
        "Assets\\Sprites\\PlayPause\\Replay.png", "Assets\\Sprites\\PlayPause\\Stop.png",
        "Assets\\Sprites\\WhiteRect.png",         "Assets\\Sprites\\WhiteCircle.png",
    };
    const struct
    {
        const char* name;
        const char* file;
    } BuiltInFonts[] = {
        {"Comic Sans", "Assets\\Fonts\\FreeSans.ttf"},
        {"Crazy Metro", "Assets\\Fonts\\Crazy Metro.otf"},
        {"Edo", "Assets\\Fonts\\edo.ttf"},
        {"Cella", "Assets\\Fonts\\cella.regular.otf"},
    };
    // The built-in part of a load: six textures, four fonts and a last step.
    constexpr unsigned BuiltInLoadSteps = 11;

    // The threaded load rasterises the built-in fonts not loaded yet on threads of their own,
    // beside the level's assets; the glyphs are uploaded on the main thread afterwards. A
    // font without a thread (serial load, loaded already, no thread to be had) loads whole
    // when it is added.
    class BuiltInFontRasterizers
    {
    public:
        ~BuiltInFontRasterizers()
        {
            for (std::thread& thread : mThreads)
            {
                if (thread.joinable())
                    thread.join();
            }
        }

        void Start()
        {
            for (std::size_t i = 0; i < std::size(BuiltInFonts); ++i)
            {
                if (GraphicSys::HasFont(BuiltInFonts[i].name))
                    continue;
                try
                {
                    const char* file = BuiltInFonts[i].file;
                    std::vector<GlyphImage>& glyphs = mGlyphs[i];
                    mThreads[i] = std::thread([file, &glyphs] { glyphs = Font::Rasterize(file); });
                }
                catch (const std::system_error&)
                {
                    // No thread: the font loads on the main thread when it is added.
                }
            }
        }

        void Add(std::size_t i)
        {
            if (!mThreads[i].joinable())
            {
                GraphicSys::AddFont(BuiltInFonts[i].name, BuiltInFonts[i].file);
                return;
            }
            mThreads[i].join();
            GraphicSys::AddRasterizedFont(BuiltInFonts[i].name, BuiltInFonts[i].file, mGlyphs[i]);
        }

    private:
        std::array<std::thread, std::size(BuiltInFonts)> mThreads;
        std::array<std::vector<GlyphImage>, std::size(BuiltInFonts)> mGlyphs;
    };

    bool SpriteShows(const GameObject* object)
    {
        const SpriteComponent* sprite = object ? object->GetComponent<SpriteComponent>() : nullptr;
        return sprite && sprite->mVisible;
    }

    // Whether the ship's death sequence runs: the pause action is ignored meanwhile.
    bool ShipIsDying()
    {
        GameObject* ship = Manager::FindObject("Ship");
        const Component* death = ship ? ship->GetComponentByTypeName("ShipDeath") : nullptr;
        return death && death->mActive;
    }

    bool CtrlHeld()
    {
        return KeyboardStates[SDLK_LCTRL] == 2 || KeyboardStates[SDLK_RCTRL] == 2;
    }
}

DefaultLevel::DefaultLevel(const std::string& objectFilePath) : mObjectFilePath(objectFilePath) {}

void DefaultLevel::Load()
{
    LoadingScreen* screen = LoadingScreen::Instance();
    screen->Begin();
    BuiltInFontRasterizers fonts;
    if (Settings::Instance()->ThreadedAssetLoader)
        fonts.Start();
    ResourceManager* resources = ResourceManager::Instance();
    if (CurrentLevel < resources->mLvlAssetsPaths.size())
        resources->LoadLvlAssets(resources->mLvlAssetsPaths[CurrentLevel].mFullPath);

    RestartLoadingProgress(BuiltInLoadSteps);

    EditorHooks::SetUpGui();
    for (const char* texture : BuiltInTextures)
    {
        screen->Step();
        GraphicSys::AddTexture(texture);
    }
    for (std::size_t i = 0; i < std::size(BuiltInFonts); ++i)
    {
        screen->Step();
        fonts.Add(i);
    }
    screen->Step();

    if (Settings::Instance()->NoEditor)
        EditorMode = false;
    screen->End();
}

void DefaultLevel::Init()
{
    Paused = false;
    InMenu = false;
    Factory::LoadObjects(mObjectFilePath.c_str());
    Manager::UpdateWorldTransforms();
    // Without an object file there is no tree to wake, and nothing to hang the pause menu on.
    if (World && !EditorMode)
    {
        StartScripts(World);
        GameHooks::CallInitButtons(World);
    }
    SDL_ShowCursor(EditorMode ? SDL_ENABLE : SDL_DISABLE);
    CollisionSystem::CollisionIterations = 1;
    EditorHooks::SetUpGui();
    if (World)
        MakePauseObject();
    ApplyMixerSettings();
}

void DefaultLevel::MakePauseObject()
{
    Archetype* pause = FindArchetype("Pause");
    PauseObject = pause ? pause->Instantiate(0.0f, 0.0f) : nullptr;
    if (!PauseObject)
        return;
    PauseObject->mName = "Pause";
    // The pause menu is made afresh at every level start; it must never be saved into the
    // level file, or each later load would add one more.
    PauseObject->mTag.AddTag("DontSerialize");
    if (GameObject* camera = Manager::FindObject("Camera"))
        camera->AttachChild(PauseObject);
    if (Transform2D* transform = PauseObject->GetComponent<Transform2D>())
        transform->mLocalTransform.mPosition = glm::vec3(0.0f, 100.0f, 0.0f);
    PauseObject->mLocked = true;
}

void DefaultLevel::ApplyMixerSettings()
{
    const Settings* settings = Settings::Instance();
    const struct
    {
        const char* group;
        bool muted;
        float volume;
    } groups[] = {
        {"Master", settings->MasterMuted, settings->MasterVol},
        {"SoundEffect", settings->SfxMuted, settings->SfxVol},
        {"Music", settings->MusicMuted, settings->MusicVol},
    };
    for (const auto& group : groups)
        if (ChannelGroupExists(group.group))
            SetChannelGroupMute(group.group, group.muted);
    auto& channelGroups = GetChannelGroups();
    for (const auto& group : groups)
    {
        auto found = channelGroups.find(group.group);
        if (found != channelGroups.end() && found->second)
            found->second->SetVolume(group.volume);
    }
}

void DefaultLevel::HandleInput()
{
    PollInputEvents();
    if (KeyboardStates[SDLK_j] == 1)
        ManipulatorMode = !ManipulatorMode;
    UpdateControllerHotPlug();

    if (CtrlHeld())
    {
        if (KeyboardStates[SDLK_F5] == 1)
            EditorHooks::Play();
        if (KeyboardStates[SDLK_F6] == 1)
            EditorHooks::Pause();
        if (KeyboardStates[SDLK_F7] == 1)
            EditorHooks::Stop();
        if (KeyboardStates[SDLK_F8] == 1)
            EditorHooks::Restart();
    }

    // A level without the prompt "A" shows no prompt; keeping the last level's flag would
    // block the interact and jump actions here.
    const GameObject* e = Manager::FindObject("E");
    const GameObject* a = Manager::FindObject("A");
    PromptVisible = a && (SpriteShows(a) || SpriteShows(e));
}

void DefaultLevel::Update()
{
    if (!InMenu && !EditorMode && ActionPause() && !ShipIsDying())
        Paused = !Paused;

    if (EditorMode)
        EditorHooks::BeginGuiFrame();
    if (!World)
    {
        // Render draws the GUI in debug play as well, over a frame that must have begun.
        if (!EditorMode && Settings::Instance()->Debug)
            EditorHooks::BeginGuiFrame();
        Log::Error("DefaultLevel", "Update", " World is nullptr");
        return;
    }
    Manager::Refresh(World);
    Manager::UpdateWorldTransforms();
    if (EditorMode)
        return;

    if (Settings::Instance()->Debug)
        EditorHooks::BeginGuiFrame();
    if (!Paused)
    {
        Manager::UpdateObjects(World);
        UpdateVoices();
        CollisionSystem::UpdateCollisions();
    }
    else
    {
        UpdatePaused();
    }
}

void DefaultLevel::UpdatePaused()
{
    if (!PauseObject)
        return;
    // The pause menu keeps its size on screen whatever the camera's zoom.
    if (GameObject* cameraObject = Manager::FindObject("Camera"))
    {
        const Camera* camera = cameraObject->GetComponent<Camera>();
        Transform2D* pause = PauseObject->GetComponent<Transform2D>();
        if (camera && camera->mTransform && pause)
        {
            const float s = 0.08f * camera->mTransform->mLocalTransform.mScale.x;
            pause->SetWorldScale(glm::vec3(s, s, s));
        }
    }
    PauseObject->Update();
    Manager::UpdateObjects(PauseObject);
}

void DefaultLevel::Render()
{
    GraphicSys::Render();
    if (!EditorMode && !Settings::Instance()->Debug)
    {
        GraphicSys::SwapBuffers();
        return;
    }
    EditorHooks::UpdateEditor();
    EditorHooks::DrawGui();
    GraphicSys::SwapBuffers();
}

void FreeLevel()
{
    PauseObject = nullptr;
    PromptVisible = false;
    GameHooks::ResetDespawnCamera();
    // The spawner's tables and the editor's spawn previews point into the level's objects.
    GameHooks::ResetSpawner();
    EditorHooks::ClearSpawnPreviews();
    NextObjectId = 0;
    // The collider lists are emptied first, so that each collider the world's deletion
    // destroys finds them empty instead of searching them for itself (freeing a level was
    // quadratic in its colliders), and again after, for anything made on the way.
    CollisionSystem::ClearColliders();
    Manager::ClearWorld();
    GraphicSys::ClearRenderLayers();
    CollisionSystem::ClearColliders();
    if (MixGroup* master = GetMasterChannelGroup())
        master->Stop();
    StopAllSoundGroups();
    EditorHooks::DeleteEditor();
}

void FreeResources()
{
    ResourceManager::Instance()->UnloadAll();
}
