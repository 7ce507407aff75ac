/*
 * Measures and draws texts as rows of glyph quads, and edits and stores them per language. Init
 * looks up the font before measuring, since ComputeSize gives zero without one. Draw then takes
 * the stored half size of the shown language to centre the row, so a changed text, size or font
 * shows off centre until it is measured again. ComputeSize and Draw must use the same scale and
 * the same glyph lookup for the centring to hold. Depth and layer changes go through the layer
 * functions, because the text is registered with its layer.
 */
#include "graphics/TextComponent.h"

#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "data/Settings.h"
#include "graphics/BlendState.h"
#include "graphics/Font.h"
#include "graphics/GraphicSys.h"
#include "graphics/Model.h"
#include "graphics/PanelCombos.h"
#include "graphics/RenderLayer.h"
#include "graphics/Shader.h"
#include "graphics/SpriteComponent.h"

#include <GL/glew.h>
#include <imgui.h>
#include <imgui_stdlib.h>

DORVEL_REGISTER_COMPONENT(TextComponent, Component)

void (*TextComponent::RecordEdit)(Component& component) = nullptr;

namespace
{
// These tables are indexed by the Language values, so their order must follow the enum. ToJson and
// FromJson share the two key tables, which keeps saved and read names equal; changing a key loses
// that value from existing files.
const char* const TextKeys[TextComponent::LanguageCount] = {"mText", "Basque", "Spanish"};
const char* const PositionKeys[TextComponent::LanguageCount] = {"mPosEnglish", "mPosBasque", "mPosSpanish"};
const char* const TextLabels[TextComponent::LanguageCount] = {"English/Multilanguage", "Basque", "Spanish"};
// The three fields all show "Pos"; ImGui hides what follows "##" but uses it to tell the fields
// apart.
const char* const PositionLabels[TextComponent::LanguageCount] = {"Pos##English", "Pos##Basque", "Pos##Spanish"};

// The glyph of a code point; a code point the font lacks is an empty glyph, which takes no
// room and moves no pen.
const Character& Glyph(const Font& font, uint32_t codePoint)
{
    static const Character empty;
    const auto found = font.mCharacters.find(codePoint);
    return found == font.mCharacters.end() ? empty : found->second;
}
}

TextComponent::TextComponent()
    : mColorEditFlags(ImGuiColorEditFlags_AlphaBar | ImGuiColorEditFlags_AlphaPreviewHalf | ImGuiColorEditFlags_DisplayRGB |
                      ImGuiColorEditFlags_DisplayHex | ImGuiColorEditFlags_Float)
{
}

TextComponent::~TextComponent()
{
    if (!mRenderLayer.empty())
        UnregisterFromLayer();
    // The font belongs to the registry, so the pointer is dropped and not deleted.
    mFont = nullptr;
}

void TextComponent::Init()
{
    // Without an owner the transform stays null, and Draw falls back to a default TransformData.
    if (mOwnerObj != nullptr)
        mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mMesh = GraphicSys::FontQuad;
    mProgram = GraphicSys::FontShader;
    FindFont();
    // Leaving first keeps a text initialised twice in its layer once.
    ReenterLayer();
    ComputeAllSizes();
}

void TextComponent::FindFont()
{
    // An empty name uses the default font but stays empty in mFontName, so it is also saved as
    // empty. A font that is not found gives null: the text then measures 0, 0 and is not drawn.
    const auto found = GraphicSys::mFonts.find(mFontName.empty() ? DefaultFontName : mFontName);
    mFont = found == GraphicSys::mFonts.end() ? nullptr : found->second;
}

int TextComponent::ShownLanguage() const
{
    if (!mLanguageMatter)
        return English;
    // The setting is unsigned, so one comparison covers the whole range: 2 shows Spanish, 3 falls
    // back to English.
    const uint32_t selected = Settings::Instance()->LanguageSelected;
    return selected < LanguageCount ? static_cast<int>(selected) : English;
}

