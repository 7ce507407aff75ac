#include "level/LevelHarness.h"

#include "core/EngineGlobals.h"
#include "core/Main.h"
#include "data/JsonFile.h"
#include "graphics/GraphicSys.h"
#include "physics/ColliderChanges.h"

#include <GL/glew.h>
#include <gtest/gtest.h>
#include <SDL.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

namespace
{
    const char* const EngineDataFolders[] = {"Assets/Shaders", "Assets/Sprites", "Assets/Fonts"};

    // Shutdown unloads the GL driver and the X libraries with SDL, and with them the globals
    // through which they still reach what they allocated once; the leak checker would then
    // report those blocks from an unknown module. Kept loaded, the blocks stay reachable.
    void KeepGLDriverLoaded()
    {
        const char* const libraries[] = {"libGLX_mesa.so.0", "libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                         "libglapi.so.0", "libGLdispatch.so.0", "libX11.so.6", "libXext.so.6",
                                         "libXcursor.so.1", "libXi.so.6", "libXrandr.so.2", "libXinerama.so.1",
                                         "libXss.so.1", "libXxf86vm.so.1"};
        for (const char* library : libraries)
            dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }

    // Marks the pointer events the harness queues itself.
    constexpr Uint32 HarnessMouse = 0x4841524E;

    bool IsPointerEvent(const SDL_Event& event)
    {
        return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
               event.type == SDL_MOUSEWHEEL;
    }

    // Tests run side by side on one display: each new window takes the focus from the others
    // (a level losing the focus pauses), and the display's one pointer, moved by another test,
    // can pass over this window. Scripted runs ignore the focus and see only their own pointer,
    // unless the test drives the real pointer itself.
    int DropForeignEvents(void* harness, SDL_Event* event)
    {
        const bool focus = event->type == SDL_WINDOWEVENT && (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                                             event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        if (focus)
            return 0;
        if (!IsPointerEvent(*event) || static_cast<const LevelHarness*>(harness)->mRealPointer)
            return 1;
        // Motion and buttons carry the id in the same place.
        return event->motion.which == HarnessMouse ? 1 : 0;
    }

    void PushKey(Uint32 type, SDL_Keycode key)
    {
        SDL_Event event{};
        event.type = type;
        event.key.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&event);
    }
}

LevelHarness::LevelHarness(const std::string& fixture)
{
    // The software GL driver's own worker threads are not instrumented: under
    // ThreadSanitizer they would report the driver's races, not ours.
    setenv("LP_NUM_THREADS", "0", 0);
    KeepGLDriverLoaded();
    const std::filesystem::path source = DORVEL_SOURCE_DIR;
    if (fixture == RepositoryData)
        mFolder.CopyFrom(source / "Assets", "Assets");
    for (const char* folder : EngineDataFolders)
        if (fixture != RepositoryData && std::filesystem::exists(source / folder))
            mFolder.CopyFrom(source / folder, folder);
    if (!fixture.empty() && fixture != RepositoryData)
        mFolder.CopyFrom(std::filesystem::path(DORVEL_TEST_DATA) / "level" / fixture);

    mSettings["ResWidth"] = 640;
    mSettings["ResHeight"] = 360;
    mSettings["Fullscreen"] = false;
    mSettings["VSync"] = false;
    mSettings["CapFps"] = false;
    mSettings["FPS"] = 60;
    mSettings["MasterVol"] = 1.0;
    mSettings["SfxVol"] = 1.0;
    mSettings["MusicVol"] = 1.0;
    mSettings["NoEditor"] = true;
    mSettings["ThreadedAssetLoader"] = false;
}

LevelHarness::~LevelHarness()
{
    if (mLoop)
        Stop();
}

bool LevelHarness::Start()
{
    Json::Value root;
    root["Settings"] = mSettings;
    JsonFile::Save("Assets/Settings/Settings.json", root, "LevelHarness", "Start");

    // Every run starts from the engine's initial state, as a fresh process would.
    ::Running = true;
    EditorMode = true;
    Paused = InMenu = RestartLevel = false;
    LoadingScreenMode = 0;
    DeltaTime = 0.0f;
    LevelTime = ShipDistance = 0.0;
    NextObjectId = 0;
    // SDL holds back controller events while the window lacks the focus, which a test's
    // window loses to every window opened after it: the virtual pad must reach it anyway.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");

    // Every scripted run also proves that whatever moves a collider or changes its shape
    // tells the collision pass: stale bounds would be a collision missed in the game.
    ColliderChanges::SetChecking(true);
    GameState* first = Dorvelhaven::StartUp(mRandomSeed);
    if (!first)
        return false;
    if (!mDrawEveryPass)
        glEnable(GL_RASTERIZER_DISCARD);
    SDL_SetEventFilter(DropForeignEvents, this);
    SDL_FlushEvent(SDL_WINDOWEVENT);
    Paused = false;
    const uint64_t frameTicks = static_cast<uint64_t>(mFrameSeconds * FrameTimer::TicksPerSecond);
    // Each pass reads the clock at its start and at its end: one frame time apart.
    FrameTimer timer([this, frameTicks] { return mNow += frameTicks; }, [](uint32_t) {});
    mLoop = std::make_unique<MainLoop>(first, Dorvelhaven::LevelServices(), std::move(timer));
    return true;
}

