/*
 * Shows an empty window while the editor's flag for it is on and reports its rectangle to the
 * editor.
 */
#include "editor/AudioManagerWindow.h"

#include "editor/DorvelEditor.h"
#include "editor/FirstUsePlacement.h"

#include <imgui.h>

DORVEL_EDITOR_WINDOW(AudioManagerWindow, AudioManager)

void AudioManagerWindow::Draw(DorvelEditor& editor)
{
    if (!editor.mShowAudioManager)
        return;
    FirstUsePlacement::Place(5);
    ImGui::Begin("Audio Manager", &editor.mShowAudioManager,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_HorizontalScrollbar);
    editor.RecordWindowRect();
    // ImGui needs End after Begin even when the window is collapsed.
    ImGui::End();
}
