#pragma once
// The "Archetype Manager" window: choose an archetype, rename it, make a live object from
// it, see and edit the level's objects made from it, delete it (after a confirmation, with
// its file), and show a preview copy of it beside the level. Only "Create object" is
// recorded for undo.
#include "editor/EditorWindow.h"

#include <string>

class Archetype;
class GameObject;

namespace Changes
{
    struct CreateObject;
}

class ArchetypeManager : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;

    // Renames the archetype; the archetype registered under the new name afterwards, or
    // null when none is (the rename was refused and the name is nobody's).
    static Archetype* Rename(Archetype& archetype, const std::string& name);
    // Unlinks the archetype from its objects, the registry and the asset list, deletes its
    // file and destroys it. The objects stay in the level.
    static void Delete(Archetype* archetype);
    // A new object from the archetype at the camera, and its undo record for the caller to
    // push; null (nothing made, nothing to record) in a level without a "Camera".
    static Changes::CreateObject* CreateObject(Archetype& archetype);

private:
    void ChooseArchetype(DorvelEditor& editor, const std::string& name);
    // Drops the preview pair and, when there was one, the selection that held it.
    static void DropPreview(DorvelEditor& editor);

    char mRenameInput[32] = {};
};
