// A designer's round through the whole program: pick an object with the mouse, drag it with
// the Moving tool, take it back with Ctrl+Z, save with Ctrl+S, play with Ctrl+F5 and stop
// with Ctrl+F7.
#include "EditorSession.h"

#include "core/Transform2D.h"
#include "data/FileSystem.h"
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
