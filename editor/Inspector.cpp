/*
 * Draws the side panel for the selected object and carries out the edits made in it. Each frame
 * the window code places the panel and hands over to the object, which shows its name, archetype,
 * tags and components in turn and then the list of addable components. Changes to components and
 * to an archetype's contents go through undo records given to the editor, while renaming and
 * linking to an archetype are applied directly. The widgets are immediate mode, so a click is
 * handled in the same pass that draws the button; component removal is the exception and waits for
 * the next pass.
 */
#include "editor/Inspector.h"

#include "core/Component.h"
#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "data/Archetype.h"
#include "data/Factory.h"
#include "editor/ChangesAddComponent.h"
#include "editor/ChangesDeleteComponent.h"
#include "editor/ChangesUpdateArhcetype.h"
#include "editor/DorvelEditor.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cstring>
#include <iostream>

DORVEL_EDITOR_WINDOW(Inspector, SelectedObject)

namespace
{
    // Draws one of two forms, depending on whether the object is linked to an archetype. An
    // unlinked object can found a new archetype or join an existing one; a linked one can push its
    // state into the archetype or leave it. The edit buffer lives in the object, so typed text
    // survives from frame to frame.
    void ShowArchetypeNode(DorvelEditor& editor, GameObject& object)
    {
        if (!ImGui::TreeNode("Archetype"))
        {
            // Refilled while closed, so that the field opens with a proposal.
            const std::string& proposal = object.mArchetype.empty() ? object.mName : object.mArchetype;
            // strncpy writes no terminator when the proposal fills the space, so the last byte is
            // set by hand. A longer name is cut to fit the buffer.
            std::strncpy(object.mEditName, proposal.c_str(), sizeof(object.mEditName) - 1);
            object.mEditName[sizeof(object.mEditName) - 1] = '\0';
            return;
        }
        if (object.mArchetype.empty())
        {
            const bool entered = ImGui::InputText("Make Archetype", object.mEditName, sizeof(object.mEditName),
                                                  ImGuiInputTextFlags_EnterReturnsTrue);
            // The button stands first in the condition so that it is drawn in every frame, even
            // the one in which Enter was pressed. The name is known to be non-empty by the time
            // MakeArchetype runs, so a refusal means that the name is taken, and the popup asks
            // about joining.
            if ((ImGui::Button("Make it archetype!") || entered) && object.mEditName[0] != '\0' &&
                !Inspector::MakeArchetype(object, object.mEditName))
                ImGui::OpenPopup("Add to existing archetype?");
            // Must be reached at the same ID level as the OpenPopup call above, since ImGui
            // derives the popup's identity from the ID stack.
            if (ImGui::BeginPopupModal("Add to existing archetype?", nullptr, ImGuiWindowFlags_AlwaysAutoResize))
            {
                const std::string name = object.mEditName;
                ImGui::Text("%s", ("The Archetype " + name + " already exists, do you want to add it there?").c_str());
                ImGui::Separator();
                if (ImGui::Button("Yep", ImVec2(80, 0)))
                {
                    // Looked up again because the popup stays open over several frames. If the
                    // archetype is gone by then, the object stays unlinked and the popup just
                    // closes.
                    if (Archetype* archetype = FindArchetype(name))
                    {
                        archetype->AddInstance(&object);
                        object.mArchetype = name;
                    }
                    ImGui::CloseCurrentPopup();
                }
                ImGui::SameLine();
                if (ImGui::Button("Nope", ImVec2(80, 0)))
                    ImGui::CloseCurrentPopup();
                ImGui::EndPopup();
            }
        }
        else
        {
            ImGui::Text("Current archetype : %s", object.mArchetype.c_str());
            if (ImGui::Button("Update archetype to this"))
            {
                Archetype* archetype = FindArchetype(object.mArchetype);
                if (archetype != nullptr && !editor.mRunPaused)
                {
                    // The undo record is built before UpdateFromObject, while the archetype still
                    // has its old contents.
                    editor.AddChange(new Changes::UpdateArhcetype(*archetype, object));
                    archetype->UpdateFromObject(&object);
                    editor.ForgetVanishedObjects();
                }
                else
                    std::cout << "ERROR: it doesnt exist the following archetype (or you are PAUSEDs): "
                              << object.mArchetype << std::endl;
            }
            ImGui::Separator();
            if (ImGui::Button("Delete from this archetype"))
            {
                if (Archetype* archetype = FindArchetype(object.mArchetype))
                    archetype->RemoveInstance(&object);
                // The link is cleared even when no archetype of that name is registered, so an
                // object can always get rid of a stale name.
                object.mArchetype.clear();
            }
        }
        ImGui::TreePop();
    }

    // Lists the registered component classes that pass the text filter. A click is only remembered
    // inside the loop and acted on after the list box and child window are closed. The filter is
    // cleared only if the component was really added.
    void ShowAddComponentList(DorvelEditor& editor, GameObject& object)
    {
        const float width = ImGui::GetWindowWidth();
        ImGui::BeginChild("AddComponent", ImVec2(width - 20, 235), true);
        editor.mComponentFilter.Draw("##compFilter");
        std::string chosen;
        if (ImGui::BeginListBox("##compList", ImVec2(width - 19, 200)))
        {
            for (const auto& [name, builder] : ComponentBuilders())
            {
                if (!editor.mComponentFilter.PassFilter(name.c_str()))
                    continue;
                const bool present = Changes::FindComponentByClassName(object, name) != nullptr;
                // Classes the object already has are shown highlighted, and clicking them does
                // nothing.
                if (ImGui::Selectable(name.c_str(), present) && !present)
                    chosen = name;
            }
            ImGui::EndListBox();
        }
        ImGui::EndChild();
        if (!chosen.empty() && Inspector::AddComponent(editor, object, chosen))
            editor.mComponentFilter.Clear();
    }
}

