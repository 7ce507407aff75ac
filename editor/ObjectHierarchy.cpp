/*
 * Draws the object tree and turns clicks, drags and context menus into changes of the editor's
 * selection and of the tree itself. Draw starts a ShowHierarchyNode call for each top-level
 * object, and each open row calls it again for its children. Two pieces of shared state matter:
 * mSelection is the set that drops move, while mSelected is the main object, which anchors ranges
 * and is borrowed by the context menu. mDraggingObject links the rows with Draw: a row sets it
 * when a drag starts, and Draw clears it after the rows once the mouse button is up.
 */
#include "editor/ObjectHierarchy.h"

#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/Settings.h"
#include "editor/DorvelEditor.h"
#include "editor/EditorMenuBar.h"
#include "graphics/Camera.h"
#include "core/EngineGlobals.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <string>

DORVEL_EDITOR_WINDOW(ObjectHierarchy, ObjectList)

namespace
{
    constexpr int DeleteKey = 127;

    bool Contains(const std::vector<GameObject*>& objects, const GameObject* object)
    {
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    // Moves the camera onto the selected object ("Center Camera").
    void CenterCamera(DorvelEditor& editor)
    {
        if (editor.mSelected == nullptr || Camera::GetCameraList().empty())
            return;
        // The first camera in the list is the one that moves. Its world position is set, so the
        // result is the same when the camera's owner has a parent.
        GameObject* cameraOwner = Camera::GetCameraList().front()->mOwnerObj;
        auto* target = editor.mSelected->GetComponent<Transform2D>();
        auto* camera = cameraOwner == nullptr ? nullptr : cameraOwner->GetComponent<Transform2D>();
        if (target != nullptr && camera != nullptr)
            camera->SetWorldPos(target->mWorldTransform.mPosition);
    }

    // Cuts the link from both sides: the archetype drops the instance, and the object forgets the
    // archetype's name, by which it was looked up. The object itself stays in the level. If the
    // name finds no archetype, nothing changes.
    void DeleteFromArchetype(GameObject& object)
    {
        Archetype* archetype = FindArchetype(object.mArchetype);
        if (archetype == nullptr)
            return;
        archetype->RemoveInstance(&object);
        object.mArchetype.clear();
    }

    // The "Adding child" popup of a row's context menu: an empty name is allowed here.
    void ShowAddChildPopup(DorvelEditor& editor, GameObject& object)
    {
        // Called on each frame the context menu is open; BeginPopup returns false until the "Add
        // Child" button has opened the popup under the same ID.
        if (!ImGui::BeginPopup("Adding child"))
            return;
        const bool entered = ImGui::InputText("Name", object.mEditText, sizeof(object.mEditText),
                                              ImGuiInputTextFlags_EnterReturnsTrue);
        // The button stands first in the condition so that it is also drawn on the frame when
        // Enter is pressed. The text lives in the object, so each row keeps its own between
        // frames.
        if (ImGui::Button("Add it!") || entered)
        {
            GameObject* child = editor.CreateNewObject(&object, object.mEditText);
            if (child != nullptr)
                editor.mSelected = child;
            object.mEditText[0] = '\0';
            ImGui::CloseCurrentPopup();
        }
        for (int line = 0; line < 4; ++line)
            ImGui::NewLine();
        if (ImGui::Button("Close"))
        {
            object.mEditText[0] = '\0';
            ImGui::CloseCurrentPopup();
        }
        ImGui::EndPopup();
    }
}

// Climbs from target through the parents, so the cost is the depth of target and not the size of
// the object's subtree. A null target gives false.
bool ObjectHierarchy::HoldsInSubtree(const GameObject* object, const GameObject* target)
{
    for (const GameObject* node = target; node != nullptr; node = node->mParent)
    {
        if (node == object)
            return true;
    }
    return false;
}

// The test is made for each object in turn, against the tree as the earlier moves left it. With A
// the parent of B, dropping A on B skips A, while the rest of the selection still moves. Each
// entry is attached to target directly, so a selected child of a selected parent would end up
// beside that parent, not under it.
void ObjectHierarchy::AttachSelectionTo(const std::vector<GameObject*>& selection, GameObject* target)
{
    if (target == nullptr)
        return;
    for (GameObject* object : selection)
    {
        if (object != nullptr && !HoldsInSubtree(object, target))
            target->AttachChild(object);
    }
}

// With siblings A B C D, target B and the selection D, A, the first move gives A B D C and the
// second B D A C. Skipped entries leave the insertion point where it was. A target without a
// parent has no siblings to be placed among, so nothing moves.
void ObjectHierarchy::MoveSelectionAfter(const std::vector<GameObject*>& selection, GameObject* target)
{
    if (target == nullptr || target->mParent == nullptr)
        return;
    // Each moved object goes after the one moved before it, so the selection keeps its order.
    GameObject* after = target;
    for (GameObject* object : selection)
    {
        if (object == nullptr || HoldsInSubtree(object, target))
            continue;
        target->mParent->MoveChildAfter(object, after);
        after = object;
    }
}

// Adds the siblings from the clicked row up to the main object, which stays the anchor for the
// next range. Objects under different parents have no common order, so such a click does nothing.
void ObjectHierarchy::ShiftClick(DorvelEditor& editor, GameObject* object)
{
    if (editor.mSelected == nullptr)
    {
        editor.SelectOnly(object);
        return;
    }
    GameObject* parent = object->mParent;
    if (parent == nullptr || editor.mSelected->mParent != parent)
        return;
    const auto& siblings = parent->mChildList;
    const auto from = std::find(siblings.begin(), siblings.end(), object) - siblings.begin();
    const auto to = std::find(siblings.begin(), siblings.end(), editor.mSelected) - siblings.begin();
    // The walk starts at the clicked row and stops before the main one. With siblings A B C D,
    // main A and a click on C, from is 2, to is 0 and the step is -1, so C and then B are added. A
    // click on the main row itself adds nothing.
    const auto step = from < to ? 1 : -1;
    for (auto index = from; index != to; index += step)
    {
        if (!Contains(editor.mSelection, siblings[index]))
            editor.mSelection.push_back(siblings[index]);
    }
}

void ObjectHierarchy::PlainClick(DorvelEditor& editor, GameObject* object)
{
    // A click on a selected row keeps a multiple selection, so that it can be dragged.
    if (!Contains(editor.mSelection, object))
        editor.SelectOnly(object);
}

void ObjectHierarchy::CtrlClick(DorvelEditor& editor, GameObject* object)
{
    if (!editor.IsInSelection(object))
    {
        editor.mSelection.push_back(object);
        // Drops move each entry on its own, so a descendant left in the selection would be pulled
        // out from under this object.
        editor.DeselectDescendants(object);
        editor.mSelected = object;
        return;
    }
    // Asked before Deselect, so the answer does not depend on what that call does to mSelected.
    const bool wasMain = editor.mSelected == object;
    editor.Deselect(object);
    // The first object still selected takes over as main, and an empty selection leaves none.
    if (wasMain)
        editor.mSelected = editor.mSelection.empty() ? nullptr : editor.mSelection.front();
}

// Only this object's lock is flipped, and the subtree then follows it: children with mixed locks
// all end up with the parent's new value. The flip must come before PropagateLock.
void ObjectHierarchy::ToggleLockWithChildren(GameObject* object)
{
    object->mLocked = !object->mLocked;
    PropagateLock(object);
}

// Draws one row and, when it is open, the rows below it. An empty listName means the object tree;
// otherwise the row belongs to a tag's or an archetype's list, which archetypeList tells apart,
// and gets no lock button, drag or drop. Child rows are drawn with an empty name, so below a list
// entry they behave as tree rows.
void GameObject::ShowHierarchyNode(const std::string& listName, bool archetypeList)
{
    DorvelEditor& editor = *DorvelEditor::Instance();
    const bool inTree = listName.empty();
    const bool selected = editor.mSelected == this || editor.IsSelected(this);
    if (editor.mCollapseAll)
        ImGui::SetNextItemOpen(false);
    // The later SetNextItemOpen wins, so a search match or a row with a selected child stays open
    // even while everything is being collapsed.
    if (editor.MatchesObjectSearch(this, false) || editor.HasSelectedChild(this))
        ImGui::SetNextItemOpen(true);

    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnDoubleClick | ImGuiTreeNodeFlags_OpenOnArrow;
    if (selected)
        flags |= ImGuiTreeNodeFlags_Selected;
    // A row without children does not push onto ImGui's tree stack even though it reports itself
    // open, which is why the TreePop calls below also ask for children.
    if (mChildList.empty())
        flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_Bullet | ImGuiTreeNodeFlags_NoTreePushOnOpen;

    if (inTree)
    {
        // Every lock button has the label "##lock", so the object's id is needed to tell them
        // apart.
        ImGui::PushID(static_cast<int>(mId));
        const ImVec4 lockColor = mLocked ? ImVec4(1, 0, 0, 1) : ImVec4(0, 0, 0, 1);
        if (ImGui::ColorButton("##lock", lockColor, ImGuiColorEditFlags_NoTooltip, ImVec2(12, 12)))
            mLocked = !mLocked;
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", mLocked ? "Unlock" : "Lock");
        ImGui::PopID();
        ImGui::SameLine(0.0f, 0.1f);
    }
    // ImGui hides what follows "##" but uses it for the ID, so two objects named Crate with ids 17
    // and 18 remain separate rows.
    const std::string label = mName + "##" + std::to_string(mId);
    const bool open = ImGui::TreeNodeEx(label.c_str(), flags);

    if (ImGui::IsItemClicked(ImGuiMouseButton_Left))
    {
        // Shift and Ctrl held together match none of the three cases, and the click changes
        // nothing.
        const ImGuiIO& io = ImGui::GetIO();
        if (io.KeyShift && !io.KeyCtrl)
            ObjectHierarchy::ShiftClick(editor, this);
        else if (!io.KeyShift && !io.KeyCtrl)
            ObjectHierarchy::PlainClick(editor, this);
        else if (io.KeyCtrl && !io.KeyShift)
            ObjectHierarchy::CtrlClick(editor, this);
    }

    if (inTree && ImGui::BeginDragDropSource())
    {
        editor.mDraggingObject = true;
        const uint32_t id = mId;
        // ImGui copies the bytes of the payload, so the address of a local is enough.
        ImGui::SetDragDropPayload(ObjectHierarchy::DragPayload, &id, sizeof(id));
        ImGui::Text("Move or make %s item child", mName.c_str());
        ImGui::EndDragDropSource();
    }
    if (inTree && ImGui::BeginDragDropTarget())
    {
        // The payload names only the dragged row; a drop always moves the whole selection.
        if (ImGui::AcceptDragDropPayload(ObjectHierarchy::DragPayload))
            ObjectHierarchy::AttachSelectionTo(editor.mSelection, this);
        ImGui::EndDragDropTarget();
    }

    bool deleted = false;
    if (ImGui::BeginPopupContextItem())
    {
        // The menu works on this row by making it the main object for the length of the pass. This
        // is repeated on every frame the menu is open; "Select Object" merely skips putting the
        // old one back.
        GameObject* const before = editor.mSelected;
        editor.mSelected = this;
        bool keepSelected = false;
        if (ImGui::Button("Copy Object"))
            Clone(mParent);
        if (ImGui::Button("Lock/Unlock All Childs"))
            ObjectHierarchy::ToggleLockWithChildren(this);
        if (ImGui::Button("Add Child"))
            ImGui::OpenPopup("Adding child");
        ShowAddChildPopup(editor, *this);
        if (!inTree && !archetypeList && ImGui::Button("Delete From Tag"))
        {
            mTag.RemoveTag(listName);
        }
        if (!inTree && archetypeList && ImGui::Button("Delete From Archetype"))
            DeleteFromArchetype(*this);
        if (ImGui::Button("Un/Lock Object"))
            mLocked = !mLocked;
        if (ImGui::Button("Delete Object"))
        {
            editor.DestroySelected();
            deleted = true;
        }
        if (!deleted)
        {
            if (ImGui::Button("Select Object"))
                keepSelected = true;
            for (int line = 0; line < 4; ++line)
                ImGui::NewLine();
            if (ImGui::Button("Close"))
                ImGui::CloseCurrentPopup();
            // "Add Child" makes its new object the target; anything else restores the old one.
            if (!keepSelected && editor.mSelected == this)
                editor.mSelected = before;
        }
        ImGui::EndPopup();
    }
    // An early return has to leave ImGui's stacks balanced: the popup is already ended, and the
    // tree node is popped here. The child rows and the drop strip are left out for this frame.
    if (deleted)
    {
        if (open && !mChildList.empty())
            ImGui::TreePop();
        return;
    }

    if (open && !mChildList.empty())
    {
        const bool filtering = editor.mObjectFilter.IsActive();
        // Copied: a drop may move children while the rows are drawn.
        const std::vector<GameObject*> children = mChildList;
        for (GameObject* child : children)
        {
            if (!filtering || editor.MatchesObjectSearch(child, true))
                child->ShowHierarchyNode("", false);
        }
    }

    // True when the sibling right after this one is the main object. A strip between the two would
    // offer that object the place it already has, so none is drawn. The end checks come before the
    // iterator is read.
    const bool nextIsSelected = [&] {
        if (mParent == nullptr)
            return false;
        const auto& siblings = mParent->mChildList;
        const auto at = std::find(siblings.begin(), siblings.end(), this);
        return at != siblings.end() && at + 1 != siblings.end() && *(at + 1) == editor.mSelected;
    }();
    // The strip shows only during a drag, below this row and its open children. A drop on it makes
    // the selection siblings after this object, whereas a drop on the row itself makes them
    // children.
    if (inTree && editor.mSelected != this && !nextIsSelected && editor.mDraggingObject)
    {
        ImGui::PushID(static_cast<int>(mId));
        ImGui::Button("##place", ImVec2(40, 5));
        if (ImGui::BeginDragDropTarget())
        {
            if (ImGui::AcceptDragDropPayload(ObjectHierarchy::DragPayload))
                ObjectHierarchy::MoveSelectionAfter(editor.mSelection, this);
            ImGui::EndDragDropTarget();
        }
        ImGui::PopID();
    }
    if (open && !mChildList.empty())
        ImGui::TreePop();
}

void ObjectHierarchy::Draw(DorvelEditor& editor)
{
    if (!editor.mShowObjectList)
        return;
    const ImGuiWindowFlags sidePanel = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_AlwaysUseWindowPadding;
    // The panel's width on first use; afterwards the designer's width, kept in imgui.ini.
    constexpr float SidePanelWidth = 280.0f;
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 19));
    ImGui::SetNextWindowSize(ImVec2(SidePanelWidth, io.DisplaySize.y - 19), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Object List", &editor.mShowObjectList, sidePanel))
    {
        // The height follows the display on every frame while the width stays as the user left it:
        // a display 1080 high gives 1061. The SetNextWindowSize above counts only on first use, so
        // it cannot do this.
        ImGui::SetWindowSize(ImVec2(ImGui::GetWindowWidth(), io.DisplaySize.y - 19));
        if (Settings::Instance()->Debug)
        {
            ImGui::Text("IdNext : ");
            ImGui::SameLine();
        }
        ImGui::Text("%u", NextObjectId);
        editor.mObjectFilter.Draw("Search", 150.0f);
        if (ImGui::Button("Collapse All"))
            editor.mCollapseAll = true;
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("Ctrl + Space Bar");
        ImGui::SameLine(0.0f, 15.0f);
        if (ImGui::Button("Center Camera"))
            CenterCamera(editor);
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("Space Bar");
        if (World != nullptr)
        {
            // A copy, because a drop or a menu action in one of the rows can change World's own
            // list during the loop.
            const std::vector<GameObject*> topLevel = World->mChildList;
            for (GameObject* child : topLevel)
            {
                // During a drag the search no longer hides top-level rows, so each of them can
                // take the drop; rows further down are still filtered.
                if (editor.mObjectFilter.IsActive() && !editor.MatchesObjectSearch(child, true) && !editor.mDraggingObject)
                    continue;
                child->ShowHierarchyNode("", false);
            }
        }
        // Cleared after the rows, so the button above acts for exactly one pass. Rows under a
        // closed parent are not drawn in that pass and keep their own open state.
        editor.mCollapseAll = false;

        ImGui::NewLine();
        ImGui::Separator();
        ImGui::NewLine();
        if (ImGui::Button("+ Add Object"))
            mShowAddObject = true;
        if (mShowAddObject)
            ShowAddObject(editor);
        // IsWindowFocused without flags leaves out child windows, so Delete pressed while typing
        // in the "AddObject" panel does not destroy the selection.
        if (ImGui::IsWindowFocused() && ImGui::IsKeyPressed(DeleteKey))
            editor.DestroySelected();
    }
    editor.RecordWindowRect();
    ImGui::End();
    // This has to come after the rows: ImGui delivers the payload on the frame the button is
    // released, and the strips must still be drawn then to accept it.
    if (!ImGui::IsMouseDown(ImGuiMouseButton_Left))
        editor.mDraggingObject = false;
}

// The name field edits the menu bar's buffer when there is a menu bar, so text typed in one place
// shows in the other; dynamic_cast turns a missing window into null, and then the window's own
// buffer serves.
void ObjectHierarchy::ShowAddObject(DorvelEditor& editor)
{
    auto* menu = dynamic_cast<EditorMenuBar*>(editor.FindWindow(EditorWindowSlot::MainMenu));
    char* name = menu != nullptr ? menu->mNewObjectName : mNewObjectName;
    ImGui::BeginChild("AddObject", ImVec2(200, 100), true);
    const bool entered = ImGui::InputText("Name", name, EditorMenuBar::NameSize, ImGuiInputTextFlags_EnterReturnsTrue);
    // An empty name is ignored here, unlike in the "Adding child" popup. The button again stands
    // before entered so that it is drawn on every frame.
    if ((ImGui::Button("Add it!") || entered) && name[0] != '\0')
    {
        editor.SelectOnly(editor.CreateNewObject(nullptr, name));
        mShowAddObject = false;
        name[0] = '\0';
    }
    for (int line = 0; line < 4; ++line)
        ImGui::NewLine();
    if (ImGui::Button("Close"))
    {
        mShowAddObject = false;
        name[0] = '\0';
    }
    ImGui::EndChild();
}
