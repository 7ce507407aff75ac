/*
 * These tests write key, button and stick states straight into the global input maps and then ask
 * the action functions for their answer, with no SDL events involved. The answer depends on three
 * more globals as well: which device is in use, whether input is blocked and whether a prompt is
 * visible. SetUp puts all of these back to a neutral state, and one test also calls it between its
 * own cases.
 */
#include "core/EngineGlobals.h"
#include "data/Settings.h"
#include "platform/InputActions.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
    // Actions read the maps directly, so each test writes the states it needs.
    class Actions : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // An empty map stands for nothing pressed, since a key without an entry reads as Up.
            KeyboardStates.clear();
            ControllerButtonStates.clear();
            ControllerAxisValues.clear();
            InputBlocked = false;
            PromptVisible = false;
            Settings::Instance()->ControllerInUse = false;
        }

        void TearDown() override
        {
            InputBlocked = false;
            PromptVisible = false;
            Settings::Destroy();
        }

        static void UseController(bool on)
        {
            Settings::Instance()->ControllerInUse = on;
        }

        static void Stick(float x, float y)
        {
            ControllerAxisValues[SDL_CONTROLLER_AXIS_LEFTX] = x;
            ControllerAxisValues[SDL_CONTROLLER_AXIS_LEFTY] = y;
        }
    };

    struct Moves
    {
        bool left, up, down, right;
        // Compares all four directions at once, so a case also fails when an unexpected direction
        // fires.
        bool operator==(const Moves&) const = default;
    };

    Moves ReadMoves()
    {
        // Braced values are evaluated and stored from left to right, so this order has to match
        // the fields of Moves.
        return {MoveLeft(), MoveUp(), MoveDown(), MoveRight()};
    }
}

TEST_F(Actions, KeyboardMovesStartOnTheSecondFrameOfAPress)
{
    KeyboardStates[SDLK_a] = KeyStates::Pressed;
    // Movement answers to Held and not to Pressed, so the first frame of a press does not move
    // yet.
    EXPECT_FALSE(MoveLeft());
    KeyboardStates[SDLK_a] = KeyStates::Held;
    EXPECT_TRUE(MoveLeft());
    KeyboardStates[SDLK_w] = KeyStates::Held;
    KeyboardStates[SDLK_s] = KeyStates::Held;
    KeyboardStates[SDLK_d] = KeyStates::Held;
    EXPECT_EQ(ReadMoves(), (Moves{true, true, true, true}));
}

TEST_F(Actions, StickMovesNeedBothTheDeadZonedValueAndTheAngleBand)
{
    UseController(true);
    struct Case
    {
        float x, y;
        Moves expected;
    };
    const std::vector<Case> cases = {
        {-0.5f, 0.0f, {true, false, false, false}},
        {-0.3f, 0.0f, {false, false, false, false}}, // dead-zoned to about -0.118
        {0.5f, -0.5f, {false, false, false, false}}, // exactly on the up-right diagonal
        {0.0f, -0.8f, {false, true, false, false}},
        {0.0f, 0.8f, {false, false, true, false}},
        {0.8f, 0.1f, {false, false, false, true}},
        {-0.7f, -0.7035f, {true, true, false, false}}, // left band reaches past the diagonal
    };
    for (const Case& c : cases)
    {
        Stick(c.x, c.y);
        EXPECT_EQ(ReadMoves(), c.expected) << "stick " << c.x << ", " << c.y;
    }
}

TEST_F(Actions, OnlyTheDeviceInUseCounts)
{
    KeyboardStates[SDLK_d] = KeyStates::Held;
    // Key and stick point in opposite directions, so the answer tells which device was read.
    Stick(-0.8f, 0.0f);
    ControllerButtonStates[SDL_CONTROLLER_BUTTON_START] = KeyStates::Pressed;

    UseController(true);
    EXPECT_FALSE(MoveRight());
    EXPECT_TRUE(MoveLeft());
    EXPECT_TRUE(ActionPause());

    UseController(false);
    EXPECT_TRUE(MoveRight());
    EXPECT_FALSE(MoveLeft());
    EXPECT_FALSE(ActionPause());
}

TEST_F(Actions, InputBlockedSilencesOnlyTheGameplayActions)
{
    // Movement needs Held while the one-shot actions need Pressed, so the keys are set in two
    // groups. The left arrow is pressed separately because key a, the other key for menu left, is
    // Held here.
    for (SDL_Keycode key : {SDLK_a, SDLK_w, SDLK_s, SDLK_d})
        KeyboardStates[key] = KeyStates::Held;
    for (SDL_Keycode key : {SDLK_e, SDLK_h, SDLK_p, SDLK_SPACE})
        KeyboardStates[key] = KeyStates::Pressed;
    KeyboardStates[SDLK_LEFT] = KeyStates::Pressed;
    InputBlocked = true;

    EXPECT_EQ(ReadMoves(), (Moves{false, false, false, false}));
    EXPECT_FALSE(ActionJump(KeyStates::Held));
    EXPECT_FALSE(ActionInteract(KeyStates::Pressed));
    EXPECT_FALSE(ActionAttack(KeyStates::Pressed));
    EXPECT_FALSE(ActionHelp());

    // Pause, talk, accept and the menu actions must get through, or a blocked player could not
    // answer or leave a dialogue or menu.
    EXPECT_TRUE(ActionPause());
    EXPECT_TRUE(ActionTalk());
    EXPECT_TRUE(ActionAccept(KeyStates::Pressed));
    EXPECT_TRUE(MenuLeft());
    EXPECT_TRUE(MenuUpHeld());
}

