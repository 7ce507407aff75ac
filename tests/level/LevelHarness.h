#pragma once
// Runs the whole program on a fixture level: the real start-up, the real frame loop and the
// real shutdown, inside a temporary copy of the data (so the repository's Assets are never
// rewritten), with a fixed frame time and scripted key input. Needs an X display (Xvfb).
//
//     LevelHarness harness("basic");          // tests/data/level/basic over the engine's data
//     harness.mSettings["NoEditor"] = true;
//     ASSERT_TRUE(harness.Start());
//     harness.RunFrames(10);
//     harness.SaveScreenshot("basic.png");
//     harness.Stop();                           // writes Settings.json and Levels.json
#include "core/MainLoop.h"
#include "level/WorkingFolder.h"
#include "support/VirtualPad.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <glm/vec2.hpp>
#include <json/json.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class LevelHarness
{
public:
    // fixture: a folder under tests/data/level whose contents are copied over the engine's
    // built-in data (shaders, sprites, fonts); "" for the built-in data alone.
    explicit LevelHarness(const std::string& fixture);
    // The repository's whole Assets tree (the game's own levels), copied.
    static constexpr const char* RepositoryData = "@repository";
    // Stops the program if a test did not.
    ~LevelHarness();

    // The settings written before start-up, over small-window, uncapped defaults.
    Json::Value mSettings;
    // The seed of the game's random draws: the same run plays the same way every time.
    unsigned mRandomSeed = 1;
    // The frame time every pass measures, in seconds.
    double mFrameSeconds = 1.0 / 60.0;

    // Passes rasterise nothing unless this is set before Start: the software renderer's pixel
    // work is most of a scripted run's time and no check reads it. Pixel reads and screenshots
    // draw their frame for real either way.
    bool mDrawEveryPass = false;
    // The game sees the display's real pointer too (for tests that warp it); by default it sees
    // only the pointer events queued by MouseMove and MouseButton.
    bool mRealPointer = false;

    // Writes the settings, then runs the program's start-up; false when it ended there.
    bool Start();
    // Runs passes of the real loop; stops early when Running is cleared.
    void RunFrames(int count);
    // Queues a key event for the next pass's input pump.
    void KeyDown(SDL_Keycode key);
    void KeyUp(SDL_Keycode key);
    // Plugs in a game controller that exists only inside SDL (after Start): the game sees
    // it at its next hot-plug check, as a real one. False when SDL refuses it.
    bool AttachController();
    // Presses or releases a button, or moves an axis (-32768..32767), of that controller;
    // the next pass's input pump reports the change.
    void ControllerButton(SDL_GameControllerButton button, bool down);
    void ControllerAxis(SDL_GameControllerAxis axis, int16_t value);
    // Unplugs it again.
    void DetachController();
    // The repository's shipped settings with this harness's settings over them (the small
    // window, no frame cap): for runs of the shipped levels.
    void TakeShippedSettings();
    // Makes the level at that index of the level list the first one; false when the list
    // cannot be read or written.
    bool SetFirstLevel(int index);
    // Queues a pointer move to window pixel (x, y), origin top left.
    void MouseMove(int x, int y);
    // Queues the left mouse button going down (true) or up (false) where the pointer is.
    void MouseButton(bool down);
    // Queues the window's close request for the next pass.
    void CloseWindow();
    // Draws the current state once more (as the last pass drew it) and writes it as a PNG;
    // false on failure.
    bool SaveScreenshot(const std::string& path) const;
    // The pixel 0xRRGGBB at window coordinates (origin top left), drawn the same way.
    uint32_t PixelAt(int x, int y) const;
    // Runs draw() with rasterising switched on, as a pass that draws for real.
    void DrawForReal(const std::function<void()>& draw) const;
    // The program's shutdown; writes Settings.json and Levels.json.
    void Stop();
    // The whole window's RGBA pixels, rows bottom-up, drawn the same way; empty without a window.
    std::vector<uint8_t> ReadFrame(int& width, int& height) const;

    bool Running() const { return mLoop != nullptr; }
    MainLoop* Loop() const { return mLoop.get(); }
    WorkingFolder& Folder() { return mFolder; }

private:
    WorkingFolder mFolder;
    std::unique_ptr<MainLoop> mLoop;
    uint64_t mNow = 0;
    VirtualPad mController;
    glm::ivec2 mMouse{0, 0};
};
