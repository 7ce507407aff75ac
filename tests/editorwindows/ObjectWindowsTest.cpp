// The actions of the windows over the object tree: re-parenting, tags and archetypes.
#include "WindowsFixture.h"

#include "core/TagSet.h"
#include "data/FileSystem.h"
#include "data/ResourceManager.h"
#include "editor/ArchetypeManager.h"
#include "editor/ChangesCreateObject.h"
#include "editor/ObjectHierarchy.h"
#include "editor/TagManager.h"

#include <memory>

namespace
{
    // Calls the actions behind the hierarchy, tag and archetype windows directly and checks the
    // object tree, the registries and the files they leave. The tests build their trees under
    // World, where the fixture's Camera is already the first child, so expected orders and counts
    // include it. ChildNames() lists a parent's children by name, which lets a whole order be
    // compared at once.
    std::vector<std::string> ChildNames(const GameObject* parent)
    {
        std::vector<std::string> names;
        for (const GameObject* child : parent->mChildList)
            names.push_back(child->mName);
        return names;
    }
}

TEST_F(WindowsTest, ReparentingIsRefusedBelowItself)
{
    GameObject* parent = World->AddChild("parent");
    GameObject* child = parent->AddChild("child");
    GameObject* grandchild = child->AddChild("grandchild");
    GameObject* other = World->AddChild("other");

    // A parent dropped on its own grandchild stays; the other selected object moves.
    ObjectHierarchy::AttachSelectionTo({parent, other}, grandchild);
    // Attaching it would close a loop and cut the branch off from World. The refusal is for this
    // object alone; the rest of the selection still moves.
    EXPECT_EQ(parent->mParent, World);
    EXPECT_EQ(other->mParent, grandchild);
    // The target itself in the selection stays where it is.
    ObjectHierarchy::AttachSelectionTo({child}, child);
    EXPECT_EQ(child->mParent, parent);
    // A refused move is silent, with no line in the log.
    EXPECT_TRUE(mLog.empty());
}

TEST_F(WindowsTest, PlacingAfterASiblingKeepsTheSelectionsOrderAndRefusesItsOwnSubtree)
{
    GameObject* a = World->AddChild("a");
    GameObject* b = World->AddChild("b");
    GameObject* c = World->AddChild("c");
    GameObject* inner = a->AddChild("inner");

    // The order was Camera, a, b, c. Placing b and then c directly after Camera would give c, b;
    // the selection must keep its own order.
    ObjectHierarchy::MoveSelectionAfter({b, c}, sCamera);
    EXPECT_EQ(ChildNames(World), (std::vector<std::string>{"Camera", "b", "c", "a"}));
    // A parent placed after its own child stays where it is.
    ObjectHierarchy::MoveSelectionAfter({a}, inner);
    // Going after `inner` means going under its parent, which is `a` itself.
    EXPECT_EQ(a->mParent, World);
    EXPECT_EQ(inner->mParent, a);
}

TEST_F(WindowsTest, TagEditorAddsAndRemovesThroughTheRegistry)
{
    GameObject* boat = World->AddChild("boat");
    TagManager::AddTag(boat->mTag, "Ship");
    TagManager::AddTag(boat->mTag, "Ship");
    TagManager::AddTag(boat->mTag, "");
    // Three calls leave one tag: the repeated name and the empty one are ignored.
    EXPECT_EQ(boat->mTag.GetTags(), std::vector<std::string>{"Ship"});
    EXPECT_EQ(Tags::ObjectsWithTag("Ship"), std::vector<GameObject*>{boat});

    TagManager::RemoveTagAt(boat->mTag, 0);
    // The list is empty by now, so index 4 is out of range and must do nothing.
    TagManager::RemoveTagAt(boat->mTag, 4);
    EXPECT_TRUE(boat->mTag.GetTags().empty());
    // The tag stays known (offered by "Add existing Tag") with nobody under it.
    ASSERT_EQ(TagRegistry.count("Ship"), 1u);
    EXPECT_TRUE(TagRegistry["Ship"].empty());
}

TEST_F(WindowsTest, TagListShowsTaggedAncestorsOnlyAndDeletingTheTagLeavesTheObjects)
{
    GameObject* parent = World->AddChild("parent");
    GameObject* child = parent->AddChild("child");
    GameObject* loose = World->AddChild("loose");
    for (GameObject* object : {parent, child, loose})
        object->mTag.AddTag("Enemy");
    child->mTag.AddTag("Other");

    // The child has the tag too but is left out, since its parent already stands in the list.
    EXPECT_EQ(TagManager::ListedObjects("Enemy"), (std::vector<GameObject*>{parent, loose}));

    // Takes the tag from the unlisted child as well, whose second tag stays.
    TagManager::DeleteTag("Enemy");
    EXPECT_EQ(TagRegistry.count("Enemy"), 0u);
    for (GameObject* object : {parent, child, loose})
        EXPECT_FALSE(object->mTag.HasTag("Enemy")) << object->mName;
    EXPECT_EQ(child->mTag.GetTags(), std::vector<std::string>{"Other"});
    // Camera, parent and loose; the child sits one level lower and is not counted.
    EXPECT_EQ(World->mChildList.size(), 3u);
}

