/*
 * Edits the collision system's group names and pair table in place through small static functions,
 * while Draw turns clicks into calls to them. A row holds the numbers of the groups it is paired
 * with, so ticking column 2 in row 1 leaves row 2 as it was. Clicks take effect while the list is
 * being drawn, so Draw's loops read the group count again on every pass.
 */
#include "editor/CollisionGroupsWindow.h"

#include "editor/DorvelEditor.h"
#include "editor/FirstUsePlacement.h"
#include "physics/CollisionSystem.h"

#include <imgui.h>

DORVEL_EDITOR_WINDOW(CollisionGroupsWindow, CollisionGroups)

bool CollisionGroupsWindow::IsPaired(std::size_t row, std::size_t column)
{
    const auto& table = CollisionSystem::CollisionTable;
    // The row is tested first, so an index past the table reads as unpaired.
    return row < table.size() && table[row].count(static_cast<uint8_t>(column)) != 0;
}

void CollisionGroupsWindow::SetPaired(std::size_t row, std::size_t column, bool paired)
{
    auto& table = CollisionSystem::CollisionTable;
    if (row >= table.size() || column >= CollisionSystem::GroupNames.size())
        return;
    if (paired)
        table[row].insert(static_cast<uint8_t>(column));
    else
        table[row].erase(static_cast<uint8_t>(column));
}

bool CollisionGroupsWindow::DeleteGroup(std::size_t index)
{
    if (index == 0 || index >= CollisionSystem::GroupNames.size())
        return false;
    CollisionSystem::RemoveCollGroup(index);
    return true;
}

bool CollisionGroupsWindow::AddGroup(const std::string& name)
{
    // FindGroup's result counts as taken from 0 up, which includes the first group's name; a full
    // list refuses any name.
    if (name.empty() || CollisionSystem::FindGroup(name) >= 0 ||
        CollisionSystem::GroupNames.size() >= CollisionSystem::MaxGroups)
        return false;
    CollisionSystem::AddCollGroup(name);
    return true;
}

void CollisionGroupsWindow::Draw(DorvelEditor& editor)
{
    if (!editor.mShowCollisionGroups)
        return;
    FirstUsePlacement::Place(3);
    if (ImGui::Begin("Collision Groups", &editor.mShowCollisionGroups))
    {
        // The index is not advanced past a deleted group: the next group moves into its place.
        std::size_t row = 0;
        while (row < CollisionSystem::GroupNames.size())
        {
            // The same group names label the check boxes of every row, so the row and column ids
            // keep ImGui from treating them as one widget.
            ImGui::PushID(static_cast<int>(row));
            bool deleted = false;
            if (ImGui::TreeNode(CollisionSystem::GroupNames[row].c_str()))
            {
                for (std::size_t column = 0; column < CollisionSystem::GroupNames.size(); ++column)
                {
                    bool paired = IsPaired(row, column);
                    ImGui::PushID(static_cast<int>(column));
                    if (ImGui::Checkbox(CollisionSystem::GroupNames[column].c_str(), &paired))
                        SetPaired(row, column, paired);
                    ImGui::PopID();
                }
                if (row > 0 && ImGui::Button("Delete"))
                    deleted = DeleteGroup(row);
                // Popped after a deletion too, since the node was opened before it.
                ImGui::TreePop();
            }
            ImGui::PopID();
            if (!deleted)
                ++row;
        }
        if (ImGui::Button("+ Add Collision Group"))
            mShowAddGroup = true;
        if (mShowAddGroup)
        {
            ImGui::BeginChild("AddCollisionGroup", ImVec2(200, 100), true);
            ImGui::InputText("Name", mNewGroupName, sizeof(mNewGroupName));
            // When AddGroup refuses the name, the form stays open with the text still in it.
            if (ImGui::Button("Add it!") && AddGroup(mNewGroupName))
            {
                mNewGroupName[0] = '\0';
                mShowAddGroup = false;
            }
            for (int line = 0; line < 4; ++line)
                ImGui::NewLine();
            if (ImGui::Button("Close"))
            {
                mNewGroupName[0] = '\0';
                mShowAddGroup = false;
            }
            ImGui::EndChild();
        }
    }
    // ImGui needs End even when Begin returned false, so both calls stand outside the if; the
    // rectangle has to be read before End.
    editor.RecordWindowRect();
    ImGui::End();
}
