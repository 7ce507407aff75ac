/*
 * Draws an ImGui panel whose fields edit LevelGenerator's static parameters and obstacle names in
 * place, so an edit counts at once and there is no apply step. The buttons then generate or clear
 * with whatever those values are at that moment, and Save hands over to LevelGenerator. The window
 * keeps no state of its own.
 */
#include "editor/LevelGeneratorWindow.h"

#include "editor/DorvelEditor.h"
#include "editor/FirstUsePlacement.h"
#include "editor/LevelGenerator.h"

#include <imgui.h>

DORVEL_EDITOR_WINDOW(LevelGeneratorWindow, LevelGenerator)

void LevelGeneratorWindow::Save()
{
    LevelGenerator::Save();
}

void LevelGeneratorWindow::Draw(DorvelEditor& editor)
{
    if (!LevelGenerator::mShowWindow)
        return;
    FirstUsePlacement::Place(4);
    const bool shown = ImGui::Begin("Level Generator", &LevelGenerator::mShowWindow);
    editor.RecordWindowRect();
    if (shown)
    {
        LevelGenerator::Parameters& p = LevelGenerator::mParameters;
        ImGui::Text("LINE");
        // InputFloat2 edits two floats in a row from the address it gets, so y must directly
        // follow x in the range types.
        ImGui::InputFloat2("amplitude range", &p.amplitudeRange.x, "%.6f");
        ImGui::InputFloat2("period range", &p.periodRange.x, "%.6f");
        // InputInt needs an int while terms is stored in eight bits, so a copy is edited and
        // written back only on a change.
        int terms = p.terms;
        if (ImGui::InputInt("terms", &terms, 1, 100))
            p.terms = static_cast<uint8_t>(terms);
        ImGui::InputFloat("max X", &p.maxX, 0.0f, 0.0f, "%.3f");
        ImGui::Separator();
        ImGui::InputFloat("Y limit", &p.yLim, 0.0f, 0.0f, "%.3f");
        ImGui::InputFloat2("height range", &p.heightRange.x, "%.6f");
        ImGui::InputFloat2("separation range", &p.separationRange.x, "%.6f");
        ImGui::Separator();
        if (ImGui::BeginMenu("Obstacle Archetypes"))
        {
            for (const std::string& name : LevelGenerator::mObstacleNames)
                ImGui::MenuItem(name.c_str());
            ImGui::EndMenu();
        }
        if (ImGui::BeginCombo("Add", ""))
        {
            for (const std::string& name : LevelGenerator::AddableArchetypes())
            {
                if (ImGui::Selectable(name.c_str()))
                    LevelGenerator::mObstacleNames.push_back(name);
            }
            ImGui::EndCombo();
        }
        ImGui::Separator();
        if (ImGui::Button("generate"))
            LevelGenerator::GenerateLvl();
        if (ImGui::Button("clear"))
            LevelGenerator::Clear();
    }
    // ImGui wants End for each Begin, even one that returned false, so this stays outside the
    // block.
    ImGui::End();
}
