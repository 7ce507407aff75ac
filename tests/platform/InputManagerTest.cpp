/*
 * Feeds hand-made SDL events through the input pump and checks the global key, button, axis, mouse
 * and wheel state it leaves behind. Small builders make one event each, and the fixture's Frame
 * queues a list of them and runs PollInputEvents once, so one call stands for one frame and a
 * Pressed state ages by further calls. The stick tests bypass the queue and write raw axis values
 * straight into the map. All this state outlives a single test, so the fixture empties the maps
 * and the tests that set other globals assign them again at the end.
 */
#include "core/EngineGlobals.h"
#include "core/LoadingScreen.h"
#include "data/Settings.h"
#include "platform/InputManager.h"
#include "platform/NewAudioManager.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
    // Only the symbolic key code is filled in and the scancode stays 0, so these tests work
    // because the pump identifies keys by keysym.sym.
    SDL_Event KeyEvent(SDL_Keycode key, bool down, bool repeat = false)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }

    SDL_Event MouseButtonEvent(uint8_t button, bool down, int x, int y)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    SDL_Event WheelEvent(int x, int y)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.x = x;
        event.wheel.y = y;
        return event;
    }

    // The value is SDL's raw signed 16-bit reading, from -32768 to 32767; turning it into a
    // fraction is left to the pump.
    SDL_Event AxisEvent(uint8_t axis, int16_t value)
    {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = value;
        return event;
    }

    SDL_Event ControllerButtonEvent(uint8_t button, bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.button = button;
        return event;
    }

    SDL_Event WindowEvent(uint8_t what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    // Input state starts empty for every test, with SDL's event queue running.
    class Input : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The queue must be running before Frame can push anything. The assertion ends SetUp
            // on failure, and googletest then skips the test body.
            ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
            KeyboardStates.clear();
            ControllerButtonStates.clear();
            MouseButtonStates.clear();
            ControllerAxisValues.clear();
            MousePosition = {0, 0};
            MouseWheel = {0, 0};
        }

        void TearDown() override
        {
            SDL_Quit();
        }

        // One frame: the given events are queued, then the pump runs.
        static void Frame(const std::vector<SDL_Event>& events = {})
        {
            // Iterates by value because SDL_PushEvent takes a non-const pointer. SDL copies the
            // event into its queue, so the loop variable may go away afterwards.
            for (SDL_Event event : events)
                SDL_PushEvent(&event);
            PollInputEvents();
        }
    };
}

