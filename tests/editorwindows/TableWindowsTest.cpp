// The actions of the windows over the render system's and the collision system's tables.
#include "WindowsFixture.h"

#include "editor/CollisionGroupsWindow.h"
#include "editor/RenderLayersWindow.h"
#include "graphics/SpriteComponent.h"

namespace
{
    // Fills the collision system's three tables directly, without the window's own rules. They run
    // in parallel, with a group's number as the index into each, so they must have the same
    // length; assign also drops pairs and colliders left from before.
    void MakeGroups(const std::vector<std::string>& names)
    {
        CollisionSystem::GroupNames = names;
        CollisionSystem::CollisionTable.assign(names.size(), {});
        CollisionSystem::GroupColliders.assign(names.size(), {});
    }

    void AddLayer(const std::string& name, float position)
    {
        GraphicSys::AddRenderLayer(name, "", position, 0.0f, false, true, false, false, false, Color());
    }

    // Keeps the render system's order, which is also the index that DeleteLayer takes.
    std::vector<std::string> LayerNames()
    {
        std::vector<std::string> names;
        for (const RenderLayer* layer : GraphicSys::mRenderLayers)
            names.push_back(layer->mName);
        return names;
    }
}

TEST_F(WindowsTest, TickingACellChangesOnlyThatGroupsRow)
{
    MakeGroups({"a", "b", "c"});
    CollisionGroupsWindow::SetPaired(0, 2, true);
    EXPECT_TRUE(CollisionGroupsWindow::IsPaired(0, 2));
    // The table is not mirrored: ticking row 0, column 2 leaves row 2, column 0 alone.
    EXPECT_FALSE(CollisionGroupsWindow::IsPaired(2, 0));
    CollisionGroupsWindow::SetPaired(0, 2, false);
    EXPECT_FALSE(CollisionGroupsWindow::IsPaired(0, 2));
    // A cell past the table changes nothing.
    CollisionGroupsWindow::SetPaired(5, 0, true);
    CollisionGroupsWindow::SetPaired(0, 5, true);
    // Both a row and a column past the end are ignored, and the cell unticked earlier leaves an
    // empty set behind.
    EXPECT_EQ(CollisionSystem::CollisionTable, (std::vector<std::set<uint8_t>>{{}, {}, {}}));
}

TEST_F(WindowsTest, DeletingTheSecondOfThreeGroupsMovesTheThirdIntoItsPlace)
{
    MakeGroups({"a", "b", "c"});
    // These two pairs name group 2 once as both row and column and once as a column only, so that
    // both kinds of renumbering are tested.
    CollisionGroupsWindow::SetPaired(2, 2, true);
    CollisionGroupsWindow::SetPaired(0, 2, true);

    // The first group can't be deleted.
    EXPECT_FALSE(CollisionGroupsWindow::DeleteGroup(0));
    ASSERT_TRUE(CollisionGroupsWindow::DeleteGroup(1));

    EXPECT_EQ(CollisionSystem::GroupNames, (std::vector<std::string>{"a", "c"}));
    // Old group 2 is now 1, so pair (2, 2) reads as (1, 1) and (0, 2) as (0, 1).
    EXPECT_TRUE(CollisionGroupsWindow::IsPaired(1, 1));
    EXPECT_TRUE(CollisionGroupsWindow::IsPaired(0, 1));
    // Two groups are left, so index 2 is now past the end.
    EXPECT_FALSE(CollisionGroupsWindow::DeleteGroup(2));
}

TEST_F(WindowsTest, AddingAGroupNeedsANewName)
{
    MakeGroups({"a", "c"});
    EXPECT_FALSE(CollisionGroupsWindow::AddGroup(""));
    EXPECT_FALSE(CollisionGroupsWindow::AddGroup("a"));
    EXPECT_TRUE(CollisionGroupsWindow::AddGroup("b"));
    // "b" goes in between the others, not at the end, so the number of "c" moves from 1 to 2.
    EXPECT_EQ(CollisionSystem::GroupNames, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(WindowsTest, DeletingALayerHandsItsDrawablesToDefaultAndDefaultStays)
{
    AddLayer("Back", 2.0f);
    AddLayer("Default", 1.0f);
    AddLayer("Front", 0.0f);
    GameObject* object = World->AddChild("sprite");
    auto* sprite = static_cast<SpriteComponent*>(object->AttachComponent(new SpriteComponent()));
    sprite->mRenderLayer = "Front";
    sprite->SetZ(3.0f);
    ASSERT_EQ(GraphicSys::FindRenderLayer("Front")->GetDrawables().size(), 1u);

    // Index 1 is "Default", which has to stay as the place for drawables of deleted layers. Index
    // 3 is past the end.
    EXPECT_FALSE(RenderLayersWindow::DeleteLayer(1));
    EXPECT_FALSE(RenderLayersWindow::DeleteLayer(3));
    ASSERT_TRUE(RenderLayersWindow::DeleteLayer(2));

    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"Back", "Default"}));
    EXPECT_EQ(GraphicSys::FindRenderLayer("Default")->GetDrawables().size(), 1u);
    // The sprite's own layer name has to follow the move, or it would still name a layer that is
    // gone.
    EXPECT_EQ(sprite->mRenderLayer, "Default");
}

TEST_F(WindowsTest, AddingALayerNeedsANewName)
{
    AddLayer("Default", 0.0f);
    EXPECT_FALSE(RenderLayersWindow::AddLayer(""));
    EXPECT_FALSE(RenderLayersWindow::AddLayer("Default"));
    ASSERT_TRUE(RenderLayersWindow::AddLayer("Sky"));
    const RenderLayer* sky = GraphicSys::FindRenderLayer("Sky");
    // Fatal, because the layer is dereferenced next.
    ASSERT_NE(sky, nullptr);
    EXPECT_TRUE(sky->mVisible);
    EXPECT_FALSE(sky->mLocked);
}