void TextComponent::SetText(int language, const std::string& text)
{
    if (!IsLanguage(language))
        return;
    mTexts[language] = text;
    ComputeSize(language);
}

void TextComponent::SetTextKeepSize(const std::string& text, int language)
{
    if (IsLanguage(language))
        mTexts[language] = text;
}

void TextComponent::ComputeSize(int language)
{
    if (!IsLanguage(language))
        return;
    glm::vec2& half = mHalfSizes[language];
    // Cleared before the font test, so a missing font leaves zero and not the measure of an
    // earlier font.
    half = glm::vec2(0.0f);
    if (mFont == nullptr)
        return;
    const float f = mSize * 0.001f;
    bool first = true;
    for (uint32_t codePoint : Font::DecodeUtf8(mTexts[language]))
    {
        const Character& glyph = Glyph(*mFont, codePoint);
        // With mSize 10 the scale is 0.01. Two glyphs 20 and 30 pixels wide, the first 40 rows
        // high, add up to 0.5 by 0.4, and halving gives (0.25, 0.2). An empty text gives (0, 0).
        half.x += glyph.mWidth * f;
        if (first)
            half.y += glyph.mRows * f;
        first = false;
    }
    half *= 0.5f;
}

void TextComponent::ComputeAllSizes()
{
    for (int language = 0; language < LanguageCount; ++language)
        ComputeSize(language);
}

