/*
 * Draws the widgets that component panels share, in ImGui's immediate mode: a call draws one frame
 * and acts on the clicks of that frame. The two combos walk the sprite and layer registries of
 * GraphicSys and hand back a name without applying it. The depth and flip fields write to the
 * drawable and the flags themselves, after calling record.
 */
#include "graphics/PanelCombos.h"

#include "graphics/AnimationFrame.h"
#include "graphics/GraphicSys.h"
#include "graphics/IDrawable.h"
#include "graphics/RenderLayer.h"
#include "graphics/SpriteRect.h"
#include "graphics/TextureResource.h"

#include <imgui.h>

namespace PanelCombos
{
std::string SpriteName(const char* label, const std::string& current)
{
    // One search text serves every such combo: only one combo is open at a time.
    static ImGuiTextFilter filter;
    if (!ImGui::BeginCombo(label, current.c_str()))
    {
        filter.Clear();
        return {};
    }
    filter.Draw("Search", 150.0f);
    std::string chosen;
    for (const auto& [name, rect] : GraphicSys::mSprites)
    {
        // An empty search text passes every name, so the full list shows until something is typed.
        if (rect == nullptr || !filter.PassFilter(name.c_str()))
            continue;
        if (ImGui::Selectable(name.c_str(), name == current) && name != current)
            chosen = name;
        // IsItemHovered refers to the item drawn last, so this test must directly follow the
        // Selectable.
        if (ImGui::IsItemHovered())
            ShowRectTooltip(*rect);
    }
    ImGui::EndCombo();
    return chosen;
}

std::string LayerName(const char* label, const std::string& current)
{
    std::string chosen;
    if (!ImGui::BeginCombo(label, current.c_str()))
        return chosen;
    for (const RenderLayer* layer : GraphicSys::mRenderLayers)
    {
        if (ImGui::Selectable(layer->mName.c_str(), layer->mName == current) && layer->mName != current)
            chosen = layer->mName;
    }
    ImGui::EndCombo();
    return chosen;
}

void ShowRectTooltip(const SpriteRect& rect)
{
    const auto texture = GraphicSys::mTextures.find(rect.mTextureName);
    // Leaving before BeginTooltip means a rectangle without a loaded texture shows no empty
    // tooltip box.
    if (texture == GraphicSys::mTextures.end() || texture->second == nullptr)
        return;
    AnimationFrame frame{0.0f, rect.x, rect.y, rect.width, rect.height};
    ImGui::BeginTooltip();
    ShowFrameImage(*texture->second, frame);
    ImGui::EndTooltip();
}

    void DepthAndFlips(IDrawable& drawable, bool& flip, bool& flipY, const std::function<void()>& record)
    {
        // The field edits a copy, so record still sees the old depth, and re-entering the same
        // number records nothing.
        float z = drawable.GetZ();
        if (ImGui::InputFloat("Layer (z)", &z, 3.0f, 0.0f, "%.3f") && z != drawable.GetZ())
        {
            record();
            drawable.SetZ(z);
        }
        for (int line = 0; line < 4; ++line)
            ImGui::NewLine();
        // The checkbox toggles a copy for the same reason: flip still holds its old value while
        // record runs.
        bool shownFlip = flip;
        if (ImGui::Checkbox("FlipX", &shownFlip))
        {
            record();
            flip = !flip;
        }
        bool shownFlipY = flipY;
        if (ImGui::Checkbox("FlipY", &shownFlipY))
        {
            record();
            flipY = !flipY;
        }
    }
}
