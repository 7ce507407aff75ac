// Text in three languages: measuring, the language shown, the file form, and the glyphs on
// screen (accented letters included).
#include "support/PanelFrames.h"
#include "SpriteSceneFixture.h"

#include "data/Settings.h"
#include "graphics/Font.h"
#include "graphics/TextComponent.h"

namespace
{
// A font without GL textures: only the glyph sizes matter for measuring.
Font* MakeSizedFont()
{
    Font* font = new Font();
    // B is taller than A (72 against 70), so a check can tell the first glyph's height from the
    // tallest one's. The advances (64 * 64 and 54 * 64) do not match the widths 60 and 50 either,
    // so a measure taken from them would give other numbers.
    font->mCharacters['A'] = Character{0, 60, 70, 0, 70, 64 * 64};
    font->mCharacters['B'] = Character{0, 50, 72, 0, 72, 54 * 64};
    font->mCharacters[' '] = Character{0, 0, 0, 0, 0, 30 * 64};
    // The key is the code point 0xF1, not the UTF-8 bytes C3 B1, so a text has to be decoded
    // before its glyphs are looked up.
    font->mCharacters[0xF1] = Character{0, 40, 50, 0, 50, 44 * 64};   // ñ
    return font;
}
}

// Measures texts without drawing them. SetUp registers a layer and the sized font, Make puts a
// text on mObject, and the tests read mHalfSizes by language: 0 English, 1 Basque, 2 Spanish.
class TextMeasureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Layer and font must exist before a test calls Init, which finds the font by its name;
        // the text is then listed among this layer's drawables.
        GraphicSys::AddRenderLayer("Default", "", 0, 0, false, true, false, false, false, Color());
        GraphicSys::mFonts["Sized"] = MakeSizedFont();
        mObject = Manager::CreateObject("Label", nullptr);
        Settings::Instance()->LanguageSelected = 0;
    }
    void TearDown() override
    {
        // The object goes first, while the font and the layer its text refers to still exist.
        delete mObject;
        // mFonts holds plain pointers, so erasing the entry alone would leak the font.
        delete GraphicSys::mFonts["Sized"];
        GraphicSys::mFonts.erase("Sized");
        GraphicSys::DeleteRenderLayers();
        // The settings are one shared instance: a language left selected here would carry over
        // into later tests.
        Settings::Instance()->LanguageSelected = 0;
    }

    // Fills in the font name and the texts before Init, since Init looks the font up and measures
    // what it finds at that moment. A language left out stays an empty text.
    TextComponent* Make(const std::string& english, const std::string& basque = "", const std::string& spanish = "")
    {
        TextComponent* text = new TextComponent();
        text->mFontName = "Sized";
        text->mTexts[TextComponent::English] = english;
        text->mTexts[TextComponent::Basque] = basque;
        text->mTexts[TextComponent::Spanish] = spanish;
        mObject->AttachComponent(text);
        text->Init();
        return text;
    }

    GameObject* mObject = nullptr;
};

TEST_F(TextMeasureTest, HalfSizeIsTheBitmapWidthsAndTheFirstGlyphsHeight)
{
    TextComponent* text = Make("AB", "", "A B");
    // A is 60 pixels wide and B 50; half of 110 is 55, which at 0.0001 units a pixel gives 0.0055.
    // The height is half of A's 70, not of B's 72.
    EXPECT_NEAR(text->mHalfSizes[0].x, 0.0055f, 1e-6f);
    EXPECT_NEAR(text->mHalfSizes[0].y, 0.0035f, 1e-6f);
    EXPECT_EQ(text->mHalfSizes[1], glm::vec2(0.0f));
    // A blank's bitmap has no width, so it does not widen the measure.
    EXPECT_NEAR(text->mHalfSizes[2].x, 0.0055f, 1e-6f);
}

TEST_F(TextMeasureTest, Utf8LettersAreMeasuredAsOneGlyph)
{
    TextComponent* text = Make("", "\xC3\xB1", "A\xC3\xB1");   // "ñ", "Añ"
    // Half of the single glyph's 40 x 50. Looking up the two bytes one by one would miss the entry
    // at 0xF1.
    EXPECT_NEAR(text->mHalfSizes[1].x, 0.002f, 1e-6f);
    EXPECT_NEAR(text->mHalfSizes[1].y, 0.0025f, 1e-6f);
    // A and ñ together: (60 + 40) / 2 = 50 pixels, so 0.005.
    EXPECT_NEAR(text->mHalfSizes[2].x, 0.005f, 1e-6f);
}

