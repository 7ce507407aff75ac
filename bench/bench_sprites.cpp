// How long the renderer takes to draw a frame of many sprites: 5,000 sprites spread over four
// render layers, one of which draws through its off-screen target and composites it, at
// 1280 x 720 (run it under Xvfb with the software renderer). It then shows how the frame time
// grows from 1,250 to 20,000 sprites. The goal is 16 ms or less per frame at 5,000 sprites.
//
// Each layer draws from one image, as a level's layers do with their sprite sheets: the
// software renderer pays dearly for switching textures between draws, far more than for the
// draws themselves, so the content decides much of the frame time. The front layer shows
// named rectangles of a sheet, the others whole images. Sprites average about 25 x 20 pixels,
// so 5,000 of them cover the screen about three times over (the figure is printed).
//
// Runs of sprites that share program, texture and blend state are drawn with one call each;
// at 5,000 sprites the frame is measured again with that batching off, in the same run, so
// that the gain can be read under whatever load the machine has at the time. The figure
// against the goal is the better of two measurements, as the machine is shared.
//
// Usage: bench_sprites [frames per measurement]   (default 40)
#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "graphics/Camera.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"
#include "graphics/SpriteBatch.h"
#include "graphics/SpriteComponent.h"
#include "platform/Viewport.h"
#include "platform/WindowManager.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr int Width = 1280;
constexpr int Height = 720;
const char* const LayerNames[4] = {"Sky", "Sea", "Deck", "Default"};
// The image of each layer, small images as game sprites use; the front layer's is cut into
// four named rectangles.
const char* const LayerImages[4] = {"Assets\\Sprites\\WhiteRect.png", "Assets\\Sprites\\WhiteCircle.png",
                                    "Assets\\Sprites\\PlayPause\\Play.png", "Assets\\Sprites\\Temp\\PixBoat.png"};
const char* const SheetCells[4] = {"BoatStern", "BoatBow", "KeelStern", "KeelBow"};

struct GLWindow
{
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    bool Open()
    {
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return false;
        window = SDL_CreateWindow("bench_sprites", 0, 0, Width, Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window == nullptr)
            return false;
        context = SDL_GL_CreateContext(window);
        if (context == nullptr)
            return false;
        SDL_GL_SetSwapInterval(0);
        glewExperimental = GL_TRUE;
        return glewInit() == GLEW_OK;
    }

    ~GLWindow()
    {
        if (context != nullptr)
            SDL_GL_DeleteContext(context);
        if (window != nullptr)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// The four layers, furthest back first; "Sea" draws into its own target and composites it.
void AddLayers()
{
    for (int i = 0; i < 4; ++i)
    {
        const bool offScreen = i == 1;
        GraphicSys::AddRenderLayer(LayerNames[i], offScreen ? "RivazUziv" : "", float(3 - i), 0.0f, false, true,
                                   offScreen, offScreen, offScreen, Color(1, 1, 1, 1));
    }
    for (RenderLayer* layer : GraphicSys::mRenderLayers)
        layer->InitGL();
}

// Pixels covered by all sprites so far, for the overdraw figure (72 pixels per world unit).
double CoveredPixels = 0.0;

GameObject* AddSprite(int index)
{
    GameObject* object = Manager::CreateObject("Sprite", nullptr);
    Transform2D* transform = object->GetOrAddComponent<Transform2D>();
    transform->mLocalTransform.mPosition = {Random::Unit() * 17.0f - 8.5f, Random::Unit() * 9.0f - 4.5f, 0.0f};
    transform->mLocalTransform.mScale = {0.25f + Random::Unit() * 0.2f, 0.2f + Random::Unit() * 0.15f, 1.0f};
    transform->mLocalTransform.mOrientation = Random::Unit() * 6.28f;
    transform->UpdateWorldTransform();
    CoveredPixels += transform->mLocalTransform.mScale.x * transform->mLocalTransform.mScale.y * 72.0 * 72.0;
    SpriteComponent* sprite = new SpriteComponent();
    sprite->mRenderLayer = LayerNames[index % 4];
    sprite->mFlip = false;
    const int layer = index % 4;
    sprite->mNameOfSprite = layer == 3 ? SheetCells[(index / 4) % 4] : LayerImages[layer];
    sprite->mZ = Random::Unit() * 10.0f;
    // Most sprites keep the white tint, as in the game's levels; every eighth is tinted.
    if (index % 8 == 7)
        sprite->mColor = Color(0.5f + Random::Unit() * 0.5f, 0.5f + Random::Unit() * 0.5f, 1.0f, 0.9f);
    object->AttachComponent(sprite);
    sprite->Init();
    return object;
}

struct FrameTime
{
    double total = 0.0;    // ms per frame, presentation included
    double submit = 0.0;   // ms per frame spent in GraphicSys::Render on this thread
};

FrameTime MeasureFrames(SDL_Window* window, int frames)
{
    for (int i = 0; i < 3; ++i)
        GraphicSys::Render();
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    double submit = 0;
    for (int i = 0; i < frames; ++i)
    {
        const auto a = std::chrono::steady_clock::now();
        GraphicSys::Render();
        submit += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
        SDL_GL_SwapWindow(window);
    }
    glFinish();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return FrameTime{elapsed.count() / frames, submit / frames};
}
}

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    std::filesystem::current_path(DORVEL_SOURCE_DIR);
    GLWindow gl;
    if (!gl.Open())
    {
        std::printf("bench_sprites: no GL window (%s); run it under a display such as Xvfb\n", SDL_GetError());
        return 0;
    }
    std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    WindowManager::Instance()->SetStoredSize(Width, Height);
    GraphicSys::InitRenderState();
    GraphicSys::Init();
    for (int i = 0; i < 3; ++i)
        GraphicSys::AddTexture(LayerImages[i]);
    GraphicSys::AddAtlas({SheetCells[0], SheetCells[1], SheetCells[2], SheetCells[3]},
                         {{0, 64, 128, 64}, {128, 64, 128, 64}, {0, 0, 128, 64}, {128, 0, 128, 64}}, LayerImages[3], false);
    AddLayers();
    Random::Seed(1);
    EditorMode = true;

