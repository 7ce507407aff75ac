#pragma once
// The "Selected Object" window: the inspector of the editor's main selected object. It
// shows the object's name, its archetype link, its tags, one collapsible panel per
// component (the component's own OnEditor) and a searchable list for adding components.
// The body is GameObject::ShowInspector.
//
// Deleting a component takes two frames: the header's close box clears the component's
// keep flag, and the next pass of the inspector deletes it (with the component that cannot
// live without it) under one undo record.
#include "editor/EditorWindow.h"

#include <string>

class Component;
class GameObject;

class Inspector : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;

    // The component's collapsible header, with a close box and a right-click "Delete
    // Component"; true when it is open.
    static bool ShowComponentHeader(Component& component);
    // Deletes the component and its dependent one, pushing one undo record first.
    static void DeleteComponent(DorvelEditor& editor, GameObject& object, Component& component);
    // Adds a component of that class when the object has none, pushing the undo record
    // first; false when the class is unknown or already present.
    static bool AddComponent(DorvelEditor& editor, GameObject& object, const std::string& className);
    // Makes a new archetype of that name from the object; false when the name is empty or
    // taken (the window then offers to join the existing one).
    static bool MakeArchetype(GameObject& object, const std::string& name);
};
