/*
 * Fills in the one style object that ImGui keeps per context: the first public function sets
 * sizes, paddings and roundings, the second the colour table. Both write straight into the live
 * style, so an ImGui context must exist before either is called, and windows drawn later pick the
 * values up. They touch separate fields and may run in either order. Within the palette the order
 * does matter, because some tab colours are computed from entries assigned further up.
 */
#include "editor/GuiTheme.h"

#include <imgui.h>

namespace
{
    // Linear mix of all four channels, alpha included: t = 0 gives from, t = 1 gives to. t is not
    // clamped, so a value outside 0 to 1 would extrapolate past the two colours.
    ImVec4 Blend(const ImVec4& from, const ImVec4& to, float t)
    {
        return ImVec4(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
                      from.w + (to.w - from.w) * t);
    }
}

void SetEditorStyle()
{
    ImGuiStyle& style = ImGui::GetStyle();
    // This opacity multiplies the alpha of every colour in the palette. The window background,
    // with alpha 0.94, therefore ends up at about 0.94 * 0.75 = 0.705, and even opaque entries let
    // the scene show through.
    style.Alpha = 0.75f;
    style.WindowPadding = ImVec2(12.0f, 10.0f);
    style.WindowRounding = 0.0f;
    style.WindowBorderSize = 0.0f;
    style.WindowTitleAlign = ImVec2(0.5f, 0.5f);
    style.ChildBorderSize = 1.0f;
    style.PopupRounding = 8.0f;
    // Frame padding also sets the height of buttons and input fields: the font height plus 2 *
    // 3.25 pixels.
    style.FramePadding = ImVec2(6.25f, 3.25f);
    style.FrameRounding = 6.0f;
    style.FrameBorderSize = 0.0f;
    style.ItemSpacing = ImVec2(14.0f, 6.0f);
    style.ItemInnerSpacing = ImVec2(7.0f, 7.0f);
    style.IndentSpacing = 22.0f;
    style.ScrollbarSize = 15.0f;
    style.ScrollbarRounding = 12.0f;
    style.GrabMinSize = 8.0f;
    style.GrabRounding = 12.0f;
    style.TabRounding = 6.0f;
    style.TabBorderSize = 0.0f;
}

