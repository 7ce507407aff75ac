/*
 * Opens real SDL windows with an OpenGL context and compares what the window manager remembers
 * with what SDL reports. Each test runs in its own temporary working folder: it writes a settings
 * file there, opens the window through the manager, then changes size, fullscreen or VSync and
 * looks at the viewports, the settings and the count of render target resizes. The manager and the
 * settings are process-wide singletons, so they are destroyed around each test. Tests that need a
 * window are skipped when it cannot be opened.
 */
#include "core/Log.h"
#include "data/FileSystem.h"
#include "data/Settings.h"
#include "platform/InputManager.h"
#include "platform/WindowManager.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <GL/glew.h>
#include <SDL.h>

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
    // Counts calls of the ResizeRenderTargets hook; being a global, it can be raised from a lambda
    // without captures.
    int gResizes = 0;

    // Keeps every shared library loaded now in memory until the process ends. SDL unloads
    // the GL driver when it shuts down, and the leak checker can neither name nor suppress
    // the driver's own small leaks once the driver's code is gone.
    void PinLoadedLibraries()
    {
        std::vector<std::string> names;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* list) {
                // The main program is listed with an empty name and is left out, as only libraries
                // need pinning. Returning 0 makes the walk go on.
                if (info->dlpi_name && info->dlpi_name[0] != '\0')
                    static_cast<std::vector<std::string>*>(list)->push_back(info->dlpi_name);
                return 0;
            },
            &names);
        // RTLD_NOLOAD loads nothing new and only finds libraries already in memory, while
        // RTLD_NODELETE marks them to stay when SDL later closes them.
        for (const std::string& name : names)
            dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }

    // Runs in a temporary working folder holding "Assets/Settings/Settings.json" with the
    // given window settings, and takes the window down again afterwards.
    class Window : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            mOldFolder = std::filesystem::current_path();
            // The settings path is relative, so the folder is changed before the singletons are
            // used again; they are then dropped so that nothing is left from an earlier test.
            std::filesystem::current_path(mFolder.Path());
            WindowManager::Destroy();
            Settings::Destroy();
            gResizes = 0;
            WindowManager::ResizeRenderTargets = [] { ++gResizes; };
            Log::SetSink([this](const std::string& line) { mLines.push_back(line); });
        }

        void TearDown() override
        {
            // Must come before the window and SDL are shut down, while the GL driver is still
            // loaded and can be found.
            PinLoadedLibraries();
            WindowManager* window = WindowManager::Instance();
            // The context is fetched before the window is destroyed and deleted afterwards. This
            // also runs for tests that never opened a window or already destroyed it, so
            // DestroyRenderWindow has to cope with having none.
            SDL_GLContext context = window->GetContext();
            window->DestroyRenderWindow();
            if (context)
                SDL_GL_DeleteContext(context);
            WindowManager::Destroy();
            WindowManager::ResizeRenderTargets = nullptr;
            Settings::Destroy();
            SDL_Quit();
            Log::SetSink(nullptr);
            // Restored last: destroying the window writes the settings by relative path, which
            // must still land in the temporary folder. The process must then leave that folder
            // before its owner removes it.
            std::filesystem::current_path(mOldFolder);
        }

        // Has to run before Open so that the file is there when the settings are read. The
        // maximised flag is stored as FullscreenWindowed and selects the kind of fullscreen, used
        // here together with fullscreen.
        void WriteSettings(bool fullscreen, bool maximised, bool vsync = false, bool debug = false)
        {
            const std::string text = std::string("{\"Settings\": {\"ResWidth\": 640, \"ResHeight\": 360, \"FPS\": 60,") +
                                     "\"Fullscreen\": " + (fullscreen ? "true" : "false") +
                                     ", \"FullscreenWindowed\": " + (maximised ? "true" : "false") +
                                     ", \"VSync\": " + (vsync ? "true" : "false") +
                                     ", \"Debug\": " + (debug ? "true" : "false") + "}}";
            ASSERT_TRUE(FileSystem::WriteTextAtomically("Assets/Settings/Settings.json", text));
        }

        // Opens the window, or skips the test where there is no display.
        bool Open()
        {
            // Tries out video support first and undoes the attempt, leaving the real start to the
            // manager. SetRenderWindow reports failure with true, hence the negation; such a
            // failure also leads to a skip.
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                return false;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return !WindowManager::Instance()->SetRenderWindow();
        }

        static SDL_DisplayMode Display()
        {
            SDL_DisplayMode mode{};
            SDL_GetCurrentDisplayMode(0, &mode);
            return mode;
        }

        // Asks SDL for the real size, while StoredSize gives the manager's own numbers. Tests
        // compare both because one could change without the other.
        static glm::ivec2 ActualSize()
        {
            glm::ivec2 size;
            SDL_GetWindowSize(WindowManager::Instance()->GetWindow(), &size.x, &size.y);
            return size;
        }

        static glm::ivec2 StoredSize()
        {
            return {WindowManager::Instance()->GetWidth(), WindowManager::Instance()->GetHeight()};
        }

        // The first viewport has to be the current one as well, start at the origin and fill the
        // given size.
        static void ExpectFirstViewportCovers(glm::ivec2 size)
        {
            const Viewport* first = WindowManager::Instance()->GetViewports().front();
            EXPECT_EQ(first, WindowManager::Instance()->GetCurrentViewport());
            EXPECT_EQ(first->mX, 0.0f);
            EXPECT_EQ(first->mY, 0.0f);
            EXPECT_EQ(first->mWidth, static_cast<float>(size.x));
            EXPECT_EQ(first->mHeight, static_cast<float>(size.y));
            EXPECT_EQ(first->mClearColor, Viewport::DefaultClearColor());
        }

        TempFolder mFolder;
        std::filesystem::path mOldFolder;
        std::vector<std::string> mLines;
    };
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in and has to
// leave the test itself. The do-while makes it behave as a single statement.
#define OPEN_OR_SKIP()                                  \
    do                                                  \
    {                                                   \
        if (!Open())                                    \
            GTEST_SKIP() << "no display for a window";  \
    } while (false)