TEST_F(TextMeasureTest, SetTextRemeasuresAndSetTextKeepSizeDoesNot)
{
    TextComponent* text = Make("A");
    text->SetTextKeepSize("AB", TextComponent::English);
    // Still the measure of "A" alone, 60 / 2 = 30 pixels; SetText below brings it to 55.
    EXPECT_NEAR(text->mHalfSizes[0].x, 0.003f, 1e-6f);
    text->SetText(TextComponent::English, "AB");
    EXPECT_NEAR(text->mHalfSizes[0].x, 0.0055f, 1e-6f);
    // Languages outside 0 to 2, above and below: the two calls just have to return. Mind the
    // argument order, which is the language first here and the text first in SetTextKeepSize.
    text->SetText(7, "ignored");
    text->SetTextKeepSize("ignored", -1);
}

TEST_F(TextMeasureTest, TheLanguageShownFollowsTheSetting)
{
    TextComponent* text = Make("Hello", "Kaixo", "Hola");
    struct Case
    {
        uint32_t selected;
        bool matters;
        int shown;
    };
    // The setting counts only while mLanguageMatter is on: selecting 1 with it off shows English.
    // A selection past the last language, 3 or 99, falls back to English too.
    const Case cases[] = {{0, true, 0}, {1, true, 1}, {2, true, 2}, {1, false, 0}, {3, true, 0}, {99, true, 0}};
    for (const Case& c : cases)
    {
        Settings::Instance()->LanguageSelected = c.selected;
        text->mLanguageMatter = c.matters;
        EXPECT_EQ(text->ShownLanguage(), c.shown) << c.selected << " " << c.matters;
    }
}

TEST_F(TextMeasureTest, AnEmptyFontNameUsesTheDefaultFontAndStaysEmpty)
{
    Font* fallback = MakeSizedFont();
    // "Comic Sans" is the name an empty mFontName resolves to, so the font has to be registered
    // before Init.
    GraphicSys::mFonts["Comic Sans"] = fallback;
    TextComponent* text = new TextComponent();
    text->mTexts[0] = "A";
    mObject->AttachComponent(text);
    text->Init();
    EXPECT_EQ(text->mFont, fallback);
    Json::Value map;
    text->ToJson(map);
    // The fallback is not written back into the name, so a saved text goes on following the
    // default font.
    EXPECT_EQ(map["TextComponent"]["mFontName"].asString(), "");
    // Counts the saved members, so adding or dropping one in ToJson has to change this number.
    EXPECT_EQ(map["TextComponent"].size(), 13u);
    // The text points to the fallback font and has to go before the font is deleted.
    mObject->RemoveComponent<TextComponent>();
    delete fallback;
    GraphicSys::mFonts.erase("Comic Sans");
}

TEST_F(TextMeasureTest, AMissingFontMeasuresNothing)
{
    TextComponent* text = new TextComponent();
    text->mFontName = "Nope";
    text->mTexts[0] = "AB";
    mObject->AttachComponent(text);
    text->Init();
    EXPECT_EQ(text->mFont, nullptr);
    EXPECT_EQ(text->mHalfSizes[0], glm::vec2(0.0f));
}

TEST_F(TextMeasureTest, ATextInitialisedTwiceIsListedOnceAndLeavesWhenDeleted)
{
    TextComponent* text = Make("AB");
    text->Init();
    // A reference to the layer's own list, so the check after the removal sees the change.
    const auto& drawables = GraphicSys::FindRenderLayer("Default")->GetDrawables();
    EXPECT_EQ(std::count(drawables.begin(), drawables.end(), static_cast<IDrawable*>(text)), 1);
    mObject->RemoveComponent<TextComponent>();
    EXPECT_TRUE(drawables.empty());
}

TEST_F(TextMeasureTest, ThePanelKeepsLongTextsAndMeasuresWhatItShows)
{
    PanelFrames frames;
    // Static, so the hook's lambda can count in it without a capture. It is zeroed separately
    // because a static is initialised just once, even if the test is repeated in the same process.
    static int recorded;
    recorded = 0;
    TextComponent::RecordEdit = [](Component&) { ++recorded; };
    const std::string longText(150, 'A');
    TextComponent* text = Make(longText);
    // Written directly, as game scripts may; the panel measures each text it shows.
    text->mTexts[1] = "AB";
    const auto panel = [text] { text->OnEditor(); };
    frames.Draw(panel);
    frames.Draw(panel);
    EXPECT_EQ(text->mTexts[0], longText) << "merely showing the panel must not cut the text";
    // Neither Init nor a setter ran after the direct write, so this measure of "AB" comes from
    // drawing the panel.
    EXPECT_FLOAT_EQ(text->mHalfSizes[1].x, 0.0055f);
    EXPECT_EQ(recorded, 0);
    // The hook is static and would otherwise stay set after this test.
    TextComponent::RecordEdit = nullptr;
}

