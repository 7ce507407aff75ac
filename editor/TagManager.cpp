/*
 * Edits tags in two places: a window about one tag and a panel about one object. Both make their
 * changes through TagSet's AddTag and RemoveTag, and the static helpers keep the rules apart from
 * the ImGui code. The window works on editor state: mCurrentTag names the tag on show, mSelection
 * is what the Delete key acts on, and mSelected is what a plain click narrows the selection to. A
 * loop must not change the registry it walks, so such changes use a copy or wait until the loop is
 * over.
 */
#include "editor/TagManager.h"

#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/TagRegistry.h"
#include "core/TagSet.h"
#include "editor/DorvelEditor.h"
#include "editor/FirstUsePlacement.h"

#include <imgui.h>

#include <iostream>

DORVEL_EDITOR_WINDOW(TagManager, TagManager)

namespace
{
    constexpr int DeleteKey = 127;

    bool MouseInCurrentWindow()
    {
        const ImVec2 mouse = ImGui::GetIO().MousePos;
        const ImVec2 from = ImGui::GetWindowPos();
        const ImVec2 size = ImGui::GetWindowSize();
        return mouse.x >= from.x && mouse.y >= from.y && mouse.x <= from.x + size.x && mouse.y <= from.y + size.y;
    }
}

std::vector<GameObject*> TagManager::ListedObjects(const std::string& tag)
{
    std::vector<GameObject*> listed;
    for (GameObject* object : Tags::ObjectsWithTag(tag))
    {
        // The test looks through the whole chain of ancestors. With A tagged, its child B untagged
        // and B's child C tagged, only A is listed, since C's parent B lies under A.
        if (object->mParent == nullptr || !object->mParent->mTag.HasTagInHierarchy(tag))
            listed.push_back(object);
    }
    return listed;
}

void TagManager::DeleteTag(const std::string& tag)
{
    // RemoveTag unregisters from the very list being emptied, so walk a copy.
    const std::vector<GameObject*> tagged = Tags::ObjectsWithTag(tag);
    for (GameObject* object : tagged)
        object->mTag.RemoveTag(tag);
    // Done last: the objects have let go of the tag by now, and erasing the key takes the name out
    // of the combos too.
    TagRegistry.erase(tag);
}

void TagManager::RemoveTagFromObjects(const std::string& tag, const std::vector<GameObject*>& objects)
{
    for (GameObject* object : objects)
        object->mTag.RemoveTag(tag);
}

void TagManager::AddTag(TagSet& tags, const std::string& tag)
{
    // Empty names stop here, so callers can pass a combo result or a text field without checking
    // it first.
    if (!tag.empty())
        tags.AddTag(tag);
}

void TagManager::RemoveTagAt(TagSet& tags, std::size_t index)
{
    // An index past the end does nothing. The name is copied so that RemoveTag does not work from
    // a string inside the list it is shortening.
    if (index < tags.mTags.size())
        tags.RemoveTag(std::string(tags.mTags[index]));
}

void TagSet::ShowTagEditor()
{
    // A pressed "Delete " removes its tag at once; the next tag takes the same place.
    std::size_t index = 0;
    while (index < mTags.size())
    {
        const std::string tag = mTags[index];
        ImGui::Text("%s", tag.c_str());
        ImGui::SameLine();
        // The place in the list becomes part of the button's id, which keeps the buttons apart
        // even under equal labels.
        ImGui::PushID(static_cast<int>(index));
        const bool pressed = ImGui::Button(("Delete " + tag).c_str());
        ImGui::PopID();
        if (pressed)
            TagManager::RemoveTagAt(*this, index);
        else
            ++index;
    }
    // Filled inside the loop but used after it, because AddTag can change TagRegistry while it is
    // being walked. It stays empty on frames without a choice, and AddTag ignores that.
    std::string chosen;
    if (ImGui::BeginCombo("Add existing Tag", "Add Existing Tag"))
    {
        for (const auto& [tag, objects] : TagRegistry)
        {
            if (ImGui::Selectable(tag.c_str(), false))
                chosen = tag;
        }
        ImGui::EndCombo();
    }
    TagManager::AddTag(*this, chosen);
    const bool entered = ImGui::InputText("New Tag", mNewTagInput, sizeof(mNewTagInput), ImGuiInputTextFlags_EnterReturnsTrue);
    ImGui::SameLine();
    // Button stands first so that it is drawn on the frame Enter is pressed as well; with the two
    // swapped, the short-circuit would skip it.
    if (ImGui::Button("Save new tag") || entered)
    {
        TagManager::AddTag(*this, mNewTagInput);
        mNewTagInput[0] = '\0';
    }
}

