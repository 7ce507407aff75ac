/*
 * Checks that an object's own tag list and the global lists of objects by tag stay in step.
 * Adding, loading and removing tags changes both, and destroying an object must clear its entries
 * from the global lists. UnregisterTag is the exception, as it touches the global side alone.
 */
#include "CoreTestFixture.h"

#include "data/JsonFile.h"

using TagSets = CoreTest;

namespace
{
    // Counts entries by pointer, so 0 means not listed and 2 reveals a double registration.
    size_t Registrations(const std::string& tag, const GameObject* object)
    {
        const std::vector<GameObject*>& objects = Tags::ObjectsWithTag(tag);
        return static_cast<size_t>(std::count(objects.begin(), objects.end(), object));
    }
}

TEST_F(TagSets, AddTagKeepsOneCopyAndOneRegistration)
{
    GameObject* object = MakeWorld()->AddChild("O");
    object->mTag.AddTag("Store");
    object->mTag.AddTag("Store");
    // Tags are case-sensitive, so this one counts as a second tag.
    object->mTag.AddTag("store");
    EXPECT_EQ(object->mTag.GetTags(), (std::vector<std::string>{"Store", "store"}));
    EXPECT_EQ(Registrations("Store", object), 1u);
}

TEST_F(TagSets, DuplicateTagsFromARecordAreWrittenOnceAndLeaveNoRegistrationBehind)
{
    GameObject* object = MakeWorld()->AddChild("O");
    Json::Value tags;
    ASSERT_TRUE(JsonFile::Parse(R"(["Store", null, "Store", "Platform"])", tags));
    object->mTag.FromJson(tags);
    // The null entry is skipped, but both copies of "Store" are kept and registered; duplicates
    // are dropped only when writing, which leaves two entries.
    EXPECT_EQ(object->mTag.GetTags().size(), 3u);
    EXPECT_EQ(Registrations("Store", object), 2u);

    Json::Value written;
    object->mTag.ToJson(written);
    EXPECT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], "Store");

    // An object without tags writes nothing at all, not an empty array.
    Json::Value none;
    World->mTag.ToJson(none);
    EXPECT_TRUE(none.isNull());

    // Clearing mAlive only marks the object; Refresh removes it, and both "Store" registrations
    // have to go with it.
    object->mAlive = false;
    Manager::Refresh();
    EXPECT_TRUE(Tags::ObjectsWithTag("Store").empty());
    EXPECT_TRUE(Tags::ObjectsWithTag("Platform").empty());
}

TEST_F(TagSets, RemoveTagAlsoUnregistersSoADestroyedObjectIsListedNowhere)
{
    GameObject* world = MakeWorld();
    GameObject* object = world->AddChild("O");
    GameObject* other = world->AddChild("Other");
    object->mTag.AddTag("Platform");
    other->mTag.AddTag("Platform");
    object->mTag.RemoveTag("Platform");
    // Removing a tag the object doesn't have changes nothing.
    object->mTag.RemoveTag("Absent");
    EXPECT_FALSE(object->mTag.HasTag("Platform"));
    EXPECT_EQ(Tags::ObjectsWithTag("Platform"), (std::vector<GameObject*>{other}));

    // The editor's pattern, RemoveTag followed by UnregisterTag, stays harmless.
    Manager::UnregisterTag("Platform", object);
    EXPECT_EQ(Tags::ObjectsWithTag("Platform"), (std::vector<GameObject*>{other}));
    Manager::UnregisterTag("Platform", other);
    EXPECT_TRUE(Tags::ObjectsWithTag("Platform").empty());
    EXPECT_TRUE(other->mTag.HasTag("Platform")) << "unregistering leaves the object's own tags";
}

TEST_F(TagSets, HierarchyLookupStopsBelowWorld)
{
    GameObject* world = MakeWorld();
    GameObject* parent = world->AddChild("Parent");
    GameObject* child = parent->AddChild("Child");
    // A tag on the world does not count for its descendants, nor in a hierarchy lookup on the
    // world itself, otherwise one tag there would apply to everything.
    world->mTag.AddTag("DeathDeactivate");
    EXPECT_FALSE(child->mTag.HasTagInHierarchy("DeathDeactivate"));
    EXPECT_FALSE(world->mTag.HasTagInHierarchy("DeathDeactivate"));
    parent->mTag.AddTag("DeathDeactivate");
    EXPECT_TRUE(child->mTag.HasTagInHierarchy("DeathDeactivate"));
    EXPECT_FALSE(child->mTag.HasTag("DeathDeactivate"));

    // With no parent the walk ends at the object, whose own tag still counts. It hangs under no
    // world, so the test deletes it directly, and that alone must unregister its tags.
    GameObject* loose = Manager::CreateObject("Loose", nullptr);
    loose->mTag.AddTag("Store");
    EXPECT_TRUE(loose->mTag.HasTagInHierarchy("Store"));
    delete loose;
    EXPECT_TRUE(Tags::ObjectsWithTag("Store").empty());
}