TEST_F(WindowsTest, RemovingTheTagFromTheSelectionTouchesTaggedObjectsOnly)
{
    GameObject* tagged = World->AddChild("tagged");
    GameObject* plain = World->AddChild("plain");
    tagged->mTag.AddTag("Store");
    plain->mTag.AddTag("Keep");
    // The second object is selected without having the tag and must keep the one it has.
    TagManager::RemoveTagFromObjects("Store", {tagged, plain});
    EXPECT_FALSE(tagged->mTag.HasTag("Store"));
    EXPECT_EQ(plain->mTag.GetTags(), std::vector<std::string>{"Keep"});
}

TEST_F(WindowsTest, CreateObjectRecordsOnlyWhatItMade)
{
    Archetype* rock = MakeArchetype("Rock");
    // The record never goes onto the undo stack here, so the test owns it and frees it.
    std::unique_ptr<Changes::CreateObject> record(ArchetypeManager::CreateObject(*rock));
    ASSERT_NE(record, nullptr);
    GameObject* made = Manager::FindObjectById(record->mId);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->mArchetype, "Rock");
    EXPECT_EQ(WorldPosition(made), glm::vec3(5, 6, 0));

    // Without a "Camera" nothing is made, so there is nothing to record.
    sCamera->mName = "Not a camera";
    std::unique_ptr<Changes::CreateObject> none(ArchetypeManager::CreateObject(*rock));
    EXPECT_EQ(none, nullptr);
    // The one instance is from the first call; the refused call has added none.
    EXPECT_EQ(rock->mInstances.size(), 1u);
}

TEST_F(WindowsTest, RenamingAndDeletingAnArchetypeMoveAndRemoveItsFile)
{
    ResourceManager& resources = *ResourceManager::Instance();
    // The resource manager and CurrentLevel are shared by the whole program, so their values are
    // kept here and put back at the end.
    const std::vector<FilePath> savedLists = resources.mLvlAssetsPaths;
    const uint32_t savedLevel = CurrentLevel;
    CurrentLevel = 0;
    resources.mLvlAssetsPaths = {FilePath("Assets/Levels/TestAssets.json")};
    // Gives level 0 an asset list that exists on disk and names no archetypes yet.
    ASSERT_TRUE(FileSystem::WriteTextAtomically("Assets/Levels/TestAssets.json", R"({"Archetype": []})"));

    Archetype* rock = MakeArchetype("Rock");
    // The file has to exist before the rename, or its move could not be seen.
    rock->Save();
    ASSERT_TRUE(FileSystem::Exists("Assets/Archetypes/Rock.json"));
    GameObject* instance = rock->Instantiate(1.0f, 1.0f);

    // The archetype stays the same object under its new name, and the name stored in its instance
    // follows.
    EXPECT_EQ(ArchetypeManager::Rename(*rock, "Boulder"), rock);
    EXPECT_EQ(instance->mArchetype, "Boulder");
    EXPECT_FALSE(FileSystem::Exists("Assets/Archetypes/Rock.json"));
    EXPECT_TRUE(FileSystem::Exists("Assets/Archetypes/Boulder.json"));
    // A refused rename leaves no archetype under the typed name: the window then shows none.
    EXPECT_EQ(ArchetypeManager::Rename(*rock, ""), nullptr);
    // The refused rename leaves the archetype registered under its last valid name.
    EXPECT_EQ(FindArchetype("Boulder"), rock);

    // `rock` is not used after this; the checks go by name, by file and through the instance.
    ArchetypeManager::Delete(rock);
    EXPECT_EQ(FindArchetype("Boulder"), nullptr);
    EXPECT_FALSE(FileSystem::Exists("Assets/Archetypes/Boulder.json"));
    EXPECT_TRUE(instance->mArchetype.empty());
    // The instance outlives its archetype as an ordinary object with an empty archetype name.
    EXPECT_EQ(Manager::FindObjectById(instance->mId), instance);

    // Empties the asset lists of each category, so that entries made here do not reach later
    // tests.
    for (int category = 0; category < AssetCategoryCount; ++category)
    {
        resources.mAllAssets[category].clear();
        resources.mCurrentAssets[category].clear();
    }
    resources.mLvlAssetsPaths = savedLists;
    CurrentLevel = savedLevel;
}
