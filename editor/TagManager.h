#pragma once
// The "Tag manager" window and the inspector's tag panel (TagSet::ShowTagEditor). The
// window lists the objects of one chosen tag as a tree (a tagged object inside a tagged
// ancestor shows inside the ancestor's row), removes the tag from the selected objects on
// Delete, and deletes the tag from the whole level after a confirmation. Tag changes are
// not recorded for undo.
#include "editor/EditorWindow.h"

#include <string>
#include <vector>

class GameObject;
class TagSet;

class TagManager : public EditorWindow
{
public:
    void Draw(DorvelEditor& editor) override;

    // The tag's objects whose parent does not carry it (itself or through an ancestor), in
    // registry order: the rows at the top of the window's tree.
    static std::vector<GameObject*> ListedObjects(const std::string& tag);
    // Removes the tag from every object that carries it and forgets it; the objects stay.
    static void DeleteTag(const std::string& tag);
    // Removes the tag from every selected object that carries it.
    static void RemoveTagFromObjects(const std::string& tag, const std::vector<GameObject*>& objects);
    // The tag panel's two changes: a non-empty tag joins the object (and the registry),
    // and the tag at that place of the object's list leaves both.
    static void AddTag(TagSet& tags, const std::string& tag);
    static void RemoveTagAt(TagSet& tags, std::size_t index);
};
