// A designer's round through the whole program: pick an object with the mouse, drag it with
// the Moving tool, take it back with Ctrl+Z, save with Ctrl+S, play with Ctrl+F5 and stop
// with Ctrl+F7.
#include "EditorSession.h"

#include "core/Transform2D.h"
#include "data/FileSystem.h"
#include "graphics/Texture.h"
#include "level/TestProbe.h"

#include <filesystem>

namespace
{
    float BackdropX()
    {
        return Manager::FindObject("Backdrop")->GetComponent<Transform2D>()->mLocalTransform.mPosition.x;
    }
}

TEST(EditorWorkflow, DragUndoSavePlayStop)
{
    TestProbe::Reset();
    EditorSession session;
    ASSERT_TRUE(session.Start());
    DorvelEditor& editor = session.Editor();
    const int cx = EditorSession::Width / 2;
    const int cy = EditorSession::Height / 2;

    // The backdrop fills the view's middle; the skeleton beside it is too small to hit there.
    session.Click(cx, cy);
    ASSERT_EQ(editor.mSelected, Manager::FindObject("Backdrop"));

    session.Tap(SDLK_3);
    ASSERT_EQ(editor.mToolMode, Moving);
    session.Button(true);
    for (int step = 1; step <= 6; ++step)
        session.MouseTo(cx + step * 30, cy);
    session.Button(false);
    // 180 pixels at 360 pixels per world unit.
    EXPECT_NEAR(BackdropX(), 0.5f, 0.02f);
    EXPECT_EQ(editor.mUndo.size(), 1u);

    session.Chord(SDLK_z);
    EXPECT_FLOAT_EQ(BackdropX(), 0.0f);

    std::filesystem::remove("Assets/Levels/Alpha.json");
    session.Chord(SDLK_s);
    EXPECT_TRUE(FileSystem::Exists("Assets/Levels/Alpha.json"));

    session.Chord(SDLK_F5);
    EXPECT_FALSE(EditorMode);
    session.Frames(3);
    EXPECT_GT(TestProbe::sUpdates, 0);

    session.Chord(SDLK_F7);
    EXPECT_TRUE(EditorMode);
    EXPECT_FLOAT_EQ(Manager::FindObject("Probe")->GetComponent<Transform2D>()->mLocalTransform.mPosition.x, 0.5f);
    EXPECT_EQ(DorvelEditor::Instance()->mSelected, nullptr);
}

namespace
{
    int CountNamed(const std::string& name)
    {
        int count = 0;
        for (const GameObject* child : World->mChildList)
            count += child->mAlive && child->mName == name;
        return count;
    }
}

// Ctrl at the start of a move drags copies and leaves the originals; undo takes back the
// move, then the copies. The scale corner grows both sides in proportion.
TEST(EditorWorkflow, CtrlDragDuplicatesAndTheCornerScalesInProportion)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    DorvelEditor& editor = session.Editor();
    const int cx = EditorSession::Width / 2;
    const int cy = EditorSession::Height / 2;
    session.Click(cx, cy);
    session.Tap(SDLK_3);

    session.Harness().KeyDown(SDLK_LCTRL);
    session.Frames(2);
    session.Button(true);
    session.MouseTo(cx + 90, cy);
    session.Button(false);
    session.Harness().KeyUp(SDLK_LCTRL);
    session.Frames(1);
    ASSERT_EQ(CountNamed("Backdrop"), 2);
    EXPECT_FLOAT_EQ(BackdropX(), 0.0f);
    ASSERT_NE(editor.mSelected, Manager::FindObject("Backdrop"));
    EXPECT_NEAR(editor.mSelected->GetComponent<Transform2D>()->mLocalTransform.mPosition.x, 0.25f, 0.01f);
    editor.Undo();
    EXPECT_NEAR(editor.mSelected->GetComponent<Transform2D>()->mLocalTransform.mPosition.x, 0.0f, 1e-5f);
    editor.Undo();
    session.Frames(1);
    EXPECT_EQ(CountNamed("Backdrop"), 1);
    EXPECT_EQ(editor.mSelected, nullptr);

    // A box of 0.4 x 0.2 at the origin: its corner handle covers (0.15..0.25, 0.05..0.15).
    GameObject* box = editor.CreateNewObject(nullptr, "Box");
    box->GetComponent<Transform2D>()->mLocalTransform.mScale = glm::vec3(0.4f, 0.2f, 1.0f);
    editor.SelectOnly(box);
    session.Tap(SDLK_2);
    ASSERT_EQ(editor.mToolMode, Scaling);
    session.MouseTo(cx + 79, cy - 43);
    session.Button(true);
    // Ten pixels right and two up: the smaller move, negated, scales in proportion.
    session.MouseTo(cx + 89, cy - 45);
    session.Button(false);
    const glm::vec3 scale = box->GetComponent<Transform2D>()->mWorldTransform.mScale;
    EXPECT_NEAR(scale.x, 0.4f + 2 * 0.07f * 2, 1e-4f);
    EXPECT_NEAR(scale.y, 0.2f + 2 * 0.07f, 1e-4f);
}

// Without an object "Camera" the editor has no camera to map the mouse through, and still
// has its console, toolbar images and every service.
TEST(EditorWorkflow, ALevelWithoutCameraStillEdits)
{
    EditorSession session;
    ASSERT_TRUE(session.Start());
    Manager::FindObject("Camera")->mName = "Lens";
    ASSERT_TRUE(session.Editor().SaveEverything());
    session.Chord(SDLK_r);
    DorvelEditor& editor = session.Editor();
    EXPECT_EQ(editor.mEditorCamera, nullptr);
    ASSERT_NE(editor.mConsole, nullptr);
    ASSERT_NE(editor.mSaveTexture, nullptr);
    EXPECT_NE(editor.mSaveTexture->mTextureId, 0u);

    session.Click(EditorSession::Width / 2, EditorSession::Height / 2);
    session.Tap(SDLK_3);
    editor.SelectOnly(Manager::FindObject("Backdrop"));
    session.Button(true);
    session.MouseTo(EditorSession::Width / 2 + 40, EditorSession::Height / 2);
    session.Button(false);
    session.Chord(SDLK_z);
    ASSERT_NE(editor.CreateNewObject(nullptr, "Fresh"), nullptr);
    session.Chord(SDLK_s);
    session.Frames(3);
    EXPECT_TRUE(EditorMode);
}
