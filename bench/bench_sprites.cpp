// How long the renderer takes to draw a frame of many moving sprites: 5,000 sprites over 40
// images, interleaved in depth, spread over four render layers, one of which draws through
// its off-screen target and composites it, at 1280 x 720 (run it under Xvfb with the
// software renderer). Every sprite moves every frame, and the frame time includes moving
// them. It then shows how the frame time grows from 1,250 to 20,000 sprites. The goal is
// under 16 ms per frame at 5,000 sprites.
//
// Each sprite takes one of the 40 images at random, so neighbours in depth rarely share an
// image, as in a level's layers. Sprites average about 25 x 20 pixels, so 5,000 of them
// cover the screen about three times over (the figure is printed).
//
// Runs of sprites that share program and blend are drawn with one call each, whatever their
// images; at 5,000 sprites the frame is measured again with that batching off, in the same
// run, so that the gain can be read under whatever load the machine has at the time. The
// figure against the goal is the better of two measurements, as the machine is shared.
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

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int ImageCount = 40;
constexpr double GoalMs = 16.0;
const char* const LayerNames[4] = {"Sky", "Sea", "Deck", "Default"};

// The images: sizes from 16 to 128 pixels, each its own colour, with soft transparent edges.
std::vector<std::string> WriteImages(const std::filesystem::path& folder)
{
    std::vector<std::string> paths;
    for (int i = 0; i < ImageCount; ++i)
    {
        const int width = 16 << (i % 4), height = 16 << ((i / 4) % 4);
        std::vector<uint8_t> pixels(size_t(width * height * 4));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                uint8_t* pixel = &pixels[size_t((y * width + x) * 4)];
                const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
                pixel[0] = uint8_t(40 + i * 5);
                pixel[1] = uint8_t((x * 255) / width);
                pixel[2] = uint8_t(255 - i * 6);
                pixel[3] = uint8_t(std::min(255, 64 + edge * 48));
            }
        const std::string path = (folder / ("image" + std::to_string(i) + ".png")).string();
        stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4);
        paths.push_back(path);
    }
    return paths;
}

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

// A sprite and the way it drifts, in world units per second.
struct Mover
{
    GameObject* object = nullptr;
    Transform2D* transform = nullptr;
    glm::vec2 velocity{0.0f};
};

Mover AddSprite(int index, const std::vector<std::string>& images)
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
    sprite->mNameOfSprite = images[size_t(Random::Unit() * ImageCount) % images.size()];
    sprite->mZ = Random::Unit() * 10.0f;
    // Most sprites keep the white tint, as in the game's levels; every eighth is tinted.
    if (index % 8 == 7)
        sprite->mColor = Color(0.5f + Random::Unit() * 0.5f, 0.5f + Random::Unit() * 0.5f, 1.0f, 0.9f);
    object->AttachComponent(sprite);
    sprite->Init();
    return Mover{object, transform, {Random::Unit() * 2.0f - 1.0f, Random::Unit() * 2.0f - 1.0f}};
}

// Moves every sprite one frame along, turning back at the edges of the view.
void MoveSprites(std::vector<Mover>& movers, float seconds)
{
    for (Mover& mover : movers)
    {
        Transform2D* transform = mover.transform;
        glm::vec3& position = transform->mLocalTransform.mPosition;
        position.x += mover.velocity.x * seconds;
        position.y += mover.velocity.y * seconds;
        if (position.x < -8.5f || position.x > 8.5f)
            mover.velocity.x = -mover.velocity.x;
        if (position.y < -4.5f || position.y > 4.5f)
            mover.velocity.y = -mover.velocity.y;
        transform->mLocalTransform.mOrientation += 0.5f * seconds;
        transform->UpdateWorldTransform();
    }
}

struct FrameTime
{
    double total = 0.0;    // ms per frame, moving and presentation included
    double submit = 0.0;   // ms per frame spent in GraphicSys::Render on this thread
    double cpu = 0.0;      // ms of this thread's processor time per frame, whatever else runs
};

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

FrameTime MeasureFrames(SDL_Window* window, std::vector<Mover>& movers, int frames)
{
    for (int i = 0; i < 3; ++i)
        GraphicSys::Render();
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    double submit = 0;
    for (int i = 0; i < frames; ++i)
    {
        MoveSprites(movers, 1.0f / 60.0f);
        const auto a = std::chrono::steady_clock::now();
        GraphicSys::Render();
        submit += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
        SDL_GL_SwapWindow(window);
    }
    glFinish();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return FrameTime{elapsed.count() / frames, submit / frames, (ThreadCpuMs() - cpuStart) / frames};
}
}

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_sprites";
    std::filesystem::create_directories(folder);
    const std::vector<std::string> images = WriteImages(folder);
    std::filesystem::current_path(DORVEL_SOURCE_DIR);
    GLWindow gl;
    if (!gl.Open())
    {
        std::printf("bench_sprites: no GL window (%s); run it under a display such as Xvfb\n", SDL_GetError());
        std::filesystem::remove_all(folder);
        return 0;
    }
    std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    WindowManager::Instance()->SetStoredSize(Width, Height);
    GraphicSys::InitRenderState();
    GraphicSys::Init();
    for (const std::string& image : images)
        GraphicSys::AddTexture(image);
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

    std::vector<Mover> sprites;
    std::printf("%8s %10s %12s %12s %11s %10s\n", "sprites", "ms/frame", "submit ms", "thread cpu", "us/sprite",
                "overdraw");
    const FrameTime empty = MeasureFrames(gl.window, sprites, frames);
    std::printf("%8d %10.2f %12.2f %12.2f %11s %10.2f\n", 0, empty.total, empty.submit, empty.cpu, "-", 0.0);
    double atGoalCount = 0.0;
    double runsPerFrame = 0.0;
    double unbatched = 0.0;
    for (int count : {1250, 2500, 5000, 10000, 20000})
    {
        while (int(sprites.size()) < count)
            sprites.push_back(AddSprite(int(sprites.size()), images));
        const FrameTime time = MeasureFrames(gl.window, sprites, frames);
        std::printf("%8d %10.2f %12.2f %12.2f %11.3f %10.2f\n", count, time.total, time.submit, time.cpu,
                    time.total * 1000.0 / count, CoveredPixels / (double(Width) * Height));
        if (count == 5000)
        {
            atGoalCount = time.total;
            const int runsBefore = SpriteBatch::RunsDrawn;
            const FrameTime again = MeasureFrames(gl.window, sprites, frames);
            runsPerFrame = double(SpriteBatch::RunsDrawn - runsBefore) / (frames + 3);
            atGoalCount = std::min(atGoalCount, again.total);
            SpriteBatch::Enabled = false;
            unbatched = MeasureFrames(gl.window, sprites, frames).total;
            SpriteBatch::Enabled = true;
        }
    }
    std::printf("5000 moving sprites of %d images: %.2f ms per frame, %.0f batched draws per frame (goal under %.0f ms): %s\n",
                ImageCount, atGoalCount, runsPerFrame, GoalMs, atGoalCount < GoalMs ? "met" : "not met");
    std::printf("5000 moving sprites drawn one by one, in the same run: %.2f ms per frame (%.1f times the batched)\n",
                unbatched, unbatched / atGoalCount);

    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it)
        delete it->object;
    delete cameraObject;
    WindowManager::Instance()->GetViewports().clear();
    GraphicSys::DeleteRenderLayers();
    GraphicSys::UnloadAll();
    GraphicSys::ReleaseBuiltIns();
    std::filesystem::remove_all(folder);
    return 0;
}
