// Updates and draws 200 skeletons of 20 bones each, spread over a 1280 x 720 window through
// the render layer as a level draws them, and prints the milliseconds one frame of that
// takes (animation update and pose, then vertex building, upload and draw). The goal is a
// draw under 5 ms per frame; the same frames drawn with batching off, skeleton by skeleton
// and run by run, are measured in the same run for comparison. Without a display it
// measures the update alone.
//
// Usage: bench_spine [frames per measurement]   (default 300)
#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/FileSystem.h"
#include "graphics/Camera.h"
#include "graphics/GraphicSys.h"
#include "graphics/RenderLayer.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpineSource.h"
#include "graphics/SpriteBatch.h"
#include "platform/Viewport.h"
#include "platform/WindowManager.h"

#include <GL/glew.h>
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
    // These sizes fix the load: 200 skeletons of 20 bones, each bone with one region, make 4000
    // quads in a full frame.
    constexpr int SkeletonCount = 200;
    constexpr int BoneCount = 20;
    constexpr int Width = 1280;
    constexpr int Height = 720;
    constexpr double GoalMs = 5.0;

    // A chain of bones, one region per bone on its own slot, every fifth slot additive, and
    // an animation that turns each bone along a bezier and tints its slot.
    std::string ChainSkeletonJson()
    {
        // The root goes in here without a parent, so the loop adds only b1 to b19. Spine data
        // needs each parent listed before its children, which counting upwards gives.
        std::string bones = "{ \"name\": \"b0\" }", slots, skin, rotate, colour;
        for (int i = 0; i < BoneCount; ++i)
        {
            const std::string bone = "b" + std::to_string(i), slot = "s" + std::to_string(i);
            if (i > 0)
                bones += ", { \"name\": \"" + bone + "\", \"parent\": \"b" + std::to_string(i - 1) +
                         "\", \"x\": 12, \"rotation\": 5 }";
            // Slots 4, 9, 14 and 19 are additive, so the blend mode changes repeatedly within one
            // skeleton instead of letting it draw as a single uniform stretch.
            slots += std::string(i ? ", " : "") + "{ \"name\": \"" + slot + "\", \"bone\": \"" + bone +
                     "\", \"attachment\": \"body\"" + (i % 5 == 4 ? ", \"blend\": \"additive\"" : "") + " }";
            skin += std::string(i ? ", " : "") + "\"" + slot + "\": { \"body\": { \"width\": 16, \"height\": 16 } }";
            // The first half second follows the bezier up to 20 degrees. The second key has no
            // curve, so the way back is linear, and the last angle equals the first.
            rotate += std::string(i ? ", " : "") + "\"" + bone +
                      "\": { \"rotate\": [ { \"time\": 0, \"angle\": 0, \"curve\": [0.25, 0, 0.75, 1] }, "
                      "{ \"time\": 0.5, \"angle\": 20 }, { \"time\": 1, \"angle\": 0 } ] }";
            colour += std::string(i ? ", " : "") + "\"" + slot +
                      "\": { \"color\": [ { \"time\": 0, \"color\": \"FFFFFFFF\" }, { \"time\": 1, \"color\": \"FF8080FF\" } ] }";
        }
        return "{ \"skeleton\": { \"spine\": \"3.7.94\" }, \"bones\": [ " + bones + " ], \"slots\": [ " + slots +
               " ], \"skins\": { \"default\": { " + skin + " } }, \"animations\": { \"wiggle\": { \"bones\": { " +
               rotate + " }, \"slots\": { " + colour + " } } } }";
    }

    // Owns SDL, a hidden window and its GL context. The null defaults let the destructor clean up
    // after an Open that stopped half-way.
    struct GLWindow
    {
        SDL_Window* window = nullptr;
        SDL_GLContext context = nullptr;

        // Returns false as soon as a step fails, and main then measures the update alone. The new
        // context is already current when glewInit runs, as GLEW requires.
        bool Open()
        {
            if (SDL_Init(SDL_INIT_VIDEO) != 0)
                return false;
            window = SDL_CreateWindow("bench_spine", 0, 0, Width, Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (!window || !(context = SDL_GL_CreateContext(window)))
                return false;
            SDL_GL_SetSwapInterval(0);
            // Has to be set before glewInit, which reads it when deciding which entry points to
            // load.
            glewExperimental = GL_TRUE;
            return glewInit() == GLEW_OK;
        }
        // The context goes before the window it was made for, and SDL itself last.
        ~GLWindow()
        {
            if (context)
                SDL_GL_DeleteContext(context);
            if (window)
                SDL_DestroyWindow(window);
            SDL_Quit();
        }
    };

    // MeasureFrames first sums into these fields, then divides by the frame count. The submit time
    // is already inside draw, so adding the two would count it twice.
    struct FrameTime
    {
        double update = 0; // ms per frame
        double draw = 0;   // ms per frame, until the picture is finished
        double submit = 0; // ms per frame of the draw spent handing work to the GL
        double cpu = 0;    // ms of this thread's processor time per frame, whatever else runs
    };

    // Counts only the calling thread while it runs, so time spent blocked or in a driver's own
    // threads is left out. 2 s and 500000000 ns give 2500 ms.
    double ThreadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    }

    // The list decides only what is updated; Render draws whatever the scene holds. An empty list
    // before any skeleton exists therefore gives the bare cost of a frame. The frame count must be
    // at least 1, since the sums are divided by it.
    FrameTime MeasureFrames(const std::vector<SpineAnimation*>& skeletons, bool drawing, int frames)
    {
        using Clock = std::chrono::steady_clock;
        FrameTime time;
        const double cpuStart = ThreadCpuMs();
        for (int frame = 0; frame < frames; ++frame)
        {
            const auto start = Clock::now();
            for (SpineAnimation* spine : skeletons)
                spine->Update();
            const auto updated = Clock::now();
            if (drawing)
            {
                GraphicSys::Render();
                // Taken before glFinish, so it covers the handing over of work and not the wait
                // for its completion.
                time.submit += std::chrono::duration<double, std::milli>(Clock::now() - updated).count();
                // Blocks until the GL has finished; otherwise queued drawing would spill into the
                // next frame's update time.
                glFinish();
            }
            time.update += std::chrono::duration<double, std::milli>(updated - start).count();
            time.draw += std::chrono::duration<double, std::milli>(Clock::now() - updated).count();
        }
        time.update /= frames;
        time.draw /= frames;
        time.submit /= frames;
        time.cpu = (ThreadCpuMs() - cpuStart) / frames;
        return time;
    }
}

