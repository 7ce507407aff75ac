// The hierarchy's click rules, the inspector's component changes, an import of a picked file
// and a generated level that plays, on a running editor (the whole program in edit mode on the "basic" fixture level).
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonFile.h"
#include "data/ResourceManager.h"
#include "editor/AssetImportWindow.h"
#include "editor/DorvelEditor.h"
#include "editor/FileBrowser.h"
#include "editor/Inspector.h"
#include "editor/LevelGenerator.h"
#include "editor/ObjectHierarchy.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpriteComponent.h"
#include "level/LevelHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace
{
    // Runs a real editor session for each test: the harness starts in edit mode, two frames pass,
    // and five siblings "s0" to "s4" go under one "row" object of the World. Tests then call the
    // windows' static actions directly, without mouse or drawing, and read the results from the
    // editor's selection, its undo list and the objects. The object pointers are fetched once, in
    // SetUp, and are not refreshed if a test restarts the harness.
    class EditorWindowsSession : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Set before Start, so that the run comes up with the editor that Instance() hands out
            // below.
            mHarness.mSettings["NoEditor"] = false;
            // A fatal failure here skips the test body, but TearDown still calls Stop.
            ASSERT_TRUE(mHarness.Start());
            mHarness.RunFrames(2);
            mEditor = DorvelEditor::Instance();
            mRow = World->AddChild("row");
            for (const char* name : {"s0", "s1", "s2", "s3", "s4"})
                mSiblings.push_back(mRow->AddChild(name));
        }
        void TearDown() override { mHarness.Stop(); }

        // Orders by address, so that two selections compare equal whatever order the clicks added
        // them in. It takes a copy, which leaves the editor's own selection as it was.
        std::vector<GameObject*> Sorted(std::vector<GameObject*> objects) const
        {
            std::sort(objects.begin(), objects.end());
            return objects;
        }

        LevelHarness mHarness{"basic"};
        DorvelEditor* mEditor = nullptr;
        GameObject* mRow = nullptr;
        std::vector<GameObject*> mSiblings;
    };
}

TEST_F(EditorWindowsSession, ShiftClickAddsTheSiblingsTowardsTheAnchorInEitherDirection)
{
    // The object selected alone is the anchor. Shift on "s2" then takes in "s1", which was never
    // clicked.
    mEditor->SelectOnly(mSiblings[0]);
    ObjectHierarchy::ShiftClick(*mEditor, mSiblings[2]);
    EXPECT_EQ(Sorted(mEditor->mSelection), Sorted({mSiblings[0], mSiblings[1], mSiblings[2]}));
    // The anchor stays the main selected object after the range is added; the clicked one does not
    // replace it.
    EXPECT_EQ(mEditor->mSelected, mSiblings[0]);

    // Starts over with one object, so the three from the first half can't make the backward range
    // pass.
    mEditor->SelectOnly(mSiblings[2]);
    ObjectHierarchy::ShiftClick(*mEditor, mSiblings[0]);
    EXPECT_EQ(Sorted(mEditor->mSelection), Sorted({mSiblings[0], mSiblings[1], mSiblings[2]}));

    // A row of another parent is not a sibling: nothing changes.
    ObjectHierarchy::ShiftClick(*mEditor, mRow);
    EXPECT_EQ(mEditor->mSelection.size(), 3u);
}

TEST_F(EditorWindowsSession, CtrlClickNeverSelectsAnObjectTogetherWithItsDescendant)
{
    mEditor->SelectOnly(mRow);
    ObjectHierarchy::CtrlClick(*mEditor, mSiblings[1]);
    // The click on a child of the selected row is refused outright: it neither joins the selection
    // nor replaces it.
    EXPECT_EQ(mEditor->mSelection, std::vector<GameObject*>{mRow});
    EXPECT_EQ(mEditor->mSelected, mRow);

    // The selected parent, then its child: the two swap.
    ObjectHierarchy::CtrlClick(*mEditor, mRow);
    // A second Ctrl click takes an object out again, and with nothing left the main selected
    // object must be null too, not a leftover pointer.
    EXPECT_TRUE(mEditor->mSelection.empty());
    EXPECT_EQ(mEditor->mSelected, nullptr);
    ObjectHierarchy::CtrlClick(*mEditor, mSiblings[1]);
    EXPECT_EQ(mEditor->mSelection, std::vector<GameObject*>{mSiblings[1]});
    EXPECT_EQ(mEditor->mSelected, mSiblings[1]);

    // Ctrl on the parent of a selected child takes the child out.
    ObjectHierarchy::CtrlClick(*mEditor, mRow);
    EXPECT_EQ(mEditor->mSelection, std::vector<GameObject*>{mRow});
}

