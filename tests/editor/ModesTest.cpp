// The run modes: a fresh run saves and wakes the scripts, a resumed one does neither, stop
// and restart reload the level, and a pause taken while editing changes nothing.
#include "EditorSession.h"

#include "data/FileSystem.h"
#include "editor/ChangesCreateObject.h"
#include "level/TestProbe.h"

namespace
{
    bool LevelFileHolds(const std::string& text)
    {
        const auto file = FileSystem::ReadText("Assets/Levels/Alpha.json");
        return file && file->find(text) != std::string::npos;
    }

    void Rename(const char* from, const char* to)
    {
        Manager::FindObject(from)->mName = to;
    }
}

TEST(EditorModes, PlaySavesAndWakesOncePauseSuspendsStopReloads)
{
    TestProbe::Reset();
    EditorSession session;
    ASSERT_TRUE(session.Start());
    DorvelEditor* editor = &session.Editor();
    EXPECT_EQ(TestProbe::sAwakes, 0);

    // A pause while editing is no pause: saving still works.
    EditorPause();
    EXPECT_FALSE(editor->mRunPaused);
    EXPECT_TRUE(EditorMode);

    Rename("Backdrop", "Edited");
    EditorPlay();
    EXPECT_FALSE(EditorMode);
    EXPECT_TRUE(LevelFileHolds("\"Edited\""));
    EXPECT_EQ(TestProbe::sAwakes, 1);
    session.Frames(3);
    EXPECT_GT(TestProbe::sUpdates, 0);

    EditorPause();
    EXPECT_TRUE(EditorMode);
    EXPECT_TRUE(editor->mRunPaused);
    session.Frames(2);
    Rename("Edited", "DuringPause");
    EXPECT_FALSE(editor->SaveEverything());
    EditorPlay();
    EXPECT_FALSE(EditorMode);
    EXPECT_EQ(TestProbe::sAwakes, 1);
    EXPECT_FALSE(LevelFileHolds("DuringPause"));

    // A restart while playing keeps playing, with a fresh editor.
    editor->AddChange(new Changes::CreateObject(0));
    session.Chord(SDLK_F8);
    EXPECT_FALSE(EditorMode);
    EXPECT_EQ(TestProbe::sAwakes, 2);
    EXPECT_TRUE(session.Editor().mUndo.empty());

    session.Chord(SDLK_F7);
    EXPECT_TRUE(EditorMode);
    EXPECT_FALSE(session.Editor().mRunPaused);
    EXPECT_NE(Manager::FindObject("Edited"), nullptr);
    EXPECT_EQ(Manager::FindObject("DuringPause"), nullptr);
}