// ImGui clears mKeep through the pointer when the close box is clicked, and the context menu
// clears it by hand. Testing mKeep again in the result keeps the caller from drawing the body of a
// component that was closed in this very frame.
bool Inspector::ShowComponentHeader(Component& component)
{
    const std::string name = Changes::ClassNameOf(component);
    const bool open = ImGui::CollapsingHeader(name.c_str(), &component.mKeep);
    if (ImGui::BeginPopupContextItem("##componentMenu"))
    {
        if (ImGui::Button("Delete Component"))
        {
            component.mKeep = false;
            ImGui::CloseCurrentPopup();
        }
        ImGui::NewLine();
        if (ImGui::Button("Close"))
            ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
    }
    return open && component.mKeep;
}

void Inspector::DeleteComponent(DorvelEditor& editor, GameObject& object, Component& component)
{
    // The record is built while both components are still attached, and the dependent one is added
    // to it before its removal. The dependent component is removed first, so it never stays on the
    // object without the one it needs. The record reaches the editor after both removals.
    auto* record = new Changes::DeleteComponent(object, component);
    if (Component* dependent = Changes::FindDependentComponent(Changes::ClassNameOf(component), object))
    {
        record->AddType(*dependent);
        object.RemoveComponent(dependent->GetTypeRecord());
    }
    object.RemoveComponent(component.GetTypeRecord());
    editor.AddChange(record);
}

bool Inspector::AddComponent(DorvelEditor& editor, GameObject& object, const std::string& className)
{
    // Checked before the undo record is made, so a refused class name leaves no entry behind.
    if (Changes::FindComponentByClassName(object, className) != nullptr ||
        ComponentBuilders().count(className) == 0)
        return false;
    editor.AddChange(new Changes::AddComponent(object));
    Component* component = BuildComponent(className);
    if (object.AttachComponent(component) == nullptr)
        return false;
    // Init runs only after attaching.
    component->Init();
    // The toolbar's Play, drawn earlier in this frame, may have started a run.
    if (!EditorMode)
    {
        StartScripts(&object);
        GameHooks::CallInitButtons(&object);
    }
    return true;
}

// Fills the archetype from the object before registering the object as an instance and setting its
// link, then saves it. The result does not report whether the save worked.
bool Inspector::MakeArchetype(GameObject& object, const std::string& name)
{
    if (name.empty() || FindArchetype(name) != nullptr)
        return false;
    Archetype* archetype = RegisterArchetype(name);
    archetype->UpdateFromObject(&object);
    archetype->AddInstance(&object);
    object.mArchetype = name;
    archetype->Save();
    return true;
}

void GameObject::ShowInspector()
{
    DorvelEditor& editor = *DorvelEditor::Instance();
    ImGui::Text("Name");
    ImGui::SameLine();
    // Written only when typed into, so that inspecting never shortens a long name.
    ImGui::InputText("##name", &mName);
    ShowArchetypeNode(editor, *this);
    if (ImGui::TreeNode("Tags"))
    {
        mTag.ShowTagEditor();
        ImGui::TreePop();
    }
    ForEachComponent([&](Component& component) {
        // The flag was cleared in an earlier pass. The component is deleted instead of drawn, so
        // its OnEditor is not called again.
        if (!component.mKeep)
        {
            Inspector::DeleteComponent(editor, *this, component);
            return;
        }
        // The component's address keeps widget IDs apart, so the shared menu ID and equal field
        // labels in two components do not collide.
        ImGui::PushID(&component);
        if (Inspector::ShowComponentHeader(component))
            component.OnEditor();
        ImGui::PopID();
    });
    ImGui::NewLine();
    ImGui::Separator();
    ImGui::NewLine();
    ShowAddComponentList(editor, *this);
}

void Inspector::Draw(DorvelEditor& editor)
{
    if (!editor.mShowSelectedObject)
        return;
    const ImGuiWindowFlags sidePanel = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_AlwaysUseWindowPadding;
    // The panel's width on first use; afterwards the designer's width, kept in imgui.ini.
    constexpr float SidePanelWidth = 280.0f;
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowSize(ImVec2(SidePanelWidth, io.DisplaySize.y - 19), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Selected Object", &editor.mShowSelectedObject, sidePanel))
    {
        // Pins the panel to the right edge in every frame, also after a resize, leaving the top 19
        // pixels free. In a 1280 by 720 display a 280 wide panel sits at x = 1000 and is 701 high.
        ImGui::SetWindowPos(ImVec2(io.DisplaySize.x - ImGui::GetWindowWidth(), 19));
        ImGui::SetWindowSize(ImVec2(ImGui::GetWindowWidth(), io.DisplaySize.y - 19));
        if (editor.mSelected != nullptr)
            editor.mSelected->ShowInspector();
        else
            ImGui::Text("No item selected");
    }
    // Runs before End, while this is still ImGui's current window. End is needed even when Begin
    // returned false.
    editor.RecordWindowRect();
    ImGui::End();
}
