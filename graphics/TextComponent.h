#pragma once
// A line of text in the world, held in three languages (English, Basque, Spanish), each with
// its own position in the object's local space; the one shown follows the user's
// LanguageSelected setting unless mLanguageMatter is clear (then English always shows).
// Texts are UTF-8, so the Basque and Spanish accented letters find their glyphs in the
// Font (which keys glyphs by code point).
//
// Each character is one quad of the font's glyph bitmap, one pixel of which is
// mSize * 0.001 local units. A text is centred on its position by a measured half size:
// the sum of the glyph bitmaps' widths (not of the pen advances) and the height of the
// first glyph. Writers of a text re-measure it (SetText) or keep the old measure on purpose
// (SetTextKeepSize).
#include "core/Component.h"
#include "graphics/IDrawable.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

class Font;
class Transform2D;

class TextComponent : public Component, public IDrawable
{
    DORVEL_COMPONENT(TextComponent)

    enum Language
    {
        English = 0,
        Basque = 1,
        Spanish = 2,
        LanguageCount = 3,
    };

    TextComponent();
    // Leaves the layer (when it has a name).
    ~TextComponent() override;
    TextComponent(const TextComponent&) = delete;
    TextComponent& operator=(const TextComponent&) = delete;

    // Finds the font, enters the layer and measures the three texts.
    void Init() override;
    // The texts, positions, colour and size change at once; depth, layer and font are
    // recorded for undo first.
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    // Reads the keys; neither measures nor enters the layer (Init does both).
    void FromJson(const Json::Value& value) override;

    // Draws the shown language's text, one quad per character.
    void Draw() override;
    float GetZ() const override { return mZ; }
    void SetZ(float z) override;
    std::string& GetRenderLayer() override { return mRenderLayer; }
    void SetRenderLayer(const std::string& name) override;

    // The language's text, then a new measure of it.
    void SetText(int language, const std::string& text);
    // The language's text; the previous measure (and so the centring) stays.
    void SetTextKeepSize(const std::string& text, int language);
    // Measures the language's text into its half size (0, 0 without a font).
    void ComputeSize(int language);
    void ComputeAllSizes();
    // Looks the font up again by mFontName ("Comic Sans" when the name is empty).
    void FindFont();

    // The language shown: LanguageSelected when the language matters, else English. A
    // setting past the three languages falls back to English.
    int ShownLanguage() const;

    static constexpr const char* DefaultFontName = "Comic Sans";

    // Called by the panel before it changes the depth, the layer or the font, so the editor
    // can record the edit for undo. Does nothing until the editor sets it.
    static void (*RecordEdit)(Component& component);

    bool mLanguageMatter = true;
    Transform2D* mTransform = nullptr;
    Font* mFont = nullptr;
    std::string mRenderLayer;
    std::string mTexts[LanguageCount];
    glm::vec2 mPositions[LanguageCount] = {glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f)};
    glm::vec2 mHalfSizes[LanguageCount] = {glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f)};
    std::string mFontName;
    // The panel colour editor's options, set by the constructor: alpha bar, half-transparent
    // alpha preview, RGB and hexadecimal inputs, float display.
    uint32_t mColorEditFlags;
    float mZ = 0.0f;
    float mSize = 0.1f;

private:
    void Record();
    static bool IsLanguage(int language) { return language >= 0 && language < LanguageCount; }
};
