/*
 * Draws the save picture while mSaveIconTimer is above zero and takes DeltaTime off the timer on
 * each drawn frame, so the icon goes away by itself.
 */
#include "editor/SaveIndicator.h"

#include "core/EngineGlobals.h"
#include "editor/DorvelEditor.h"
#include "graphics/Texture.h"

#include <imgui.h>

#include <cstdint>

DORVEL_EDITOR_WINDOW(SaveIndicator, SaveIcon)

void SaveIndicator::Draw(DorvelEditor& editor)
{
    if (editor.mSaveIconTimer <= 0.0f)
        return;
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                   ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground;
    ImGui::Begin("Save", nullptr, flags);
    // Placed after Begin because the width is the current window's: a display 1280 wide and a
    // window 100 wide give x = 590.
    ImGui::SetWindowPos(ImVec2((ImGui::GetIO().DisplaySize.x - ImGui::GetWindowWidth()) * 0.5f, 55));
    ImGui::NewLine();
    ImGui::NewLine();
    const Texture* picture = editor.mSaveTexture.get();
    const auto id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(picture == nullptr ? 0 : picture->mTextureId));
    // The two corners swap v, so the picture is drawn flipped vertically.
    ImGui::Image(id, ImVec2(75, 75), ImVec2(0, 1), ImVec2(1, 0));
    ImGui::End();
    editor.mSaveIconTimer -= DeltaTime;
}