void SetEditorColors()
{
    // The array is indexed by the ImGuiCol_ enumerators. An entry not assigned here keeps the
    // value it had before the call.
    ImVec4* colors = ImGui::GetStyle().Colors;
    // The opaque accent colour. The hovered button and the header entries below repeat its RGB
    // values with a lower alpha, so changing the accent means editing those literals too.
    const ImVec4 red(0.9843f, 0.1804f, 0.1804f, 1.0f);
    const ImVec4 grey(0.451f, 0.451f, 0.451f, 1.0f);

    colors[ImGuiCol_Text] = ImVec4(1.0f, 1.0f, 1.0f, 1.0f);
    colors[ImGuiCol_TextDisabled] = ImVec4(0.5f, 0.5f, 0.5f, 1.0f);
    colors[ImGuiCol_WindowBg] = ImVec4(0.06f, 0.06f, 0.06f, 0.94f);
    colors[ImGuiCol_ChildBg] = ImVec4(0.0f, 0.0f, 0.0f, 0.0f);
    colors[ImGuiCol_PopupBg] = ImVec4(0.08f, 0.08f, 0.08f, 0.94f);
    colors[ImGuiCol_Border] = ImVec4(0.43f, 0.43f, 0.43f, 0.5f);
    colors[ImGuiCol_BorderShadow] = ImVec4(0.0f, 0.0f, 0.0f, 0.0f);
    colors[ImGuiCol_FrameBg] = grey;
    colors[ImGuiCol_FrameBgHovered] = ImVec4(0.55f, 0.38f, 0.38f, 1.0f);
    colors[ImGuiCol_FrameBgActive] = ImVec4(0.62f, 0.28f, 0.28f, 1.0f);
    colors[ImGuiCol_TitleBg] = ImVec4(0.0f, 0.0f, 0.0f, 1.0f);
    colors[ImGuiCol_TitleBgActive] = ImVec4(0.1686f, 0.1686f, 0.1686f, 1.0f);
    colors[ImGuiCol_TitleBgCollapsed] = ImVec4(0.0f, 0.0f, 0.0f, 0.51f);
    colors[ImGuiCol_MenuBarBg] = ImVec4(0.14f, 0.14f, 0.14f, 1.0f);
    colors[ImGuiCol_ScrollbarBg] = ImVec4(0.02f, 0.02f, 0.02f, 0.53f);
    colors[ImGuiCol_ScrollbarGrab] = ImVec4(0.31f, 0.31f, 0.31f, 1.0f);
    colors[ImGuiCol_ScrollbarGrabHovered] = ImVec4(0.41f, 0.41f, 0.41f, 1.0f);
    colors[ImGuiCol_ScrollbarGrabActive] = ImVec4(0.51f, 0.51f, 0.51f, 1.0f);
    colors[ImGuiCol_CheckMark] = red;
    colors[ImGuiCol_SliderGrab] = ImVec4(0.88f, 0.24f, 0.24f, 1.0f);
    colors[ImGuiCol_SliderGrabActive] = ImVec4(1.0f, 0.0f, 0.0f, 1.0f);
    colors[ImGuiCol_Button] = grey;
    colors[ImGuiCol_ButtonHovered] = ImVec4(0.9843f, 0.1804f, 0.1804f, 0.6275f);
    colors[ImGuiCol_ButtonActive] = ImVec4(1.0f, 0.0f, 0.0f, 0.549f);
    colors[ImGuiCol_Header] = ImVec4(0.9843f, 0.1804f, 0.1804f, 0.5294f);
    colors[ImGuiCol_HeaderHovered] = ImVec4(0.9843f, 0.1804f, 0.1804f, 0.6275f);
    colors[ImGuiCol_HeaderActive] = ImVec4(1.0f, 0.0f, 0.0f, 0.549f);
    colors[ImGuiCol_Separator] = ImVec4(0.43f, 0.43f, 0.43f, 0.5f);
    colors[ImGuiCol_SeparatorHovered] = ImVec4(0.75f, 0.1f, 0.1f, 0.78f);
    colors[ImGuiCol_SeparatorActive] = ImVec4(0.75f, 0.1f, 0.1f, 1.0f);
    colors[ImGuiCol_ResizeGrip] = ImVec4(0.98f, 0.26f, 0.26f, 0.2f);
    colors[ImGuiCol_ResizeGripHovered] = ImVec4(0.98f, 0.26f, 0.26f, 0.67f);
    colors[ImGuiCol_ResizeGripActive] = ImVec4(0.98f, 0.26f, 0.26f, 0.95f);
    colors[ImGuiCol_PlotLines] = ImVec4(0.61f, 0.61f, 0.61f, 1.0f);
    colors[ImGuiCol_PlotLinesHovered] = ImVec4(1.0f, 0.43f, 0.35f, 1.0f);
    colors[ImGuiCol_PlotHistogram] = ImVec4(0.9f, 0.7f, 0.0f, 1.0f);
    colors[ImGuiCol_PlotHistogramHovered] = ImVec4(1.0f, 0.6f, 0.0f, 1.0f);
    colors[ImGuiCol_TableHeaderBg] = ImVec4(0.19f, 0.19f, 0.2f, 1.0f);
    colors[ImGuiCol_TableBorderStrong] = ImVec4(0.31f, 0.31f, 0.35f, 1.0f);
    colors[ImGuiCol_TableBorderLight] = ImVec4(0.23f, 0.23f, 0.25f, 1.0f);
    colors[ImGuiCol_TableRowBg] = ImVec4(0.0f, 0.0f, 0.0f, 0.0f);
    colors[ImGuiCol_TableRowBgAlt] = ImVec4(1.0f, 1.0f, 1.0f, 0.06f);
    colors[ImGuiCol_TextSelectedBg] = ImVec4(0.6824f, 0.2078f, 0.2824f, 0.3961f);
    colors[ImGuiCol_DragDropTarget] = ImVec4(1.0f, 1.0f, 0.0f, 0.9f);
    colors[ImGuiCol_NavHighlight] = ImVec4(0.26f, 0.59f, 0.98f, 1.0f);
    colors[ImGuiCol_NavWindowingHighlight] = ImVec4(1.0f, 1.0f, 1.0f, 0.7f);
    colors[ImGuiCol_NavWindowingDimBg] = ImVec4(0.8f, 0.8f, 0.8f, 0.2f);
    colors[ImGuiCol_ModalWindowDimBg] = ImVec4(0.8f, 0.8f, 0.8f, 0.35f);

    // The mixes read entries back from the table, so they must stay below the assignments of
    // Header, HeaderActive, TitleBg and TitleBgActive. Here red goes from 0.9843 to 0.1686 at 0.8,
    // giving about 0.332, and alpha becomes about 0.906.
    colors[ImGuiCol_Tab] = Blend(colors[ImGuiCol_Header], colors[ImGuiCol_TitleBgActive], 0.8f);
    colors[ImGuiCol_TabHovered] = ImVec4(0.502f, 0.102f, 0.102f, 0.8196f);
    // Works out to about (0.501, 0.101, 0.101, 0.82), practically the literal used for TabHovered,
    // so a hovered tab looks like the active one.
    colors[ImGuiCol_TabActive] = Blend(colors[ImGuiCol_HeaderActive], colors[ImGuiCol_TitleBgActive], 0.6f);
    // Starts from the Tab entry computed above, so it has to follow it. Four fifths of the way to
    // black leaves a red of about 0.066.
    colors[ImGuiCol_TabUnfocused] = Blend(colors[ImGuiCol_Tab], colors[ImGuiCol_TitleBg], 0.8f);
    colors[ImGuiCol_TabUnfocusedActive] = ImVec4(0.3333f, 0.1725f, 0.1725f, 0.9059f);
}
