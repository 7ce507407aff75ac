// Undo and redo of every record kind over a live level: undo gives back the level's JSON as
// it was, redo the JSON as the change left it.
#include "EditorSession.h"

#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "editor/ChangesAddComponent.h"
#include "editor/ChangesDeleteComponent.h"
#include "editor/ChangesEditComponent.h"
#include "editor/ChangesMultiComponentEdit.h"
#include "editor/ChangesUpdateArhcetype.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

#include <functional>

namespace
{
    // Runs changes on a live session and compares the level's JSON before the change, after it,
    // after Undo() and after Redo(). One test walks a table of cases; the others cover archetype
    // updates and the limit of the stack. A record keeps the old state, so it has to capture its
    // object or component before that is altered. The cases look objects up by name each time,
    // because undo can replace the object behind a pointer.
    GameObject* Find(const char* name)
    {
        return Manager::FindObject(name);
    }

    // The object and its Transform2D must both exist, as neither pointer is checked. Do not keep
    // the reference across an undo that recreates the object.
    Transform2D& TransformOf(const char* name)
    {
        return *Find(name)->GetComponent<Transform2D>();
    }

    // setUp may be empty. It runs before the first snapshot, so what it does belongs to the state
    // that Undo() must return to; only `change` is meant to be undone.
    struct UndoCase
    {
        const char* name;
        std::function<void(DorvelEditor&)> setUp;
        std::function<void(DorvelEditor&)> change;
    };

    // The cases share one session and run in this order. Each change is undone at the end of its
    // turn, but what setUp did stays: Wall keeps its RigidBody for the case after it.
    const UndoCase Cases[] = {
        {"create an object", nullptr, [](DorvelEditor& e) { e.CreateNewObject(nullptr, "Fresh"); }},
        {"create a child", nullptr, [](DorvelEditor& e) { e.CreateNewObject(Find("Backdrop"), "Child"); }},
        {"delete one object", nullptr,
         [](DorvelEditor& e) {
             e.SelectOnly(Find("Backdrop"));
             e.DestroySelected();
         }},
        {"delete several objects", nullptr,
         [](DorvelEditor& e) {
             e.mSelection = {Find("Backdrop"), Find("Title")};
             // Setting the list by hand bypasses SelectOnly(), so mSelected has to be set to
             // match.
             e.mSelected = Find("Title");
             e.DestroySelected();
         }},
        {"paste", nullptr,
         [](DorvelEditor& e) {
             e.mSelection = {Find("Backdrop"), Find("Title")};
             // Copying only fills the clipboard; the paste is the step that alters the level and
             // is undone.
             e.CopySelection();
             e.PasteClipboard();
         }},
        {"edit a component", nullptr,
         [](DorvelEditor& e) {
             // Recorded before the write, or the record would hold 7 as the old x.
             e.RecordComponentEdit(TransformOf("Title"));
             TransformOf("Title").mLocalTransform.mPosition.x = 7.0f;
         }},
        {"edit several components", nullptr,
         [](DorvelEditor& e) {
             auto* record = new Changes::MultiComponentEdit();
             // The record goes onto the stack empty and is filled afterwards. That works because
             // both Add() calls still come before the edits and so see the old values.
             e.AddChange(record);
             record->Add(TransformOf("Title"));
             record->Add(TransformOf("Backdrop"));
             TransformOf("Title").mLocalTransform.mScale.x = 3.0f;
             TransformOf("Backdrop").mLocalTransform.mPosition.y = -2.0f;
         }},
        {"delete a component with its dependant",
         [](DorvelEditor&) { Find("Wall")->GetOrAddComponent<RigidBody>(); },
         [](DorvelEditor& e) {
             GameObject* wall = Find("Wall");
             auto* record = new Changes::DeleteComponent(*wall, *wall->GetComponent<BoxCollider>());
             // The dependant is looked up while both components are attached and joins the same
             // record, so a single Undo() brings back the BoxCollider and the RigidBody together.
             record->AddType(*Changes::FindDependentComponent("BoxCollider", *wall));
             e.AddChange(record);
             wall->RemoveComponent<BoxCollider>();
             wall->RemoveComponent<RigidBody>();
         }},
        {"add a component", nullptr,
         [](DorvelEditor& e) {
             e.AddChange(new Changes::AddComponent(*Find("Title")));
             // Title must not have a RigidBody yet: the call would then add nothing and the
             // snapshots would be equal.
             Find("Title")->GetOrAddComponent<RigidBody>();
         }},
    };
}

