/*
 * Draws and edits one animation frame in the editor and writes it to JSON. A frame holds only
 * numbers, so OnEditor finds the name it shows by matching the frame's rectangle against the
 * texture's named sprites, and picking a name copies that sprite's rectangle into the frame.
 */
#include "graphics/AnimationFrame.h"

#include "data/JsonHelpers.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpriteRect.h"
#include "graphics/Texture.h"
#include "graphics/TextureResource.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>

namespace
{
const TextureResource* FindTexture(const std::string& name)
{
    const auto found = GraphicSys::mTextures.find(name);
    return found == GraphicSys::mTextures.end() ? nullptr : found->second;
}

bool SameRect(const SpriteRect& rect, const AnimationFrame& frame)
{
    return rect.x == frame.x && rect.y == frame.y && rect.width == frame.width && rect.height == frame.height;
}
}

// A 128 x 64 frame gives 150 by 37.5, and the height is raised to 40; a square frame gives 75 by
// 75.
PreviewSize FramePreviewSize(float width, float height)
{
    PreviewSize size;
    if (width > 0.0f && height > 0.0f)
    {
        size.width = std::max(75.0f * width / height, 40.0f);
        size.height = std::max(75.0f * height / width, 40.0f);
    }
    return size;
}

void ShowFrameImage(const TextureResource& texture, const AnimationFrame& frame)
{
    const glm::vec2 size = texture.GetSize();
    const float w = static_cast<float>(frame.width);
    const float h = static_cast<float>(frame.height);
    const PreviewSize preview = FramePreviewSize(w, h);
    const ImVec2 shown(preview.width, preview.height);
    // Both corners stay at 0 for a texture without size, which avoids a division by zero.
    ImVec2 uv0(0.0f, 0.0f);
    ImVec2 uv1(0.0f, 0.0f);
    if (size.x > 0.0f && size.y > 0.0f)
    {
        // The texture is stored bottom-up; these corners show it upright.
        uv0 = ImVec2(frame.x / size.x, (frame.y + h) / size.y);
        // A frame at y 64 and 32 high in a texture 256 high runs from v 0.375 at the top to 0.25
        // at the bottom.
        uv1 = ImVec2((frame.x + w) / size.x, frame.y / size.y);
    }
    const GLuint name = texture.mTexture == nullptr ? 0 : texture.mTexture->mTextureId;
    ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(name)), shown, uv0, uv1, ImVec4(1, 1, 1, 1),
                 ImVec4(1, 1, 1, 0.5f));
}

void AnimationFrame::OnEditor(const std::string& textureName)
{
    // Comes before the texture lookup, so the delay stays editable when the texture is unknown.
    ImGui::InputFloat("Delay", &mDelay, 0.07f, 0.0f, "%.3f", ImGuiInputTextFlags_CharsScientific);
    const TextureResource* texture = FindTexture(textureName);
    if (texture == nullptr)
        return;
    ShowFrameImage(*texture, *this);
    // If several names share the rectangle, the last one listed is shown; with no match the box
    // shows no name.
    std::string current;
    for (const std::string& name : texture->mRectNames)
    {
        const auto rect = GraphicSys::mSprites.find(name);
        if (rect != GraphicSys::mSprites.end() && rect->second != nullptr && SameRect(*rect->second, *this))
            current = name;
    }
    // ImGui wants EndCombo only after a BeginCombo that returned true.
    if (!ImGui::BeginCombo("Frames", current.c_str()))
        return;
    for (const std::string& name : texture->mRectNames)
    {
        if (!ImGui::Selectable(name.c_str(), name == current))
            continue;
        const auto rect = GraphicSys::mSprites.find(name);
        // A name with no sprite behind it leaves the frame as it was.
        if (rect == GraphicSys::mSprites.end() || rect->second == nullptr)
            continue;
        x = rect->second->x;
        y = rect->second->y;
        width = rect->second->width;
        height = rect->second->height;
    }
    ImGui::EndCombo();
}

void JsonWrite(const AnimationFrame& frame, Json::Value& slot)
{
    JsonWriteFrame(frame.x, frame.y, frame.width, frame.height, frame.mDelay, slot);
}
