/*
 * Draws a strip of four image buttons and calls the matching run function when one is pressed.
 * Draw places the window anew each frame, records its rectangle in edit mode, then goes through
 * the buttons from left to right. The brightness of pause and stop is worked out each frame from
 * EditorMode and mRunPaused, so no state is kept here.
 */
#include "editor/EditorToolbar.h"

#include "core/EngineGlobals.h"
#include "editor/DorvelEditor.h"
#include "graphics/Texture.h"

#include <imgui.h>

#include <cstdint>

DORVEL_EDITOR_WINDOW(EditorToolbar, Toolbar)

namespace
{
    ImTextureID TextureId(const Texture* texture)
    {
        // A missing texture becomes id 0, so its button still takes its place in the row.
        return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture == nullptr ? 0 : texture->mTextureId));
    }

    bool ImageButton(const char* id, const Texture* texture, float alpha, const char* tooltip)
    {
        // The image button forms its own ID from the texture, so two buttons sharing a texture id
        // would clash without this pushed name.
        ImGui::PushID(id);
        const bool pressed = ImGui::ImageButton(TextureId(texture), ImVec2(40, 40), ImVec2(0, 0), ImVec2(1, 1), 3,
                                                ImVec4(0, 0, 0, 0), ImVec4(1, 1, 1, alpha));
        ImGui::PopID();
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", tooltip);
        return pressed;
    }
}

void EditorToolbar::Draw(DorvelEditor& editor)
{
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoBackground;
    ImGui::Begin("##Toolbar", nullptr, flags);
    // Centring needs the window's own width, known only after Begin: a width of 200 on a display
    // of 1280 gives x = 540.
    ImGui::SetWindowPos(ImVec2((ImGui::GetIO().DisplaySize.x - ImGui::GetWindowWidth()) * 0.5f, 19), ImGuiCond_Always);
    if (EditorMode)
        editor.RecordWindowRect();
    if (ImageButton("play", editor.mPlayTexture.get(), 1.0f, "F5 for play"))
        EditorPlay();
    ImGui::SameLine();
    if (ImageButton("pause", editor.mPauseTexture.get(), EditorMode ? 0.5f : 1.0f, "F6 for pause"))
        EditorPause();
    ImGui::SameLine();
    // Stop stays bright in edit mode while a run is paused, since there is still a run to end.
    if (ImageButton("stop", editor.mStopTexture.get(), EditorMode && !editor.mRunPaused ? 0.5f : 1.0f, "F7 for stop"))
        EditorStop();
    ImGui::SameLine();
    if (ImageButton("replay", editor.mReplayTexture.get(), 1.0f, "F8 for restart"))
        EditorRestart();
    ImGui::End();
}
