#pragma once
// The "Collision Groups" window: for each collision group, which groups it is tested
// against (one check box per group), a "Delete" for every group but the first, and a small
// form to add a group. The edits change the collision system's tables in memory; the
// editor's save writes them with the level. The actions are plain functions over those
// tables, so that they can be checked without drawing.
#include "editor/EditorWindow.h"

#include <cstddef>
#include <string>

class CollisionGroupsWindow : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;

    // Whether group `row` is tested against group `column`.
    static bool IsPaired(std::size_t row, std::size_t column);
    // Ticks or unticks one cell: only the row's own set changes.
    static void SetPaired(std::size_t row, std::size_t column, bool paired);
    // Removes the group; the first group is never removed. False when nothing was removed.
    static bool DeleteGroup(std::size_t index);
    // Adds a group of that name when the name is not empty and not taken.
    static bool AddGroup(const std::string& name);

private:
    bool mShowAddGroup = false;
    char mNewGroupName[32] = {};
};
