/*
 * Runs the archetype window as a sequence of steps around the editor's mCurrentArchetype, an
 * iterator into ArchetypeRegistry whose end() means that nothing is chosen. Draw first lets the
 * user choose, then works on the chosen archetype: rename, create an object, list the instances,
 * delete, preview. Steps that change the registry must also reset or look up that iterator again,
 * and the preview has to be dropped before its archetype changes or goes away. The static methods
 * do the work without drawing, and Draw passes the undo record on to the editor.
 */
#include "editor/ArchetypeManager.h"

#include "core/GameObject.h"
#include "data/Archetype.h"
#include "editor/ChangesCreateObject.h"
#include "editor/DorvelEditor.h"
#include "editor/FirstUsePlacement.h"

#include <imgui.h>

DORVEL_EDITOR_WINDOW(ArchetypeManager, ArchetypeManager)

Archetype* ArchetypeManager::Rename(Archetype& archetype, const std::string& name)
{
    archetype.Rename(name);
    // Looked up by name, so the result need not be the archetype passed in: if the rename was
    // refused because another one holds the name, that other one comes back.
    return FindArchetype(name);
}

void ArchetypeManager::Delete(Archetype* archetype)
{
    if (archetype == nullptr)
        return;
    // Unlinking comes before the delete, while the archetype can still reach its objects and its
    // registry entry.
    archetype->Delete();
    delete archetype;
    // The archetype's preview and selection may hold objects it deleted.
    if (DorvelEditor* editor = DorvelEditor::Existing())
        editor->ForgetVanishedObjects();
}

Changes::CreateObject* ArchetypeManager::CreateObject(Archetype& archetype)
{
    GameObject* made = archetype.Instantiate(0.0f, 0.0f);
    // The record keeps the new object's id, not its pointer.
    return made == nullptr ? nullptr : new Changes::CreateObject(made->mId);
}

void ArchetypeManager::DropPreview(DorvelEditor& editor)
{
    // The selection is cleared only if a preview exists, and before the preview is deleted, so
    // that it cannot keep pointers to deleted objects. Without a preview, the user's selection is
    // left alone.
    if (editor.mPreviewObject != nullptr)
    {
        editor.mSelected = nullptr;
        editor.mSelection.clear();
    }
    editor.DeleteArchetypePreview();
}

void ArchetypeManager::ChooseArchetype(DorvelEditor& editor, const std::string& name)
{
    // The old preview goes first, while the editor still points at the archetype it was made from.
    DropPreview(editor);
    editor.mShowArchetypePreview = false;
    editor.mCurrentArchetype = ArchetypeRegistry.find(name);
}

void ArchetypeManager::Draw(DorvelEditor& editor)
{
    if (!editor.mShowArchetypeManager)
        return;
    FirstUsePlacement::Place(6);
    const bool shown = ImGui::Begin("Archetype Manager", &editor.mShowArchetypeManager);
    editor.RecordWindowRect();
    if (!shown)
    {
        ImGui::End();
        return;
    }
    const bool hasCurrent = editor.mCurrentArchetype != ArchetypeRegistry.end();
    // A copy, because the combo below may move the iterator to another entry.
    const std::string currentName = hasCurrent ? editor.mCurrentArchetype->first : std::string();
    if (ImGui::BeginCombo("##archetype", hasCurrent ? currentName.c_str() : "Choose an archetype"))
    {
        std::string chosen;
        for (const auto& [name, archetype] : ArchetypeRegistry)
        {
            if (ImGui::Selectable(name.c_str(), name == currentName))
                chosen = name;
        }
        ImGui::EndCombo();
        if (!chosen.empty())
            ChooseArchetype(editor, chosen);
    }
    // Tested again instead of using hasCurrent, since the combo may just have chosen an archetype.
    if (editor.mCurrentArchetype == ArchetypeRegistry.end())
    {
        ImGui::End();
        return;
    }
    Archetype& archetype = *editor.mCurrentArchetype->second;
    const bool entered = ImGui::InputText("Rename", mRenameInput, sizeof(mRenameInput), ImGuiInputTextFlags_EnterReturnsTrue);
    if (ImGui::Button("Change name") || entered)
    {
        Archetype* renamed = Rename(archetype, mRenameInput);
        // The entry is now found under another key, so the iterator is looked up afresh. The frame
        // ends here, and the next one starts from the new choice.
        editor.mCurrentArchetype = renamed != nullptr ? ArchetypeRegistry.find(mRenameInput) : ArchetypeRegistry.end();
        ImGui::End();
        return;
    }
    ImGui::Separator();
    if (ImGui::Button("Create object"))
    {
        if (Changes::CreateObject* record = CreateObject(archetype))
            editor.AddChange(record);
    }
    if (archetype.mInstances.empty())
        ImGui::Text("No objects with this archetype in current level!");
    // Copied: a row's "Delete From Archetype" leaves the list.
    const std::vector<GameObject*> instances = archetype.mInstances;
    for (GameObject* object : instances)
        object->ShowHierarchyNode(archetype.GetName(), true);
    if (ImGui::Button("Delete Archetype"))
        ImGui::OpenPopup("Delete?");
    bool deleted = false;
    if (ImGui::BeginPopupModal("Delete?", nullptr, ImGuiWindowFlags_AlwaysAutoResize))
    {
        ImGui::Text("You are going to delete the archetype and every item's that archetype\n\n");
        ImGui::Separator();
        if (ImGui::Button("OK", ImVec2(120, 0)))
        {
            // The preview and the iterator are let go before the archetype is destroyed; neither
            // may refer to it afterwards.
            DropPreview(editor);
            editor.mShowArchetypePreview = false;
            editor.mCurrentArchetype = ArchetypeRegistry.end();
            Delete(&archetype);
            deleted = true;
            ImGui::CloseCurrentPopup();
        }
        ImGui::SetItemDefaultFocus();
        ImGui::SameLine();
        if (ImGui::Button("Cancel", ImVec2(120, 0)))
            ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
    }
    // After a deletion there is no current archetype to build a preview from, so the checkbox is
    // left out for this frame.
    if (!deleted)
    {
        bool preview = editor.mShowArchetypePreview;
        if (ImGui::Checkbox("Object Editor", &preview))
        {
            editor.mShowArchetypePreview = preview;
            if (preview)
                editor.CrateArchetypeObjects();
            else
                DropPreview(editor);
        }
    }
    ImGui::End();
}