int main(int argc, char** argv)
{
    // Text that is not a number becomes 0 and is raised to 1, which keeps the divisions by the
    // frame count valid.
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_spine";
    std::filesystem::create_directories(folder);
    const std::string data = std::string(DORVEL_SOURCE_DIR) + "/tests/data/spine/";
    // Overwriting matters when an earlier run left its folder behind: copy_file would otherwise
    // throw on the existing file.
    for (const char* file : {"tiny.atlas", "tiny.png", "tiny2.png"})
        std::filesystem::copy_file(data + file, folder / file, std::filesystem::copy_options::overwrite_existing);
    FileSystem::WriteTextAtomically((folder / "chain.json").string(), ChainSkeletonJson());

    // Declared ahead of the GL clean-up at the end of main, so the context outlives the layers and
    // resources released there.
    GLWindow gl;
    const bool drawing = gl.Open();
    std::filesystem::current_path(DORVEL_SOURCE_DIR);
    Viewport viewport(0, 0, Width, Height);
    GameObject* cameraObject = nullptr;
    if (drawing)
    {
        WindowManager::Instance()->SetStoredSize(Width, Height);
        GraphicSys::InitRenderState();
        GraphicSys::Init();
        GraphicSys::AddRenderLayer("Default", "", 0, 0, false, true, false, false, false, Color(1, 1, 1, 1));
        // The layer just added needs its GL objects before the first Render, and they can only be
        // made with the context open.
        for (RenderLayer* layer : GraphicSys::mRenderLayers)
            layer->InitGL();
        WindowManager::Instance()->GetViewports().push_back(&viewport);
        cameraObject = Manager::CreateObject("Camera", nullptr);
        Transform2D* cameraTransform = cameraObject->GetOrAddComponent<Transform2D>();
        cameraTransform->mLocalTransform.mScale = {5.0f, 5.0f, 1.0f};
        // No Manager walk runs in this benchmark, so world transforms are brought up to date by
        // hand, here and for each skeleton.
        cameraTransform->UpdateWorldTransform();
        cameraObject->GetOrAddComponent<Camera>();
    }
    // The key must match the mNameOfSpine given to the skeletons below. All 200 share this one
    // source, which main deletes at the end.
    GraphicSys::mSpineSources["chain"] = new SpineSource((folder / "tiny.atlas").string(), (folder / "chain.json").string());

    // Every skeleton stays on screen and animated: the editor's mode culls none.
    EditorMode = true;
    // A fixed step makes the animated time independent of the machine's speed: 300 frames are
    // always 5 seconds.
    DeltaTime = 1.0f / 60.0f;
    // The same seed puts the skeletons in the same places on every run, so that runs can be
    // compared.
    Random::Seed(1);
    std::vector<GameObject*> objects;
    std::vector<SpineAnimation*> skeletons;
    // Measured before any skeleton exists, as the baseline printed beside the draw times. Without
    // a window one frame is enough, since the figure is not printed.
    const FrameTime empty = MeasureFrames(skeletons, drawing, drawing ? 30 : 1);
    for (int i = 0; i < SkeletonCount; ++i)
    {
        GameObject* object = Manager::CreateObject("Skeleton", nullptr);
        Transform2D* transform = object->GetOrAddComponent<Transform2D>();
        // A Unit of 0.25 gives x = -4 for the first draw and y = -2 for the second.
        transform->mLocalTransform.mPosition = {Random::Unit() * 16.0f - 8.0f, Random::Unit() * 8.0f - 4.0f, 0.0f};
        transform->UpdateWorldTransform();
        SpineAnimation* spine = new SpineAnimation();
        spine->mNameOfSpine = "chain";
        spine->mRenderLayer = "Default";
        // Each skeleton has a depth of its own, from 0 to 199, so none ties with another in the
        // draw order.
        spine->mZ = float(i);
        object->AttachComponent(spine);
        spine->Init();
        // Staggers the poses along the one-second animation: skeleton 0 starts at 0, skeleton 50
        // at 0.5, so neighbours do not move in step.
        spine->Advance(i * 0.01f);
        objects.push_back(object);
        skeletons.push_back(spine);
    }

    // Three frames whose result is dropped, so that first-use costs stay out of the averages.
    MeasureFrames(skeletons, drawing, 3);
    // The counter keeps growing across calls, so only the difference counts: 300 frames that raise
    // it by 3000 give 10 draws per frame.
    const int runsBefore = SpriteBatch::RunsDrawn;
    const FrameTime batched = MeasureFrames(skeletons, drawing, frames);
    const double runsPerFrame = double(SpriteBatch::RunsDrawn - runsBefore) / frames;
    // The switch is global. It is turned off only after the batched runs were counted, and set
    // back once the comparison is done.
    SpriteBatch::Enabled = false;
    const FrameTime single = MeasureFrames(skeletons, drawing, drawing ? frames : 1);
    SpriteBatch::Enabled = true;

    std::printf("bench_spine: %d skeletons x %d bones, %d frames\n", SkeletonCount, BoneCount, frames);
    std::printf("  update: %.3f ms per frame\n", batched.update);
    if (drawing)
    {
        // The verdict compares the whole batched draw, wait included, with the goal. It is only
        // printed: the exit code stays 0 either way.
        std::printf("  draw:   %.3f ms per frame (%.3f of it submitting), %.0f batched draws per frame (goal under %.0f ms): "
                    "%s (GL: %s)\n",
                    batched.draw, batched.submit, runsPerFrame, GoalMs, batched.draw < GoalMs ? "met" : "not met",
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        std::printf("  draw skeleton by skeleton, in the same run: %.3f ms per frame\n", single.draw);
        std::printf("  an empty frame (clear and finish), in the same run: %.3f ms\n", empty.draw);
    }
    else
        std::printf("  draw:   skipped (no display for a GL context)\n");
    std::printf("  total:  %.3f ms per frame (this thread's processor time: %.3f ms)\n", batched.update + batched.draw,
                batched.cpu);

    // The skeletons go before the source they were built from, which is deleted further down.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        delete *it;
    // Still null when there was no window, and deleting null does nothing.
    delete cameraObject;
    for (auto& [name, source] : GraphicSys::mSpineSources)
        delete source;
    GraphicSys::mSpineSources.clear();
    if (drawing)
    {
        // The list holds the address of main's local viewport, so it is emptied before that goes
        // out of scope.
        WindowManager::Instance()->GetViewports().clear();
        GraphicSys::DeleteRenderLayers();
        GraphicSys::UnloadAll();
        GraphicSys::ReleaseBuiltIns();
    }
    std::filesystem::remove_all(folder);
    return 0;
}