TEST_F(Window, BeforeSetUpTheStoredSizeIs800By400WithoutAWindow)
{
    EXPECT_EQ(StoredSize(), glm::ivec2(800, 400));
    EXPECT_EQ(WindowManager::Instance()->GetWindow(), nullptr);
    EXPECT_TRUE(WindowManager::Instance()->GetViewports().empty());
    const glm::mat4 aspect = WindowManager::Instance()->GetAspectMatrix();
    // The matrix scales X by height / width, here 400 / 800 = 0.5, and leaves Y and Z alone.
    EXPECT_FLOAT_EQ(aspect[0][0], 0.5f);
    EXPECT_FLOAT_EQ(aspect[1][1], 1.0f);
    EXPECT_FLOAT_EQ(aspect[2][2], 1.0f);
}

TEST_F(Window, WindowedOpensAtTheConfiguredSizeWithACompatibilityContext)
{
    WriteSettings(false, false, true);
    OPEN_OR_SKIP();
    SDL_Window* window = WindowManager::Instance()->GetWindow();
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Dorvelhaven");
    EXPECT_EQ(ActualSize(), glm::ivec2(640, 360));
    EXPECT_EQ(StoredSize(), glm::ivec2(640, 360));
    // SDL_WINDOW_FULLSCREEN_DESKTOP is made of two bits that include plain SDL_WINDOW_FULLSCREEN,
    // so zero rules out both kinds.
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    EXPECT_FLOAT_EQ(WindowManager::Instance()->GetAspectMatrix()[0][0], 360.0f / 640.0f);

    ASSERT_EQ(WindowManager::Instance()->GetViewports().size(), 2u);
    ExpectFirstViewportCovers({640, 360});
    // The second viewport is a fifth of the window each way: 640 / 5 = 128 and 360 / 5 = 72.
    const Viewport* small = WindowManager::Instance()->GetViewports()[1];
    EXPECT_EQ(small->mWidth, 128.0f);
    EXPECT_EQ(small->mHeight, 72.0f);

    GLint major = 0, minor = 0, profile = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    // Version 3.3 becomes 33, so one comparison covers major and minor number.
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_EQ(profile & GL_CONTEXT_CORE_PROFILE_BIT, 0);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The core profile dropped GL_CLAMP and would report an invalid enum, so this shows that the
    // old value is accepted in practice and not just that the profile bit is clear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "GL_CLAMP is usable";
    glDeleteTextures(1, &texture);

    // Opening at the configured size calls no resize hook, unlike opening in fullscreen, which
    // counts one.
    EXPECT_EQ(gResizes, 0);
}

