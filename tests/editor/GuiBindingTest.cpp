// The GUI's view of the keyboard, and the console's lines.
#include "editor/EditorConsole.h"
#include "editor/GuiPlatform.h"

#include <gtest/gtest.h>

namespace
{
    // The characters come back as code points. The narrowing cast is enough because the cases here
    // expect plain ASCII.
    std::string Typed(const std::map<SDL_Keycode, KeyState>& keys, bool capsLock = false)
    {
        std::string text;
        for (unsigned c : TranslateKeyboard(keys, capsLock).characters)
            text += static_cast<char>(c);
        return text;
    }
}

TEST(GuiBinding, KeysPressedThisFrameType)
{
    using namespace KeyStates;
    // Shift and Caps Lock each give a capital, and together they do not cancel. Shift turns minus
    // into an underscore but leaves 1 alone. Several keys in one frame type in the map's keycode
    // order, not in order of pressing, hence "70." with 7 before 0. Held keys, editing keys,
    // modifiers and arrows type nothing.
    const struct
    {
        std::map<SDL_Keycode, KeyState> keys;
        bool capsLock;
        std::string typed;
    } cases[] = {
        {{{SDLK_a, Pressed}}, false, "a"},
        {{{SDLK_a, Pressed}, {SDLK_LSHIFT, Held}}, false, "A"},
        {{{SDLK_a, Pressed}, {SDLK_LSHIFT, Held}}, true, "A"},
        {{{SDLK_a, Pressed}}, true, "A"},
        {{{SDLK_1, Pressed}, {SDLK_RSHIFT, Held}}, false, "1"},
        {{{SDLK_MINUS, Pressed}, {SDLK_LSHIFT, Held}}, false, "_"},
        {{{SDLK_MINUS, Pressed}}, false, "-"},
        {{{SDLK_KP_7, Pressed}, {SDLK_KP_0, Pressed}, {SDLK_KP_PERIOD, Pressed}}, false, "70."},
        {{{SDLK_KP_DIVIDE, Pressed}, {SDLK_KP_MINUS, Pressed}}, false, "/-"},
        {{{SDLK_a, Held}, {SDLK_BACKSPACE, Pressed}, {SDLK_DELETE, Pressed}, {SDLK_LCTRL, Pressed}}, false, ""},
        {{{SDLK_UP, Pressed}, {SDLK_DOWN, Pressed}, {SDLK_LEFT, Pressed}, {SDLK_RIGHT, Pressed}}, false, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Typed(c.keys, c.capsLock), c.typed);
    }

    // Letter keycodes are their ASCII codes, so this presses a to t. Only the first 16 characters
    // get through, and q to t are dropped.
    std::map<SDL_Keycode, KeyState> twenty;
    for (SDL_Keycode key = SDLK_a; key < SDLK_a + 20; ++key)
        twenty[key] = Pressed;
    EXPECT_EQ(Typed(twenty), "abcdefghijklmnop");
}

// Keys count as down from their second frame; the arrows move the text cursor as keys.
TEST(GuiBinding, HeldKeysAreDown)
{
    using namespace KeyStates;
    const GuiKeyboard keyboard = TranslateKeyboard(
        {{SDLK_BACKSPACE, Held}, {SDLK_a, Pressed}, {SDLK_LEFT, Held}, {SDLK_UP, Held}, {SDLK_z, Released}}, false);
    EXPECT_TRUE(keyboard.down[SDLK_BACKSPACE]);
    EXPECT_FALSE(keyboard.down[SDLK_a]);
    EXPECT_FALSE(keyboard.down[SDLK_z]);
    // SDL gives arrows very large keycodes, so a held arrow shows up in a small slot instead of
    // under its own code.
    EXPECT_TRUE(keyboard.down[15]);
    EXPECT_FALSE(keyboard.down[14]);
}

TEST(Console, LinesAreCutAndColouredByTheirText)
{
    EditorConsole console;
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines().front(), "Welcome to Dorvelhaven!");
    console.AddLog("%s", std::string(2000, 'x').c_str());
    EXPECT_EQ(console.Lines().back(), std::string(EditorConsole::MaxLineLength, 'x'));
    // Clear takes the welcome line away too, so the next line stands alone.
    console.Clear();
    console.AddLog("only %d", 1);
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"only 1"});

    // A heading needs the space after the #, while [error] counts anywhere in the line.
    EXPECT_EQ(EditorConsole::KindOf("# heading"), EditorConsole::LineKind::Heading);
    EXPECT_EQ(EditorConsole::KindOf("save [error] failed"), EditorConsole::LineKind::Error);
    EXPECT_EQ(EditorConsole::KindOf("#no space"), EditorConsole::LineKind::Plain);
}