TEST_F(TextMeasureTest, JsonRoundTripsTheThreeLanguages)
{
    TextComponent* text = Make("Start", "Hasi", "Empezar");
    text->mPositions[2] = {0.5f, -1.0f};
    text->mSize = 2.5f;
    text->mLanguageMatter = false;
    Json::Value map;
    text->ToJson(map);
    TextComponent read;
    // ToJson nests its members under the component's name, while FromJson expects the inner
    // object.
    read.FromJson(map["TextComponent"]);
    EXPECT_EQ(read.mTexts[1], "Hasi");
    EXPECT_EQ(read.mTexts[2], "Empezar");
    EXPECT_EQ(read.mPositions[2], glm::vec2(0.5f, -1.0f));
    EXPECT_EQ(read.mSize, 2.5f);
    EXPECT_FALSE(read.mLanguageMatter);
    EXPECT_EQ(read.mFontName, "Sized");
}

// Real glyphs from the game's default font, drawn through the text program.
class TextDrawTest : public SpriteSceneFixture
{
protected:
    void SetUp() override
    {
        SpriteSceneFixture::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to stop by itself
        // before it touches the font.
        if (IsSkipped())
            return;
        if (GraphicSys::mFonts.count("Comic Sans") == 0)
            GraphicSys::AddFont("Comic Sans", "Assets\\Fonts\\FreeSans.ttf");
        Settings::Instance()->LanguageSelected = 0;
    }
    void TearDown() override
    {
        Settings::Instance()->LanguageSelected = 0;
        SpriteSceneFixture::TearDown();
    }

    TextComponent* AddText(const std::string& english, const std::string& basque, const std::string& spanish)
    {
        GameObject* object = AddObject("Text", {0, 0}, {1, 1});
        // No font name is set, so the text takes the default font that SetUp made sure of.
        TextComponent* text = AddDrawable<TextComponent>(object);
        text->mTexts[0] = english;
        text->mTexts[1] = basque;
        text->mTexts[2] = spanish;
        text->mSize = 14.0f;
        text->mColor = Color(1, 1, 0, 1);
        text->Init();
        return text;
    }

    // The lit pixels of the window, and the highest row (from the bottom) any of them is in.
    int LitPixels(int* topRow = nullptr) const
    {
        const std::vector<uint8_t> pixels = GLTestContext::ReadPixels(0, 0, 0, Width, Height);
        int lit = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
            {
                const uint8_t* p = &pixels[size_t(y * Width + x) * 4];
                // Matches the yellow that AddText gives its texts: red and green high, blue low.
                // White or grey pixels do not count.
                if (p[0] > 128 && p[1] > 128 && p[2] < 64)
                {
                    ++lit;
                    // Rows count from the bottom, so the largest y is the highest. The value is
                    // only ever raised, so the caller has to start it at 0.
                    if (topRow != nullptr)
                        *topRow = std::max(*topRow, y);
                }
            }
        return lit;
    }
};

TEST_F(TextDrawTest, EachLanguageShowsItsOwnTextWithItsAccents)
{
    // English "N", Basque "Ñ", Spanish "É": the accents stand above the plain capital.
    TextComponent* text = AddText("N", "\xC3\x91", "\xC3\x89");
    int plainTop = 0;
    Render();
    const int plain = LitPixels(&plainTop);
    ASSERT_GT(plain, 10);
    for (uint32_t language : {1u, 2u})
    {
        // The text is not initialised again: the language is picked when it is drawn.
        Settings::Instance()->LanguageSelected = language;
        Render();
        int top = 0;
        EXPECT_GT(LitPixels(&top), 10) << language;
        EXPECT_GT(top, plainTop) << "no accent drawn above the letter in language " << language;
    }
    // Spanish is still selected here, yet with the flag off the English letter returns, pixel for
    // pixel as many as before.
    text->mLanguageMatter = false;
    Render();
    EXPECT_EQ(LitPixels(), plain);
}

TEST_F(TextDrawTest, TheTextIsCentredOnItsPosition)
{
    TextComponent* text = AddText("HH", "", "");
    text->mPositions[0] = {1.0f, 0.0f};
    Render();
    const std::vector<uint8_t> pixels = GLTestContext::ReadPixels(0, 0, 0, Width, Height);
    // Starting values beyond both ends: if no pixel is lit, right stays below left and the
    // assertion after the loop stops the test.
    int left = Width, right = -1;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (pixels[size_t(y * Width + x) * 4] > 128)
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left);
    // World x 1 is pixel 48; the pen advance between the letters widens the drawn text a
    // little beyond the measure, to the right.
    EXPECT_NEAR((left + right) / 2.0f, 48.0f, 3.0f);
}

TEST_F(TextDrawTest, AnEmptyTextDrawsNothing)
{
    TextComponent* text = AddText("", "", "");
    Render();
    EXPECT_EQ(LitPixels(), 0);
    EXPECT_EQ(text->mHalfSizes[0], glm::vec2(0.0f));
}
