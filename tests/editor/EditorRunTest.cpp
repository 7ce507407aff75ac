// The whole program in edit mode: the editor runs over the level, with its GUI frame begun
// and drawn in every pass.
#include "core/EngineGlobals.h"
#include "editor/DorvelEditor.h"
#include "editor/EditorConsole.h"
#include "level/LevelHarness.h"

#include <gtest/gtest.h>

TEST(EditorRun, EditFramesRunTheEditorOverTheLevel)
{
    LevelHarness harness("basic");
    harness.mSettings["NoEditor"] = false;
    ASSERT_TRUE(harness.Start());
    harness.RunFrames(10);
    ASSERT_NE(DorvelEditor::Existing(), nullptr);
    EXPECT_TRUE(EditorMode);
    EXPECT_EQ(DorvelEditor::Existing()->mConsole->Lines().front(), "Welcome to Dorvelhaven!");
    harness.Stop();
    EXPECT_EQ(DorvelEditor::Existing(), nullptr);
}