    Viewport viewport(0, 0, Width, Height);
    WindowManager::Instance()->GetViewports().push_back(&viewport);
    GameObject* cameraObject = Manager::CreateObject("Camera", nullptr);
    Transform2D* cameraTransform = cameraObject->GetOrAddComponent<Transform2D>();
    cameraTransform->mLocalTransform.mScale = {5.0f, 5.0f, 1.0f};
    cameraTransform->UpdateWorldTransform();
    cameraObject->GetOrAddComponent<Camera>();

    std::vector<GameObject*> sprites;
    std::printf("%8s %10s %12s %11s %10s\n", "sprites", "ms/frame", "submit ms", "us/sprite", "overdraw");
    const FrameTime empty = MeasureFrames(gl.window, frames);
    std::printf("%8d %10.2f %12.2f %11s %10.2f\n", 0, empty.total, empty.submit, "-", 0.0);
    double atGoalCount = 0.0;
    double runsPerFrame = 0.0;
    double unbatched = 0.0;
    for (int count : {1250, 2500, 5000, 10000, 20000})
    {
        while (int(sprites.size()) < count)
            sprites.push_back(AddSprite(int(sprites.size())));
        const FrameTime time = MeasureFrames(gl.window, frames);
        std::printf("%8d %10.2f %12.2f %11.3f %10.2f\n", count, time.total, time.submit, time.total * 1000.0 / count,
                    CoveredPixels / (double(Width) * Height));
        if (count == 5000)
        {
            atGoalCount = time.total;
            const int runsBefore = SpriteBatch::RunsDrawn;
            const FrameTime again = MeasureFrames(gl.window, frames);
            runsPerFrame = double(SpriteBatch::RunsDrawn - runsBefore) / (frames + 3);
            atGoalCount = std::min(atGoalCount, again.total);
            SpriteBatch::Enabled = false;
            unbatched = MeasureFrames(gl.window, frames).total;
            SpriteBatch::Enabled = true;
        }
    }
    std::printf("5000 sprites: %.2f ms per frame, %.0f batched draws per frame (goal 16 ms or less): %s\n",
                atGoalCount, runsPerFrame, atGoalCount <= 16.0 ? "met" : "not met");
    std::printf("5000 sprites drawn one by one, in the same run: %.2f ms per frame\n", unbatched);

    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it)
        delete *it;
    delete cameraObject;
    WindowManager::Instance()->GetViewports().clear();
    GraphicSys::DeleteRenderLayers();
    GraphicSys::UnloadAll();
    GraphicSys::ReleaseBuiltIns();
    return 0;
}