void TextComponent::Draw()
{
    // A text whose Init has not run, or whose font is not registered, ends here before any GL
    // state is touched.
    if (mFont == nullptr || mMesh == nullptr || mProgram == nullptr)
        return;
    const int language = ShownLanguage();
    const float f = mSize * 0.001f;
    const glm::vec2 half = mHalfSizes[language];
    const glm::vec2 position = mPositions[language];

    BlendState::SetFactors(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    mMesh->Bind();
    mProgram->SetColor("textColor", mColor);
    const TransformData world = mTransform == nullptr ? TransformData() : mTransform->mWorldTransform;
    mProgram->SetMat4("mtxModel", world.GetModelMatrix(false, false));
    SpriteComponent::UseTextureUnitZero(*mProgram, "text");

    float pen = 0.0f;
    for (uint32_t codePoint : Font::DecodeUtf8(mTexts[language]))
    {
        const Character& glyph = Glyph(*mFont, codePoint);
        // The row starts half its measured width left of the position. The pen counts from 0 and
        // the glyph's own bearing shifts just its quad, not the pen.
        const float x = pen + glyph.mBearingX * f - half.x + position.x;
        // The baseline lies at position.y - half.y, and the part of the bitmap under it hangs
        // below. At scale 0.01, a glyph of 40 rows with a vertical bearing of 30 starts 10 pixels,
        // or 0.1 units, under the baseline.
        const float y = position.y - half.y - (glyph.mRows - glyph.mBearingY) * f;
        const float w = glyph.mWidth * f;
        const float h = glyph.mRows * f;
        // Two triangles, each vertex being x, y, u, v. The top edge takes v = 0, so the first row
        // of the glyph's bitmap is drawn uppermost.
        const float vertices[6][4] = {
            {x, y + h, 0.0f, 0.0f}, {x, y, 0.0f, 1.0f},     {x + w, y, 1.0f, 1.0f},
            {x, y + h, 0.0f, 0.0f}, {x + w, y, 1.0f, 1.0f}, {x + w, y + h, 1.0f, 0.0f},
        };
        // Each glyph overwrites the same 96 bytes, so its draw call must follow before the next
        // upload. The quad's vertex buffer has to be bound to GL_ARRAY_BUFFER here.
        glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(vertices), vertices);
        glBindTexture(GL_TEXTURE_2D, glyph.mTextureId);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        // The advance is in 64ths of a pixel, and the shift drops the fraction: 1300 gives 20
        // pixels, or 0.2 units at scale 0.01.
        pen += (glyph.mAdvance >> 6) * f;
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void TextComponent::SetZ(float z)
{
    // Stored before the layer is entered again, so the entry is made with the new depth.
    mZ = z;
    ReenterLayer();
}

void TextComponent::SetRenderLayer(const std::string& name)
{
    MoveToLayer(name);
}

void TextComponent::OnEditor()
{
    ImGui::Checkbox("Visible: ", &mVisible);
    ImGui::Checkbox("Language matters? ", &mLanguageMatter);
    for (int language = 0; language < LanguageCount; ++language)
    {
        // The field edits the text itself, whatever its length, and writes only when typed
        // into, so opening the panel never shortens a long text.
        ImGui::InputTextMultiline(TextLabels[language], &mTexts[language]);
        ImGui::InputFloat2(PositionLabels[language], &mPositions[language].x, "%.3f");
        ImGui::Separator();
        // Measured on each panel pass, not just after typing. This also centres the text anew
        // after a font change, and it replaces a measure kept by SetTextKeepSize while the panel
        // is open.
        ComputeSize(language);
    }
    float color[4] = {mColor.r, mColor.g, mColor.b, mColor.a};
    if (ImGui::ColorPicker4("Clicked Color", color, static_cast<ImGuiColorEditFlags>(mColorEditFlags)))
        mColor = Color(color[0], color[1], color[2], color[3]);
    if (ImGui::InputFloat("Size", &mSize, 0.1f, 0.0f, "%.3f"))
        ComputeAllSizes();

    // The field edits a copy, so mZ still holds the old depth when Record is called; SetZ then
    // changes it. Layer and font follow the same order.
    float z = mZ;
    ImGui::InputFloat("Z", &z, 0.1f, 0.0f, "%.3f");
    if (z != mZ)
    {
        Record();
        SetZ(z);
    }
    const std::string layer = PanelCombos::LayerName("RenderLayer", mRenderLayer);
    if (!layer.empty())
    {
        Record();
        SetRenderLayer(layer);
    }
    if (ImGui::BeginCombo("Font: ", mFontName.c_str()))
    {
        for (const auto& entry : GraphicSys::mFonts)
        {
            // Picking the font already in use records no edit.
            if (ImGui::Selectable(entry.first.c_str(), entry.first == mFontName) && entry.first != mFontName)
            {
                Record();
                mFontName = entry.first;
                FindFont();
            }
        }
        ImGui::EndCombo();
    }
}

void TextComponent::Record()
{
    if (RecordEdit != nullptr)
        RecordEdit(*this);
}

void TextComponent::ToJson(Json::Value& componentMap) const
{
    Json::Value& value = componentMap["TextComponent"];
    JsonWrite(mZ, value["mZ"]);
    JsonWrite(mRenderLayer, value["mRenderLayer"]);
    for (int language = 0; language < LanguageCount; ++language)
    {
        JsonWrite(mTexts[language], value[TextKeys[language]]);
        JsonWrite(mPositions[language], value[PositionKeys[language]]);
    }
    JsonWrite(mColor, value["mColor"]);
    JsonWrite(mSize, value["mSize"]);
    JsonWrite(mVisible, value["mVisible"]);
    JsonWrite(mFontName, value["mFontName"]);
    JsonWrite(mLanguageMatter, value["mLanguageMatter"]);
}

void TextComponent::FromJson(const Json::Value& value)
{
    JsonRead(mZ, JsonMember(value, "mZ"));
    JsonRead(mRenderLayer, JsonMember(value, "mRenderLayer"));
    for (int language = 0; language < LanguageCount; ++language)
    {
        JsonRead(mTexts[language], JsonMember(value, TextKeys[language]));
        JsonRead(mPositions[language], JsonMember(value, PositionKeys[language]));
    }
    JsonRead(mColor, JsonMember(value, "mColor"));
    JsonRead(mSize, JsonMember(value, "mSize"));
    JsonRead(mVisible, JsonMember(value, "mVisible"));
    // Only the name is read; mFont keeps its earlier value until FindFont runs.
    JsonRead(mFontName, JsonMember(value, "mFontName"));
    JsonRead(mLanguageMatter, JsonMember(value, "mLanguageMatter"));
}