TEST_F(EditorWindowsSession, DeletingATransformTakesTheSpriteAlongUnderOneUndoRecord)
{
    GameObject* boat = mSiblings[3];
    boat->GetOrAddComponent<Transform2D>();
    boat->GetOrAddComponent<SpriteComponent>();
    // Counted after the two components are added, so that the difference below comes from the
    // deletion alone.
    const size_t records = mEditor->mUndo.size();

    Inspector::DeleteComponent(*mEditor, *boat, *boat->GetComponent<Transform2D>());
    EXPECT_EQ(boat->GetComponent<Transform2D>(), nullptr);
    EXPECT_EQ(boat->GetComponent<SpriteComponent>(), nullptr);
    // Fatal, because the Undo below is only meaningful if the newest record is the one for this
    // deletion.
    ASSERT_EQ(mEditor->mUndo.size(), records + 1);

    mEditor->Undo();
    // The same pointer is used after the undo, so the undo has to put the components back on the
    // existing object. Replacing the object would leave "boat" dangling.
    EXPECT_NE(boat->GetComponent<Transform2D>(), nullptr);
    EXPECT_NE(boat->GetComponent<SpriteComponent>(), nullptr);
}

TEST_F(EditorWindowsSession, AddingAComponentIsRecordedAndAPresentClassIsRefused)
{
    GameObject* boat = mSiblings[4];
    const size_t records = mEditor->mUndo.size();
    ASSERT_TRUE(Inspector::AddComponent(*mEditor, *boat, "Transform2D"));
    EXPECT_NE(boat->GetComponent<Transform2D>(), nullptr);
    EXPECT_FALSE(Inspector::AddComponent(*mEditor, *boat, "Transform2D"));
    EXPECT_FALSE(Inspector::AddComponent(*mEditor, *boat, "NoSuchClass"));
    // Three calls, one record: the refusals of a class already present and of an unknown name must
    // leave none. Otherwise the Undo below would take back an empty step and the transform would
    // stay.
    EXPECT_EQ(mEditor->mUndo.size(), records + 1);
    mEditor->Undo();
    EXPECT_EQ(boat->GetComponent<Transform2D>(), nullptr);
}

