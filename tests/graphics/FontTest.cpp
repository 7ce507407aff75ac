// Fonts: glyphs for the accented letters of Basque and Spanish, and the UTF-8 decoding
// the text drawable reads its strings with.
#include "RenderFixture.h"

#include "graphics/Font.h"

TEST(FontDecodeTest, Utf8TextBecomesCodePoints)
{
    struct Case
    {
        std::string text;
        std::vector<uint32_t> codes;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"Kaixo", {'K', 'a', 'i', 'x', 'o'}},
        {"Espa\xC3\xB1" "a", {'E', 's', 'p', 'a', 0xF1, 'a'}},
        {"\xC2\xBFQu\xC3\xA9?", {0xBF, 'Q', 'u', 0xE9, '?'}},
        {"ping\xC3\xBCino", {'p', 'i', 'n', 'g', 0xFC, 'i', 'n', 'o'}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x99\x82", {0x1F642}},
        // Single Latin-1 bytes (older texts) keep their letters.
        {"a\xF1o", {'a', 0xF1, 'o'}},
        // A sequence cut short at the end of the text.
        {"x\xC3", {'x', 0xC3}},
        // Overlong forms are no letters.
        {"\xC0\xAF", {0xC0, 0xAF}},
        {"\xE0\x80\xAF", {0xE0, 0x80, 0xAF}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Font::DecodeUtf8(c.text), c.codes) << c.text;
}

using FontGLTest = RenderFixture;

TEST_F(FontGLTest, BuiltInFontsHaveTheAccentedLetters)
{
    const std::vector<uint32_t> letters = {'A', 'z', 0xF1, 0xD1, 0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xFC, 0xBF, 0xA1};
    for (const char* path : {"Assets\\Fonts\\FreeSans.ttf", "Assets\\Fonts\\Crazy Metro.otf", "Assets\\Fonts\\edo.ttf",
                             "Assets\\Fonts\\cella.regular.otf"})
    {
        LogCapture log;
        Font font(path);
        EXPECT_TRUE(log.mLines.empty()) << path;
        for (uint32_t code : letters)
        {
            auto found = font.mCharacters.find(code);
            ASSERT_NE(found, font.mCharacters.end()) << path << " lacks " << code;
            EXPECT_NE(found->second.mTextureId, 0u);
            EXPECT_GT(found->second.mWidth, 0) << path << " " << code;
            EXPECT_GT(found->second.mAdvance, 0);
        }
        // The space has an advance but no bitmap.
        EXPECT_EQ(font.mCharacters.at(' ').mWidth, 0);
        EXPECT_GT(font.mCharacters.at(' ').mAdvance, 0);
        EXPECT_EQ(font.mCharacters.count(0x4E00), 0u);
    }
}

TEST_F(FontGLTest, AccentedGlyphIsTallerThanItsBaseLetter)
{
    Font font("Assets/Fonts/FreeSans.ttf");
    const Character& plain = font.mCharacters.at('n');
    const Character& tilde = font.mCharacters.at(0xF1);
    EXPECT_GT(tilde.mBearingY, plain.mBearingY);
    EXPECT_EQ(tilde.mAdvance, plain.mAdvance);
}

TEST_F(FontGLTest, MissingFontFileLeavesNoGlyphs)
{
    LogCapture log;
    Font font("Assets/Fonts/NoSuchFont.ttf");
    EXPECT_TRUE(font.mCharacters.empty());
    ASSERT_EQ(log.mLines.size(), 1u);
    EXPECT_EQ(log.mLines[0], "ERROR: In File TextRenderer, function LoadFont: Font not found :_(");
}