TEST_F(Actions, VisiblePromptTurnsInteractAndJumpIntoTalk)
{
    // On the keyboard, talk and interact share key e, so a visible prompt must take it away from
    // interact. On the controller, button A is shared by jump and talk, and there jump gives way.
    PromptVisible = true;
    KeyboardStates[SDLK_e] = KeyStates::Pressed;
    EXPECT_FALSE(ActionInteract(KeyStates::Pressed));
    EXPECT_TRUE(ActionTalk());

    UseController(true);
    ControllerButtonStates[SDL_CONTROLLER_BUTTON_A] = KeyStates::Pressed;
    ControllerButtonStates[SDL_CONTROLLER_BUTTON_X] = KeyStates::Pressed;
    EXPECT_FALSE(ActionJump(KeyStates::Pressed));
    EXPECT_TRUE(ActionTalk());
    EXPECT_TRUE(ActionInteract(KeyStates::Pressed)) << "the controller's interact is X, not blocked by prompts";
}

TEST_F(Actions, EachActionAnswersToItsKeysAndButtons)
{
    struct Case
    {
        const char* what;
        std::function<bool()> action;
        std::vector<SDL_Keycode> keys;
        std::vector<uint8_t> buttons;
        // The state the action should answer to. Jump is asked for Released and attack for Held,
        // which shows that the requested state is passed through and not fixed to Pressed.
        KeyState state;
    };
    const KeyState pressed = KeyStates::Pressed;
    const std::vector<Case> cases = {
        {"jump", [] { return ActionJump(KeyStates::Released); }, {SDLK_w}, {SDL_CONTROLLER_BUTTON_A}, KeyStates::Released},
        {"attack", [] { return ActionAttack(KeyStates::Held); }, {SDLK_SPACE}, {SDL_CONTROLLER_BUTTON_B}, KeyStates::Held},
        {"help", ActionHelp, {SDLK_h}, {SDL_CONTROLLER_BUTTON_BACK}, pressed},
        {"pause", ActionPause, {SDLK_p, SDLK_ESCAPE}, {SDL_CONTROLLER_BUTTON_START}, pressed},
        {"menu left", MenuLeft, {SDLK_a, SDLK_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT}, pressed},
        {"menu right", MenuRight, {SDLK_d, SDLK_RIGHT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, pressed},
        {"menu down", MenuDown, {SDLK_s, SDLK_DOWN}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN}, pressed},
        {"menu up", MenuUp, {SDLK_w, SDLK_UP}, {SDL_CONTROLLER_BUTTON_DPAD_UP}, pressed},
        {"menu up held", MenuUpHeld, {SDLK_w}, {SDL_CONTROLLER_BUTTON_DPAD_UP}, KeyStates::Held},
        {"accept", [] { return ActionAccept(KeyStates::Pressed); }, {SDLK_e, SDLK_SPACE, SDLK_KP_ENTER, SDLK_RETURN},
         {SDL_CONTROLLER_BUTTON_A}, pressed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (SDL_Keycode key : c.keys)
        {
            // Clears the maps before each key, so every listed key has to trigger the action
            // alone, without help from the one before. It also switches back to the keyboard.
            SetUp();
            EXPECT_FALSE(c.action());
            KeyboardStates[key] = c.state;
            EXPECT_TRUE(c.action()) << "key " << key;
            // Picks a state that differs from the wanted one: Held normally, or Pressed when Held
            // is what the action wants.
            KeyboardStates[key] = c.state == KeyStates::Held ? KeyStates::Pressed : KeyStates::Held;
            EXPECT_FALSE(c.action()) << "key " << key << " in another state";
        }
        for (uint8_t button : c.buttons)
        {
            // The reset also turns the controller off, so it has to be switched on again for each
            // button.
            SetUp();
            UseController(true);
            ControllerButtonStates[button] = c.state;
            EXPECT_TRUE(c.action()) << "button " << int(button);
        }
    }
}

// The stored and requested values are both 4, so a plain comparison would match. The answer must
// still be false, because 4 is not one of the known states.
TEST_F(Actions, StateOutsideTheFourNeverMatches)
{
    KeyboardStates[SDLK_e] = 4;
    ControllerButtonStates[0] = 4;
    EXPECT_FALSE(IsKeyState(4, SDLK_e));
    EXPECT_FALSE(IsButtonState(4, 0));
    // Key x has no entry in the map and must read as Up.
    EXPECT_TRUE(IsKeyState(KeyStates::Up, SDLK_x));
}