void TagManager::Draw(DorvelEditor& editor)
{
    if (!editor.mShowTagManager)
        return;
    FirstUsePlacement::Place(1);
    const bool shown = ImGui::Begin("Tag manager", &editor.mShowTagManager, ImGuiWindowFlags_HorizontalScrollbar);
    editor.RecordWindowRect();
    if (shown)
    {
        // The registry can lose the tag between frames, so a name it no longer holds is dropped
        // before the preview and the rows use it.
        if (!editor.mCurrentTag.empty() && TagRegistry.count(editor.mCurrentTag) == 0)
            editor.mCurrentTag.clear();
        const char* preview = editor.mCurrentTag.empty() ? "Choose Tag" : editor.mCurrentTag.c_str();
        if (ImGui::BeginCombo("##tag", preview))
        {
            std::string chosen;
            for (const auto& [tag, objects] : TagRegistry)
            {
                const bool current = tag == editor.mCurrentTag;
                if (ImGui::Selectable(tag.c_str(), current))
                    chosen = tag;
                if (current)
                    ImGui::SetItemDefaultFocus();
            }
            ImGui::EndCombo();
            if (!chosen.empty())
                editor.mCurrentTag = chosen;
        }
        if (!editor.mCurrentTag.empty())
        {
            // A copy, so the rows and the popup keep one name for the whole frame even when
            // mCurrentTag is cleared below.
            const std::string tag = editor.mCurrentTag;
            for (GameObject* object : ListedObjects(tag))
                object->ShowHierarchyNode(tag, false);
            ImGui::Separator();
            if (ImGui::Button("Delete Tag"))
                ImGui::OpenPopup("Delete?");
            if (ImGui::BeginPopupModal("Delete?", nullptr, ImGuiWindowFlags_AlwaysAutoResize))
            {
                ImGui::Text("You are going to delete the tag and every item's that tag\n\n");
                ImGui::Separator();
                if (ImGui::Button("OK", ImVec2(120, 0)))
                {
                    DeleteTag(tag);
                    editor.mCurrentTag.clear();
                    ImGui::CloseCurrentPopup();
                }
                ImGui::SetItemDefaultFocus();
                ImGui::SameLine();
                if (ImGui::Button("Cancel", ImVec2(120, 0)))
                    ImGui::CloseCurrentPopup();
                ImGui::EndPopup();
            }
        }
        // Delete empties the selection in any case; with no tag chosen, nothing is removed from
        // the objects.
        if (ImGui::IsWindowFocused() && ImGui::IsKeyPressed(DeleteKey))
        {
            if (editor.mSelection.empty())
                std::cout << "There is not any item at multiObject" << std::endl;
            else
            {
                if (!editor.mCurrentTag.empty())
                    RemoveTagFromObjects(editor.mCurrentTag, editor.mSelection);
                editor.mSelection.clear();
                editor.mSelected = nullptr;
            }
        }
        // Runs after the rows, so it sees mSelected as they left it. Ctrl keeps a multiple
        // selection; without it a click in the window leaves one object, or none when mSelected is
        // null.
        if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && MouseInCurrentWindow() && !ImGui::GetIO().KeyCtrl)
        {
            editor.mSelection.clear();
            if (editor.mSelected != nullptr)
                editor.mSelection.push_back(editor.mSelected);
        }
    }
    // ImGui wants End after each Begin, even when Begin returned false for a collapsed window.
    ImGui::End();
}
