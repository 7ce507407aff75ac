/*
 * A virtual joystick registered with SDL stands in for real hardware, so opening, rumble,
 * hot-plugging and button input can be tested on a machine without a pad. The tests attach or
 * detach it, call the controller functions, and then check the global handles, the settings flag
 * and the count kept by the rumble callback. Each test starts SDL afresh and shuts it down again.
 */
#include "core/EngineGlobals.h"
#include "data/Settings.h"
#include "platform/GameController.h"
#include "platform/InputManager.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace
{
    // Global because SDL calls back through a plain function pointer, which cannot carry a
    // fixture. The count is reset in SetUp.
    int gRumbles = 0;
    Uint16 gLastRumble = 0;

    int SDLCALL CountRumble(void*, Uint16 low, Uint16)
    {
        ++gRumbles;
        gLastRumble = low;
        return 0;
    }

    // A game controller that exists only inside SDL: SDL treats it as plugged in from the
    // moment it is attached until it is detached.
    int AttachVirtualController()
    {
        // Zeroed first so that the callbacks left out are null. SDL checks the version field, and
        // the game controller type lets it treat the device as a controller and not just a
        // joystick.
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        desc.Rumble = &CountRumble;
        return SDL_JoystickAttachVirtualEx(&desc);
    }

    class Controller : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
            ControllerButtonStates.clear();
            gRumbles = 0;
        }

        void TearDown() override
        {
            // The controller is closed while SDL is still running; after SDL_Quit its handle would
            // no longer be valid.
            CloseController();
            Settings::Destroy();
            SDL_Quit();
        }
    };
}

TEST_F(Controller, NoControllerLeavesBothHandlesEmptyAndRumbleFails)
{
    InitController();
    EXPECT_EQ(GameControllerHandle, nullptr);
    EXPECT_EQ(HapticHandle, nullptr);
    EXPECT_EQ(Rumble(0.5f), -1);

    Settings::Instance()->Controller = true;
    // Starts from a stale "in use" flag, which the hot-plug check has to clear once it finds
    // nothing connected. The test assumes no real controller is plugged in.
    Settings::Instance()->ControllerInUse = true;
    UpdateControllerHotPlug();
    EXPECT_FALSE(Settings::Instance()->ControllerInUse);
}

TEST_F(Controller, AttachedControllerIsOpenedAtStartAndRumbles)
{
    const int index = AttachVirtualController();
    ASSERT_GE(index, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(index));
    InitController();
    ASSERT_NE(GameControllerHandle, nullptr);
    EXPECT_EQ(Rumble(0.5f), 1);
    EXPECT_EQ(gRumbles, 1);
    // Half of 0xFFFF is 32767.5, and the fraction is dropped, leaving 0x7FFF.
    EXPECT_EQ(gLastRumble, 0x7FFF);
    SDL_JoystickDetachVirtual(index);
}

TEST_F(Controller, HotPlugOpensAndClosesAndFollowsTheSetting)
{
    Settings* settings = Settings::Instance();
    settings->Controller = false;
    UpdateControllerHotPlug();
    EXPECT_EQ(GameControllerHandle, nullptr);

    const int index = AttachVirtualController();
    ASSERT_GE(index, 0) << SDL_GetError();
    UpdateControllerHotPlug();
    ASSERT_NE(GameControllerHandle, nullptr);
    // The device is opened whatever the setting says. ControllerInUse needs both an open
    // controller and the setting, so turning the setting on is enough at the next check.
    EXPECT_FALSE(settings->ControllerInUse) << "setting Controller is off";
    settings->Controller = true;
    UpdateControllerHotPlug();
    EXPECT_TRUE(settings->ControllerInUse);

    // A button on the pad reaches the state map through the event pump.
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(GameControllerHandle);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
    PollInputEvents();
    EXPECT_EQ(ControllerButtonStates[SDL_CONTROLLER_BUTTON_B], KeyStates::Pressed);

    SDL_JoystickDetachVirtual(index);
    // Lets SDL process the removal before the hot-plug check looks at the connection.
    PollInputEvents();
    UpdateControllerHotPlug();
    EXPECT_EQ(GameControllerHandle, nullptr);
    EXPECT_FALSE(settings->ControllerInUse);

    const int again = AttachVirtualController();
    ASSERT_GE(again, 0);
    UpdateControllerHotPlug();
    EXPECT_NE(GameControllerHandle, nullptr) << "plugging back opens joystick 0 again";
    EXPECT_TRUE(settings->ControllerInUse);
    SDL_JoystickDetachVirtual(again);
}
