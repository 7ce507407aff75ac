#pragma once
// Shared operations of the menu windows: a window is shown or hidden with its whole tree
// of pictures and texts, and its buttons (its own and its direct children's) become
// selectable or not.
class GameObject;

namespace PauseMenu
{
    void SetVisualsVisible(GameObject* object, bool visible);
    void SetTreeVisualsVisible(GameObject* object, bool visible);
    void SetButtonsActive(GameObject* object, bool active);
    // Whether the object lies in the pause menu's tree (below the object "Pause").
    bool Contains(const GameObject* object);
    // SetTreeVisualsVisible and SetButtonsActive together; nothing for null.
    void ShowWindow(GameObject* window, bool shown);
}