TEST_F(Input, KeyStatesFollowTheEventsFrameByFrame)
{
    // One scripted key history: states[f] is the value expected after the events of frames[f] were
    // pumped, so both lists must have the same length.
    struct Case
    {
        const char* what;
        std::vector<std::vector<SDL_Event>> frames;
        std::vector<KeyState> states; // after each frame
    };
    const SDL_Keycode k = SDLK_k;
    // The numbers are KeyStates values: 0 up, 1 pressed, 2 held, 3 released. Pressed and released
    // last one frame, then the next pump turns them into held and up. With several events in a
    // frame the last one decides, so a held key that goes up and down again reads 1, not 2.
    const std::vector<Case> cases = {
        {"press, hold, release", {{KeyEvent(k, true)}, {}, {KeyEvent(k, false)}, {}}, {1, 2, 3, 0}},
        {"down and up in one frame", {{KeyEvent(k, true), KeyEvent(k, false)}, {}}, {3, 0}},
        {"held, released and pressed in one frame",
         {{KeyEvent(k, true)}, {}, {KeyEvent(k, false), KeyEvent(k, true)}, {}},
         {1, 2, 1, 2}},
        {"key repeat of a held key", {{KeyEvent(k, true)}, {}, {KeyEvent(k, true, true), KeyEvent(k, true, true)}}, {1, 2, 2}},
        {"up without down", {{KeyEvent(k, false)}, {}}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without this a case would inherit the last state of the one before. The key repeat case
        // ends at 2, and the lone key-up after it would then count as a real release.
        KeyboardStates.clear();
        for (size_t f = 0; f < c.frames.size(); ++f)
        {
            Frame(c.frames[f]);
            EXPECT_EQ(KeyboardStates[k], c.states[f]) << "frame " << f;
            EXPECT_EQ(IsKeyPressed(k), c.states[f] == KeyStates::Pressed);
        }
    }
}

TEST_F(Input, UntouchedEntriesReadAsUpAndZero)
{
    EXPECT_FALSE(IsKeyPressed(SDLK_q));
    // The count must come after the read above: SetUp emptied the map, so the single entry shows
    // that asking for a key inserts it.
    EXPECT_EQ(KeyboardStates.count(SDLK_q), 1u);
    EXPECT_EQ(GetStickAxis(SDL_CONTROLLER_AXIS_RIGHTX), 0.0f);
    EXPECT_FALSE(IsLeftMouseReleased());
}

TEST_F(Input, MouseButtonsCarryTheirPositionAndTheWheelLastsOneFrame)
{
    // Two wheel events in one frame replace each other instead of adding up: 1 followed by -2
    // gives -2, where a sum would give -1.
    Frame({MouseButtonEvent(SDL_BUTTON_LEFT, true, 10, 20), WheelEvent(0, 1), WheelEvent(0, -2)});
    EXPECT_EQ(MouseButtonStates[SDL_BUTTON_LEFT], KeyStates::Pressed);
    EXPECT_EQ(MousePosition, glm::ivec2(10, 20));
    EXPECT_EQ(MouseWheel, glm::ivec2(0, -2)) << "the last wheel event wins";

    // No wheel event comes with this frame, so the pump itself has to set the wheel back to zero.
    Frame({MouseButtonEvent(SDL_BUTTON_LEFT, false, 30, 40)});
    EXPECT_TRUE(IsLeftMouseReleased());
    EXPECT_EQ(MousePosition, glm::ivec2(30, 40));
    EXPECT_EQ(MouseWheel, glm::ivec2(0, 0));

    // A plain motion moves the stored position without touching buttons; the left button goes from
    // released to up only because another frame has passed.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 5;
    motion.motion.y = 6;
    Frame({motion});
    EXPECT_EQ(MousePosition, glm::ivec2(5, 6));
    EXPECT_EQ(MouseButtonStates[SDL_BUTTON_LEFT], KeyStates::Up);
}

TEST_F(Input, AxisEventChangesOnlyTheAxisMap)
{
    Frame({MouseButtonEvent(SDL_BUTTON_RIGHT, true, 7, 8)});
    Frame({AxisEvent(SDL_CONTROLLER_AXIS_LEFTY, -16384)});
    // -16384 / 32768 is exactly -0.5. Dividing by 32767 would give about -0.500015, which this
    // comparison rejects.
    EXPECT_FLOAT_EQ(ControllerAxisValues[SDL_CONTROLLER_AXIS_LEFTY], -0.5f);
    EXPECT_EQ(MousePosition, glm::ivec2(7, 8));
    EXPECT_EQ(MouseButtonStates[SDL_BUTTON_RIGHT], KeyStates::Held);
    // SDL_Event is a union in which the axis and button members overlap, so an axis event handled
    // as a button event would leave an entry here.
    EXPECT_TRUE(ControllerButtonStates.empty());
}

TEST_F(Input, StickAxisHasADeadZoneAndSaturates)
{
    struct Case
    {
        float raw, expected;
    };
    // The expected values follow (|raw| - 0.22) / (0.9 - 0.22) with the sign kept. For 0.5 that is
    // 0.28 / 0.68 = 0.41176, and 0.95 would give 1.07, which is capped at 1. Both limits are
    // tested themselves: 0.22 still gives 0 and 0.9 already gives 1.
    for (const Case& c : {Case{0.219f, 0.0f}, Case{0.22f, 0.0f}, Case{0.5f, 0.41176f}, Case{0.95f, 1.0f},
                          Case{-0.5f, -0.41176f}, Case{-0.95f, -1.0f}, Case{0.9f, 1.0f}})
    {
        ControllerAxisValues[0] = c.raw;
        EXPECT_NEAR(GetStickAxis(0), c.expected, 1e-4f) << "raw " << c.raw;
    }
}

TEST_F(Input, StickPushedUpGivesANegativeAngle)
{
    ControllerAxisValues[0] = 0.0f;
    ControllerAxisValues[1] = -0.8f;
    // SDL reports a stick pushed up as a negative Y value, so the angle is atan2(-0.8, 0), which
    // is -pi/2.
    EXPECT_NEAR(GetStickAngle(0, 1), -M_PI / 2, 1e-6);
    ControllerAxisValues[0] = -0.1f; // raw values: no dead zone in the angle
    ControllerAxisValues[1] = 0.0f;
    // With the dead zone applied, -0.1 would become 0 and the direction would be lost; the raw
    // value still gives atan2(0, -0.1) = pi.
    EXPECT_NEAR(GetStickAngle(0, 1), M_PI, 1e-6);
}

TEST_F(Input, AnyInputPressedLastsTheFrameOfThePress)
{
    Frame({ControllerButtonEvent(SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_TRUE(AnyInputPressedFlag);
    EXPECT_EQ(ControllerButtonStates[SDL_CONTROLLER_BUTTON_A], KeyStates::Pressed);
    // An empty frame is enough to clear the flag although the button stays down, so the flag marks
    // the press and not the holding.
    Frame();
    EXPECT_FALSE(AnyInputPressedFlag);
    EXPECT_EQ(ControllerButtonStates[SDL_CONTROLLER_BUTTON_A], KeyStates::Held);
    Frame({ControllerButtonEvent(SDL_CONTROLLER_BUTTON_A, false)});
    EXPECT_FALSE(AnyInputPressedFlag) << "a release is not a press";
    Frame({MouseButtonEvent(SDL_BUTTON_MIDDLE, true, 0, 0)});
    EXPECT_TRUE(AnyInputPressedFlag);
}

TEST_F(Input, CloseRequestEndsTheLoop)
{
    // Set first so that the false below can only come from the quit event; it is set again at the
    // end because the flag outlives the test.
    Running = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Frame({quit});
    EXPECT_FALSE(Running);
    Running = true;
}

TEST_F(Input, FocusLossPausesOnlyPlayAndAlwaysMutes)
{
    // The last argument 0 keeps a driver already chosen in the environment. The audio system has
    // to exist here because the master mute checked below is kept by it.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(InitSystem());
    struct Case
    {
        const char* what;
        bool editorMode, inMenu, paused, loading;
        bool pausedAfter;
    };
    // Each case after plain play sets one flag. Edit mode, the menu and the loading screen keep
    // the focus loss from pausing, while a game already paused stays paused.
    for (const Case& c : {Case{"play", false, false, false, false, true}, Case{"edit mode", true, false, false, false, false},
                          Case{"menu", false, true, false, false, false}, Case{"already paused", false, false, true, false, true},
                          Case{"loading", false, false, false, true, false}})
    {
        SCOPED_TRACE(c.what);
        LoadingScreen::Instance()->mActive = c.loading;
        EditorMode = c.editorMode;
        InMenu = c.inMenu;
        Paused = c.paused;
        // Unmuted before each event, so that the mute seen afterwards comes from this focus loss
        // and not from the previous case.
        SetMasterMute(false);
        Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
        EXPECT_EQ(Paused, c.pausedAfter);
        EXPECT_TRUE(GetMasterMute());
    }

    // The last case left the loading screen active, so it is switched off before the focus-gain
    // checks.
    LoadingScreen::Instance()->mActive = false;
    Settings::Instance()->MasterMuted = false;
    Paused = true;
    Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_FALSE(GetMasterMute()) << "focus back restores the stored mute";
    EXPECT_TRUE(Paused) << "and does not unpause";
    // The master is unmuted at this point, so the mute read below must have been taken from the
    // setting when focus returned.
    Settings::Instance()->MasterMuted = true;
    Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_TRUE(GetMasterMute());

    CleanUp();
    // Dropping the settings object keeps the MasterMuted value changed above from reaching later
    // tests.
    Settings::Destroy();
    EditorMode = true;
    InMenu = false;
    Paused = false;
}