void LevelHarness::RunFrames(int count)
{
    for (int i = 0; i < count && mLoop && ::Running; ++i)
        mLoop->RunPass();
}

void LevelHarness::KeyDown(SDL_Keycode key)
{
    PushKey(SDL_KEYDOWN, key);
}

void LevelHarness::KeyUp(SDL_Keycode key)
{
    PushKey(SDL_KEYUP, key);
}

bool LevelHarness::AttachController()
{
    return mController.Attach("Harness pad");
}

void LevelHarness::ControllerButton(SDL_GameControllerButton button, bool down)
{
    mController.Button(button, down);
}

void LevelHarness::ControllerAxis(SDL_GameControllerAxis axis, int16_t value)
{
    mController.Axis(axis, value);
}

void LevelHarness::DetachController()
{
    mController.Detach();
}

void LevelHarness::TakeShippedSettings()
{
    Json::Value shipped;
    JsonFile::Load(std::string(DORVEL_SOURCE_DIR) + "/Assets/Settings/Settings.json", shipped, "LevelHarness",
                   "TakeShippedSettings");
    for (const std::string& key : mSettings.getMemberNames())
        shipped["Settings"][key] = mSettings[key];
    mSettings = shipped["Settings"];
}

bool LevelHarness::SetFirstLevel(int index)
{
    Json::Value list;
    if (!JsonFile::Load("Assets/Levels/Levels.json", list, "LevelHarness", "SetFirstLevel"))
        return false;
    list["FirstLevel"] = index;
    return JsonFile::Save("Assets/Levels/Levels.json", list, "LevelHarness", "SetFirstLevel");
}

void LevelHarness::MouseMove(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = HarnessMouse;
    event.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.motion.x = x;
    event.motion.y = y;
    mMouse = {x, y};
    SDL_PushEvent(&event);
}

void LevelHarness::MouseButton(bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = HarnessMouse;
    event.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = mMouse.x;
    event.button.y = mMouse.y;
    SDL_PushEvent(&event);
}

void LevelHarness::CloseWindow()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

std::vector<uint8_t> LevelHarness::ReadFrame(int& width, int& height) const
{
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    width = height = 0;
    if (!window)
        return {};
    SDL_GL_GetDrawableSize(window, &width, &height);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // The front buffer cannot be read back everywhere (not under Xvfb), so the last frame's
    // state is drawn once more into the back buffer and read there, without a swap.
    DrawForReal([&] {
        GraphicSys::Render();
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    });
    return pixels;
}

void LevelHarness::DrawForReal(const std::function<void()>& draw) const
{
    const bool discarding = glIsEnabled(GL_RASTERIZER_DISCARD);
    glDisable(GL_RASTERIZER_DISCARD);
    draw();
    if (discarding)
        glEnable(GL_RASTERIZER_DISCARD);
}

bool LevelHarness::SaveScreenshot(const std::string& path) const
{
    int width = 0, height = 0;
    std::vector<uint8_t> pixels = ReadFrame(width, height);
    if (pixels.empty())
        return false;
    // The window shows the colour alone; the framebuffer's alpha is what blending left there.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    // GL rows run bottom-up; the PNG's top-down.
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

uint32_t LevelHarness::PixelAt(int x, int y) const
{
    int width = 0, height = 0;
    const std::vector<uint8_t> pixels = ReadFrame(width, height);
    if (pixels.empty() || x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const uint8_t* p = &pixels[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

void LevelHarness::Stop()
{
    DetachController();
    if (!mLoop)
        return;
    Dorvelhaven::ShutDown(*mLoop);
    mLoop.reset();
    EXPECT_EQ(ColliderChanges::StaleFound(), 0u) << "a collider moved or changed its shape unseen (see the log)";
    ColliderChanges::SetChecking(false);
}