TEST_F(Window, FullscreenKindsTakeTheDisplaySize)
{
    for (bool maximised : {false, true})
    {
        SCOPED_TRACE(maximised ? "maximised" : "desktop fullscreen");
        // Both kinds run in one test, so the fixture is restarted by hand to give each a fresh
        // window, settings and resize count. The first pass takes down the SetUp made by
        // googletest, whose own TearDown later ends the last pass.
        TearDown();
        SetUp();
        WriteSettings(true, maximised);
        OPEN_OR_SKIP();
        const SDL_DisplayMode display = Display();
        const glm::ivec2 displaySize(display.w, display.h);
        EXPECT_EQ(StoredSize(), displaySize);
        EXPECT_EQ(ActualSize(), displaySize);
        const Uint32 flags = SDL_GetWindowFlags(WindowManager::Instance()->GetWindow());
        // The masked value is compared with the whole constant, since a nonzero result could come
        // from one of its two bits. The maximised kind fills the display without being an SDL
        // fullscreen window.
        EXPECT_EQ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP, !maximised);
        ExpectFirstViewportCovers(displaySize);
        EXPECT_TRUE(Settings::Instance()->Fullscreen);
        EXPECT_EQ(gResizes, 1);

        // Leaving fullscreen goes back to the 640 by 360 from the settings, not to the display
        // size, and brings the second resize.
        WindowManager::Instance()->ToggleFullscreen();
        EXPECT_FALSE(Settings::Instance()->Fullscreen);
        EXPECT_EQ(StoredSize(), glm::ivec2(640, 360));
        EXPECT_EQ(ActualSize(), glm::ivec2(640, 360));
        ExpectFirstViewportCovers({640, 360});
        EXPECT_EQ(gResizes, 2);
    }
}

TEST_F(Window, ResolutionWaitsWhileFullscreen)
{
    WriteSettings(true, false);
    OPEN_OR_SKIP();
    const SDL_DisplayMode display = Display();
    // In fullscreen the new resolution is only noted in the settings, and the window keeps the
    // display size until SetWindowed applies 960 by 540.
    WindowManager::Instance()->SetResolution(960, 540);
    EXPECT_EQ(Settings::Instance()->ResWidth, 960);
    EXPECT_EQ(StoredSize(), glm::ivec2(display.w, display.h));
    WindowManager::Instance()->SetWindowed();
    EXPECT_EQ(StoredSize(), glm::ivec2(960, 540));
    EXPECT_EQ(ActualSize(), glm::ivec2(960, 540));

    WindowManager::Instance()->SetResolution(1280, 720);
    EXPECT_EQ(ActualSize(), glm::ivec2(1280, 720)) << "windowed: applied at once";
    ExpectFirstViewportCovers({1280, 720});
}

TEST_F(Window, VSyncToggleTwiceRestoresIntervalAndSetting)
{
    WriteSettings(false, false, false, true);
    OPEN_OR_SKIP();
    // This line depends on Debug being true in the settings; its 0 and 60 are the VSync and FPS
    // values from the file.
    EXPECT_EQ(std::count(mLines.begin(), mLines.end(), "--------Vsync: 0 | FPS: 60"), 1);
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 0);
    WindowManager::Instance()->ToggleVSync();
    EXPECT_TRUE(Settings::Instance()->VSync);
    WindowManager::Instance()->ToggleVSync();
    EXPECT_FALSE(Settings::Instance()->VSync);
    EXPECT_EQ(SDL_GL_GetSwapInterval(), 0);
}

TEST_F(Window, DestroyingTheWindowWritesTheSettings)
{
    WriteSettings(false, false);
    OPEN_OR_SKIP();
    // The file written before contains no 1600, so finding it later shows that destroying the
    // window saved the changed settings.
    Settings::Instance()->ResWidth = 1600;
    WindowManager::Instance()->DestroyRenderWindow();
    EXPECT_EQ(WindowManager::Instance()->GetWindow(), nullptr);
    EXPECT_TRUE(WindowManager::Instance()->GetViewports().empty());
    const std::string text = FileSystem::ReadText("Assets/Settings/Settings.json").value_or("");
    EXPECT_NE(text.find("1600"), std::string::npos);
}

TEST_F(Window, MouseOnTheWindowEdgeCountsAsInside)
{
    WriteSettings(false, false);
    OPEN_OR_SKIP();
    SDL_Window* window = WindowManager::Instance()->GetWindow();
    int left = 0, top = 0;
    SDL_GetWindowPosition(window, &left, &top);
    // A 640 by 360 window covers offsets 0 to 639 and 0 to 359, so this point is one past the last
    // pixel both ways and still has to count as inside.
    SDL_WarpMouseGlobal(left + 640, top + 360);
    SDL_PumpEvents();
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    // Some displays ignore requests to move the pointer, and the check would then say nothing
    // about the edge, so the real position is confirmed first.
    if (x != left + 640 || y != top + 360)
        GTEST_SKIP() << "the display does not let the pointer be moved " << x << "," << y << " vs " << left << "," << top;
    EXPECT_TRUE(IsMouseInsideWindow());
    // Only X is outside now, by one more pixel; Y is well within the window, so the result depends
    // on the right edge alone.
    SDL_WarpMouseGlobal(left + 641, top + 100);
    SDL_PumpEvents();
    EXPECT_FALSE(IsMouseInsideWindow());
}
