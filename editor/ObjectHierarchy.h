#pragma once
// The "Object List" window: the level's object tree, where objects are selected (click,
// Shift for a range of siblings, Ctrl to toggle), locked, dragged onto new parents or new
// places, copied, created and deleted. Each row is GameObject::ShowHierarchyNode, which the
// Tag manager and the Archetype Manager reuse for their lists.
//
// The tree operations never make an object its own descendant: an object that is the
// target, or holds the target in its subtree, is left where it is.
#include "editor/EditorWindow.h"

#include <vector>

class GameObject;

class ObjectHierarchy : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;

    // Whether target is the object itself or lies anywhere below it.
    static bool HoldsInSubtree(const GameObject* object, const GameObject* target);
    // Every object that may move becomes target's last child, keeping its world placement.
    static void AttachSelectionTo(const std::vector<GameObject*>& selection, GameObject* target);
    // Every object that may move goes right after target among target's siblings.
    static void MoveSelectionAfter(const std::vector<GameObject*>& selection, GameObject* target);

    // The clicks on a row, as the node applies them.
    static void ShiftClick(DorvelEditor& editor, GameObject* object);
    static void PlainClick(DorvelEditor& editor, GameObject* object);
    static void CtrlClick(DorvelEditor& editor, GameObject* object);

    // Flips the object's lock and gives the whole subtree the new value.
    static void ToggleLockWithChildren(GameObject* object);

    static constexpr const char* DragPayload = "Dragging_object";

private:
    void ShowAddObject(DorvelEditor& editor);

    bool mShowAddObject = false;
    char mNewObjectName[32] = {};
};
