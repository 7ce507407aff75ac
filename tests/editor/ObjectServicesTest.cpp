// The selection queries and the archetype preview, which never becomes part of the level.
#include "EditorSession.h"

#include "data/Archetype.h"

// Drives a live editor session through its own members and checks what the selection, the object
// search and the archetype preview report. The first test builds the chain Backdrop, Child,
// Grandchild and puts its questions to it; the second compares the level's JSON before and after a
// preview is opened. Where a result is left to the frame loop, Frames() has to run between the
// change and its check.
TEST(ObjectServices, SelectionQueries)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    DorvelEditor& editor = session.Editor();
    GameObject* parent = Manager::FindObject("Backdrop");
    GameObject* child = editor.CreateNewObject(parent, "Child");
    GameObject* grandchild = editor.CreateNewObject(child, "Grandchild");
    // Counted after the two creations, so the comparison further down sees only what a delete with
    // nothing selected would add.
    const size_t records = editor.mUndo.size();

    editor.SelectOnly(parent);
    // Only Backdrop is in the list; an ancestor two levels up is enough to count as selected.
    EXPECT_TRUE(editor.IsInSelection(grandchild));
    EXPECT_TRUE(editor.HasSelectedChild(World));
    EXPECT_FALSE(editor.IsInSelection(World));
    // The list is filled by hand with the grandchild ahead of the child, so pruning may not rely
    // on depth or order.
    editor.mSelection = {parent, grandchild, child};
    editor.DeselectDescendants(parent);
    EXPECT_EQ(editor.mSelection, std::vector<GameObject*>{parent});

    EXPECT_FALSE(editor.MatchesObjectSearch(World, true));
    std::snprintf(editor.mObjectFilter.InputBuf, sizeof(editor.mObjectFilter.InputBuf), "grand");
    // Build() has to follow the write, because matching works on the parsed filter and not on the
    // raw buffer.
    editor.mObjectFilter.Build();
    // Backdrop lacks the text and matches through the object two levels below it. Grandchild
    // carries the text, in another case, but has nothing beneath it and matches only with true.
    EXPECT_TRUE(editor.MatchesObjectSearch(parent, false));
    EXPECT_FALSE(editor.MatchesObjectSearch(grandchild, false));
    EXPECT_TRUE(editor.MatchesObjectSearch(grandchild, true));

    editor.SelectOnly(nullptr);
    editor.DestroySelected();
    EXPECT_EQ(editor.mUndo.size(), records);

    // A selected object killed by other means leaves the selection before it is deleted.
    editor.SelectOnly(child);
    // Marks the parent dead without the editor's help; its selected child has to drop out too, or
    // mSelected would be left dangling.
    parent->mAlive = false;
    session.Frames(1);
    EXPECT_TRUE(editor.mSelection.empty());
    EXPECT_EQ(editor.mSelected, nullptr);
}

TEST(ObjectServices, ArchetypePreviewStaysOutOfTheLevel)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    DorvelEditor& editor = session.Editor();
    Archetype* crate = RegisterArchetype("Crate");
    Manager::FindObject("Backdrop")->ToArchetypeJson(crate->mJson);
    // The reference is taken after the archetype is filled and before the preview exists.
    const Json::Value level = EditorSession::LevelJson();

    // This is a position in the registry, so the archetype must be registered first.
    editor.mCurrentArchetype = ArchetypeRegistry.find("Crate");
    editor.mShowArchetypeManager = true;
    editor.mShowArchetypePreview = true;
    editor.CrateArchetypeObjects();
    ASSERT_NE(editor.mPreviewObject, nullptr);
    ASSERT_NE(editor.mPreviewBackground, nullptr);
    EXPECT_EQ(editor.mPreviewObject->mName, "Model object");
    // Without a parent the preview hangs outside the World tree.
    EXPECT_EQ(editor.mPreviewObject->mParent, nullptr);
    session.Frames(2);
    EXPECT_EQ(editor.mSelected, editor.mPreviewObject);
    EXPECT_EQ(EditorSession::LevelJson(), level);

    // Deleting, copying or duplicating the selected preview does nothing to the level.
    editor.DestroySelected();
    editor.CopySelection();
    EXPECT_TRUE(editor.mClipboard.empty());
    EXPECT_TRUE(editor.DuplicateObjects(editor.mSelection).empty());
    session.Frames(1);
    EXPECT_EQ(EditorSession::LevelJson(), level);

    // Closing the manager is enough: mShowArchetypePreview is still true when the next frame drops
    // both objects and the selection.
    editor.mShowArchetypeManager = false;
    session.Frames(1);
    EXPECT_EQ(editor.mPreviewObject, nullptr);
    EXPECT_EQ(editor.mPreviewBackground, nullptr);
    EXPECT_TRUE(editor.mSelection.empty());
}