TEST_F(EditorWindowsSession, APickedImageIsImportedWithItsSlashPathAndLoadsAtTheNextStart)
{
    const std::filesystem::path folder = mHarness.Folder().Path();
    // The copy has to exist before List reads the folder. The relative paths further down resolve
    // inside this same harness folder.
    std::filesystem::copy_file(folder / "Assets/Sprites/Test/Checker.png", folder / "Assets/Sprites/Picked.png");
    const auto entries = FileBrowser::List("Assets/Sprites", AssetImportWindow::Extensions(static_cast<int>(AssetCategory::Textures)));
    const auto picked = std::find_if(entries.begin(), entries.end(),
                                     [](const FileBrowser::Entry& entry) { return entry.path == "Assets/Sprites/Picked.png"; });
    // Fatal, since the iterator is dereferenced from here on.
    ASSERT_NE(picked, entries.end());
    // An empty refusal text means that the asset may be imported.
    ASSERT_EQ(AssetImportWindow::AssetRefusal(AssetCategory::Textures, picked->path, ""), "");

    ResourceManager::Instance()->ImportAssetInLevel(picked->path, "", AssetCategory::Textures);
    // The texture table's key has backslashes, while the picked path and the "fullpath" saved in
    // the asset list keep forward slashes. A lookup with the slash form would miss.
    EXPECT_EQ(GraphicSys::mTextures.count("Assets\\Sprites\\Picked.png"), 1u);
    Json::Value list;
    ASSERT_TRUE(JsonFile::Load("Assets/Levels/AlphaAssets.json", list, "Test", "Import"));
    ASSERT_TRUE(list["Textures"].isArray());
    EXPECT_EQ(list["Textures"][list["Textures"].size() - 1]["fullpath"].asString(), "Assets/Sprites/Picked.png");

    // The exit writes the level list to start at "Logos"; the next start goes back to Alpha.
    mHarness.Stop();
    // Read only after Stop, because the exit rewrites this file and would overwrite an earlier
    // edit.
    Json::Value levels;
    ASSERT_TRUE(JsonFile::Load("Assets/Levels/Levels.json", levels, "Test", "Import"));
    levels["FirstLevel"] = 0;
    ASSERT_TRUE(JsonFile::Save("Assets/Levels/Levels.json", levels, "Test", "Import"));
    ASSERT_TRUE(mHarness.Start());
    EXPECT_EQ(GraphicSys::mTextures.count("Assets\\Sprites\\Picked.png"), 1u);
}

TEST_F(EditorWindowsSession, TheLevelGeneratorFillsALevelThatThenPlays)
{
    // The marker archetype as the game ships it, and an obstacle made from a level object.
    std::filesystem::create_directories(mHarness.Folder().Path() / "Assets/Archetypes");
    std::filesystem::copy_file(std::filesystem::path(DORVEL_SOURCE_DIR) / "Assets/Archetypes/debugSprite.json",
                               mHarness.Folder().Path() / "Assets/Archetypes/debugSprite.json");
    // Copying the file is not enough: the import is what makes the archetype known to
    // FindArchetype.
    ResourceManager::Instance()->ImportAssetInLevel("Assets/Archetypes/debugSprite.json", "", AssetCategory::Archetype);
    ASSERT_NE(FindArchetype("debugSprite"), nullptr);
    GameObject* rock = mSiblings[0];
    // The components go on before MakeArchetype, so that the archetype is made from an object that
    // has them.
    rock->GetOrAddComponent<Transform2D>();
    rock->GetOrAddComponent<SpriteComponent>();
    ASSERT_TRUE(Inspector::MakeArchetype(*rock, "Boulder"));

    // The generator's parameters are static and outlive the fixture, so they are copied here and
    // put back at the end.
    const LevelGenerator::Parameters saved = LevelGenerator::mParameters;
    LevelGenerator::mObstacleNames = {"Boulder"};
    // Bounds the row of obstacles: from 70 to 200 in steps of 10 makes (200 - 70) / 10 + 1 = 14.
    LevelGenerator::mParameters.maxX = 200.0f;
    ASSERT_TRUE(LevelGenerator::GenerateLvl());
    GameObject* obstacles = Manager::FindObject("OBSTACLES");
    ASSERT_NE(obstacles, nullptr);
    EXPECT_EQ(obstacles->mChildList.size(), 14u);   // x = 70, 80, ..., 200
    EXPECT_EQ(Manager::FindObject("DEBUG")->mChildList.size(), 14u);

    // A run starts from the filled level: the markers go, the obstacles stay and play.
    EditorPlay();
    mHarness.RunFrames(10);
    EXPECT_FALSE(EditorMode);
    EXPECT_TRUE(::Running);
    EXPECT_EQ(Manager::FindObject("DEBUG"), nullptr);
    // Looked up again by name; the pointer taken before the run started is not relied on.
    ASSERT_NE(Manager::FindObject("OBSTACLES"), nullptr);
    EXPECT_EQ(Manager::FindObject("OBSTACLES")->mChildList.size(), 14u);

    LevelGenerator::mParameters = saved;
    LevelGenerator::mObstacleNames.clear();
    LevelGenerator::mLastPoint = glm::vec2(0.0f);
}