TEST(Undo, EveryRecordKindRoundTripsToTheSameJson)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    DorvelEditor& editor = session.Editor();
    for (const UndoCase& undoCase : Cases)
    {
        SCOPED_TRACE(undoCase.name);
        // An empty std::function tests as false; calling it would throw.
        if (undoCase.setUp)
            undoCase.setUp(editor);
        // Each snapshot follows a frame, so that work left to the frame loop is finished before
        // the JSON is taken.
        session.Frames(1);
        const Json::Value before = EditorSession::LevelJson();
        undoCase.change(editor);
        session.Frames(1);
        const Json::Value after = EditorSession::LevelJson();
        // A case that changes nothing would pass the comparisons below without testing undo at
        // all.
        ASSERT_NE(before, after);

        editor.Undo();
        session.Frames(1);
        EXPECT_EQ(EditorSession::LevelJson(), before);
        editor.Redo();
        session.Frames(1);
        EXPECT_EQ(EditorSession::LevelJson(), after);
        // Back to the start for the next case; undone twice changes nothing more.
        editor.Undo();
        session.Frames(1);
        EXPECT_EQ(EditorSession::LevelJson(), before);
    }
}

// The instance that carried the update keeps its own state; the others follow the archetype.
TEST(Undo, ArchetypeUpdateSwapsTheArchetypeForEveryOtherInstance)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    DorvelEditor& editor = session.Editor();
    Archetype* crate = RegisterArchetype("Crate");
    Find("Backdrop")->ToArchetypeJson(crate->mJson);
    GameObject* carrier = crate->Instantiate(1.0f, 1.0f);
    // Only the id is kept; it can be looked up again even if an update replaces the object.
    const uint32_t otherId = crate->Instantiate(2.0f, 2.0f)->mId;
    const Json::Value original = crate->mJson;
    const float originalGreen = carrier->GetComponent<SpriteComponent>()->mColor.g;
    // If the colour were 0.25 from the start, the checks below could not tell a swap from no swap.
    ASSERT_NE(originalGreen, 0.25f);

    // The record is made while the archetype and the carrier are still in their old state. Then
    // the carrier changes, and UpdateFromObject() passes the change on to the archetype and the
    // other instance.
    editor.AddChange(new Changes::UpdateArhcetype(*crate, *carrier));
    carrier->GetComponent<SpriteComponent>()->mColor.g = 0.25f;
    crate->UpdateFromObject(carrier);
    // Looks the instance up on each call, so it reads the current object and not an earlier one.
    const auto otherGreen = [otherId] {
        return Manager::FindObjectById(otherId)->GetComponent<SpriteComponent>()->mColor.g;
    };
    ASSERT_FLOAT_EQ(otherGreen(), 0.25f);

    editor.Undo();
    EXPECT_EQ(crate->mJson, original);
    EXPECT_FLOAT_EQ(otherGreen(), originalGreen);
    // The undo takes the colour back from the other instance but not from the carrier.
    EXPECT_FLOAT_EQ(Manager::FindObjectById(carrier->mId)->GetComponent<SpriteComponent>()->mColor.g, 0.25f);
    editor.Redo();
    EXPECT_FLOAT_EQ(otherGreen(), 0.25f);
    session.Frames(2);
}

// 200 old records and the new one; beyond that the oldest goes. A new change ends redo.
TEST(Undo, TheStackKeepsTwoHundredAndOneRecords)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    DorvelEditor& editor = session.Editor();
    Transform2D& title = TransformOf("Title");
    // Kept only to compare addresses. The oldest records fall off the stack, so these pointers
    // must not be followed.
    std::vector<Changes::iChange*> made;
    for (int i = 0; i < 205; ++i)
    {
        // Each record holds the x from before the write below: from i = 1 on, record i holds the
        // value i.
        made.push_back(new Changes::EditComponent(title));
        editor.AddChange(made.back());
        title.mLocalTransform.mPosition.x = static_cast<float>(i + 1);
    }
    EXPECT_EQ(editor.mUndo.size(), 201u);
    // 205 records less the 201 kept leaves four dropped, made[0] to made[3].
    EXPECT_EQ(editor.mUndo.front(), made[4]);
    EXPECT_EQ(editor.mUndo.back(), made.back());

    editor.Undo();
    // The last record, i = 204, was made while x was 204; the write after it set 205.
    EXPECT_FLOAT_EQ(title.mLocalTransform.mPosition.x, 204.0f);
    EXPECT_EQ(editor.mRedo.size(), 1u);
    editor.AddChange(new Changes::EditComponent(title));
    EXPECT_TRUE(editor.mRedo.empty());
    // With the redo list emptied this does nothing; a surviving record would have set x back to
    // 205.
    editor.Redo();
    EXPECT_FLOAT_EQ(title.mLocalTransform.mPosition.x, 204.0f);
}
