// Updates and draws 200 skeletons of 20 bones each and prints the milliseconds one frame
// of that takes (animation update and pose, vertex building, upload and draw). Without a
// display it measures the update alone.
#include "core/EngineGlobals.h"
#include "data/FileSystem.h"
#include "graphics/GraphicSys.h"
#include "graphics/Shader.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpineSource.h"

#include <GL/glew.h>
#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

namespace
{
    constexpr int SkeletonCount = 200;
    constexpr int BoneCount = 20;
    constexpr int Frames = 300;

    // A chain of bones, one region per bone on its own slot, every fifth slot additive, and
    // an animation that turns each bone along a bezier and tints its slot.
    std::string ChainSkeletonJson()
    {
        std::string bones = "{ \"name\": \"b0\" }", slots, skin, rotate, colour;
        for (int i = 0; i < BoneCount; ++i)
        {
            const std::string bone = "b" + std::to_string(i), slot = "s" + std::to_string(i);
            if (i > 0)
                bones += ", { \"name\": \"" + bone + "\", \"parent\": \"b" + std::to_string(i - 1) +
                         "\", \"x\": 12, \"rotation\": 5 }";
            slots += std::string(i ? ", " : "") + "{ \"name\": \"" + slot + "\", \"bone\": \"" + bone +
                     "\", \"attachment\": \"body\"" + (i % 5 == 4 ? ", \"blend\": \"additive\"" : "") + " }";
            skin += std::string(i ? ", " : "") + "\"" + slot + "\": { \"body\": { \"width\": 16, \"height\": 16 } }";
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

    struct GLWindow
    {
        SDL_Window* window = nullptr;
        SDL_GLContext context = nullptr;

        bool Open()
        {
            if (SDL_Init(SDL_INIT_VIDEO) != 0)
                return false;
            window = SDL_CreateWindow("bench_spine", 0, 0, 640, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            if (!window || !(context = SDL_GL_CreateContext(window)))
                return false;
            glewExperimental = GL_TRUE;
            return glewInit() == GLEW_OK;
        }
        ~GLWindow()
        {
            if (context)
                SDL_GL_DeleteContext(context);
            if (window)
                SDL_DestroyWindow(window);
            SDL_Quit();
        }
    };
}

int main()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_spine";
    std::filesystem::create_directories(folder);
    const std::string data = std::string(DORVEL_SOURCE_DIR) + "/tests/data/spine/";
    std::filesystem::copy_file(data + "tiny.atlas", folder / "tiny.atlas", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(data + "tiny.png", folder / "tiny.png", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(data + "tiny2.png", folder / "tiny2.png", std::filesystem::copy_options::overwrite_existing);
    FileSystem::WriteTextAtomically((folder / "chain.json").string(), ChainSkeletonJson());

    GLWindow gl;
    const bool drawing = gl.Open();
    std::filesystem::current_path(DORVEL_SOURCE_DIR);
    std::unique_ptr<Shader> shader;
    if (drawing)
    {
        shader = std::make_unique<Shader>("Assets/Shaders/VertexTransform.vert", "Assets/Shaders/Multiply.frag");
        glEnable(GL_BLEND);
    }
    GraphicSys::mSpineSources["chain"] = new SpineSource((folder / "tiny.atlas").string(), (folder / "chain.json").string());

    EditorMode = false;
    DeltaTime = 1.0f / 60.0f;
    std::vector<std::unique_ptr<SpineAnimation>> skeletons;
    for (int i = 0; i < SkeletonCount; ++i)
    {
        skeletons.push_back(std::make_unique<SpineAnimation>());
        skeletons.back()->mNameOfSpine = "chain";
        skeletons.back()->Init();
        skeletons.back()->Advance(i * 0.01f);
        skeletons.back()->mProgram = shader.get();
    }

    using Clock = std::chrono::steady_clock;
    double updateSeconds = 0, drawSeconds = 0;
    for (int frame = 0; frame < Frames; ++frame)
    {
        const auto start = Clock::now();
        for (auto& spine : skeletons)
            spine->Update();
        const auto updated = Clock::now();
        if (drawing)
        {
            glClear(GL_COLOR_BUFFER_BIT);
            shader->Use();
            shader->SetMat4("proj", glm::ortho(-3.2f, 3.2f, -2.4f, 2.4f));
            for (auto& spine : skeletons)
                spine->Draw();
            glFinish();
        }
        updateSeconds += std::chrono::duration<double>(updated - start).count();
        drawSeconds += std::chrono::duration<double>(Clock::now() - updated).count();
    }
    std::printf("bench_spine: %d skeletons x %d bones, %d frames\n", SkeletonCount, BoneCount, Frames);
    std::printf("  update: %.3f ms per frame\n", updateSeconds * 1000.0 / Frames);
    if (drawing)
        std::printf("  draw:   %.3f ms per frame (GL: %s)\n", drawSeconds * 1000.0 / Frames,
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    else
        std::printf("  draw:   skipped (no display for a GL context)\n");
    std::printf("  total:  %.3f ms per frame\n", (updateSeconds + drawSeconds) * 1000.0 / Frames);

    skeletons.clear();
    for (auto& [name, source] : GraphicSys::mSpineSources)
        delete source;
    GraphicSys::mSpineSources.clear();
    shader.reset();
    std::filesystem::remove_all(folder);
    return 0;
}
