/*
 * Checks how game objects travel to and from JSON. Single objects go through ToJson and FromJson,
 * archetype forms through ToArchetypeJson and ApplyArchetypeJson, and whole levels through
 * Factory's load and save functions. The tests build a small tree or parse a record, run one of
 * these paths, and compare the JSON, the resulting tree or the lines gathered in mLog. Object ids
 * run through all of it: FromJson may keep a stored id, replace it or raise NextObjectId, and live
 * objects must end up with distinct ids.
 */
#include "CoreTestFixture.h"

#include "data/Factory.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"

#include "support/TempFolder.h"

#include <functional>
#include <limits>


// A component whose data carries a comment, as a value copied from a hand-written file does.
class CommentedProbe : public Component
{
    DORVEL_COMPONENT(CommentedProbe)
    void ToJson(Json::Value& componentMap) const override
    {
        Json::Value note("kept");
        // JsonCpp keeps the comment with the value and writes it out again, so it becomes part of
        // the saved text. Its own line break makes it a harder case for a writer that puts the
        // file together piece by piece.
        note.setComment(std::string("/* first line\n   second line */"), Json::commentBefore);
        componentMap["CommentedProbe"]["mNote"] = note;
    }
};
DORVEL_ABSTRACT_COMPONENT(CommentedProbe, Component)

namespace
{
    const std::string kSmallLevel = std::string(DORVEL_TEST_DATA) + "/core/SmallLevel.json";


    // A parse failure is reported with the offending text but does not stop the test, so the
    // caller then works on whatever the value holds.
    Json::Value Parse(const std::string& text)
    {
        Json::Value value;
        EXPECT_TRUE(JsonFile::Parse(text, value)) << text;
        return value;
    }
}

using ObjectRecord = CoreTest;

// DontSerialize takes effect on children while their parent's record is written; the record of the
// object that was asked for is always produced.
TEST_F(ObjectRecord, WritingLeavesOutDontSerializeChildrenAndWritesEmptyPartsAsNull)
{
    GameObject* world = MakeWorld();
    GameObject* object = world->AddChild("Ship");
    object->AddChild("First");
    object->AddChild("Second")->mTag.AddTag("DontSerialize");
    object->AddChild("Third");
    // The tag is listed twice on purpose: the record below must hold it once.
    object->mTag.FromJson(Parse(R"(["Store", "Store"])"));
    object->GetOrAddComponent<coretest::Bomb>()->mValue = 4;
    object->mArchetype = "Crate";

    Json::Value record;
    object->ToJson(record);
    // Three children were added and Second is left out, so Third moves up to index 1.
    ASSERT_EQ(record["mChildList"].size(), 2u);
    EXPECT_EQ(record["mChildList"][0]["mName"], "First");
    EXPECT_EQ(record["mChildList"][1]["mName"], "Third");
    EXPECT_EQ(record["mTag"], Parse(R"(["Store"])"));
    EXPECT_EQ(record["mComponentMap"], Parse(R"({"Bomb": {"mValue": 4}})"));
    EXPECT_EQ(record["mId"].asUInt(), object->mId);
    EXPECT_EQ(record["mArchetype"], "Crate");

    const Json::Value& leaf = record["mChildList"][0];
    // A leaf has no mChildList key at all, whereas its empty tags and components are written as
    // explicit nulls.
    EXPECT_FALSE(leaf.isMember("mChildList"));
    // On a const value, operator[] also answers null for a key that is absent. Only isMember shows
    // that the null was really written.
    EXPECT_TRUE(leaf.isMember("mTag") && leaf["mTag"].isNull());
    EXPECT_TRUE(leaf.isMember("mComponentMap") && leaf["mComponentMap"].isNull());

    // Writing again into the same value leaves nothing of the earlier record behind.
    object->DestroyChildren();
    // The value still holds the two-child record from above. With the children destroyed, its old
    // mChildList key has to disappear and the tag must not be listed twice.
    object->ToJson(record);
    EXPECT_EQ(record["mTag"], Parse(R"(["Store"])"));
    EXPECT_FALSE(record.isMember("mChildList"));
    Json::Value form;
    object->ToArchetypeJson(form);
    object->AddChild("Only");
    // The second write goes into a used form as well: it was first filled without children, and
    // now must hold exactly the one added since.
    object->ToArchetypeJson(form);
    EXPECT_EQ(form["mChildList"].size(), 1u);
    EXPECT_EQ(form["mTag"], Parse(R"(["Store"])"));
}

TEST_F(ObjectRecord, ReadingKeepsStoredIdsAndRaisesTheCounterAboveThem)
{
    GameObject* world = MakeWorld();
    NextObjectId = 10;
    GameObject* object = world->AddChild("");
    // Passing true asks FromJson to keep stored ids. The object gives up the 10 it got on
    // creation, takes 57, and the counter moves to 57 + 1 = 58 so that no later object can be
    // given 57.
    object->FromJson(Parse(R"({"mName": "A", "mId": 57})"), true);
    EXPECT_EQ(object->mId, 57u);
    EXPECT_EQ(NextObjectId, 58u);

    GameObject* fresh = world->AddChild("");
    fresh->FromJson(Parse(R"({"mName": "B"})"), true);
    // AddChild already used 58 for this object; reading a record without an id draws once more
    // from the counter and gives 59.
    EXPECT_EQ(fresh->mId, 59u) << "a missing id is replaced by a fresh one";
}

// The id is an unsigned 32-bit number and 4294967295 is its largest value. Raising the counter to
// one above it would wrap to 0, the id that the world uses, so the stored id must be refused.
TEST_F(ObjectRecord, LargestStoredIdIsReplacedSoTheCounterDoesNotTurnOver)
{
    GameObject* world = MakeWorld();
    GameObject* object = world->AddChild("Far");
    object->FromJson(Parse(R"({"mName": "Far", "mId": 4294967295})"), true);
    EXPECT_EQ(mLog, (std::vector<std::string>{
        "ERROR: in file GameObject in function FromJson: the id of Far is out of range, a fresh one is used"}));
    EXPECT_NE(object->mId, 0u);
    // The replacement id came from the counter in the usual way, which leaves the counter above it
    // and the next child with a nonzero id.
    EXPECT_GT(NextObjectId, object->mId);
    EXPECT_NE(world->AddChild("Next")->mId, 0u);
}

// With false the stored ids 3 and 4 are ignored. If they were kept, the second read of the same
// record would claim both again.
TEST_F(ObjectRecord, ReadingWithoutIdsTwiceGivesDistinctTrees)
{
    GameObject* world = MakeWorld();
    const Json::Value record = Parse(R"({"mName": "R", "mId": 3, "mChildList": [{"mName": "C", "mId": 4}]})");
    world->AddChild("R")->FromJson(record, false);
    world->AddChild("R")->FromJson(record, false);
    EXPECT_TRUE(IdsAreUnique(world));
}

// The object already holding an id wins over the record being read, so references to the holder by
// id stay valid.
TEST_F(ObjectRecord, StoredIdHeldByAnotherLiveObjectIsReplaced)
{
    GameObject* world = MakeWorld();
    GameObject* holder = world->AddChild("Holder");
    const uint32_t taken = holder->mId;
    GameObject* reader = world->AddChild("");
    // The raw string is left open and closed by hand so that the number can be put in. For a taken
    // id of 1 the text reads {"mName": "Copy", "mId": 1}.
    reader->FromJson(Parse(R"({"mName": "Copy", "mId": )" + std::to_string(taken) + "}"), true);
    EXPECT_EQ(holder->mId, taken);
    EXPECT_NE(reader->mId, taken);
    EXPECT_TRUE(IdsAreUnique(world));
}

// Clearing mAlive only marks an object; it stays in the tree until Manager::Refresh deletes it. A
// record read in between must still get its old ids back, although the marked objects hold them.
TEST_F(ObjectRecord, IdOfAKilledObjectCanBeTakenBackBeforeTheRefresh)
{
    GameObject* world = MakeWorld();
    GameObject* killed = world->AddChild("Killed");
    const uint32_t killedId = killed->mId;
    // Both ids are copied now because Refresh deletes these objects, and their pointers must not
    // be used after that.
    const uint32_t insideId = killed->AddChild("Inside")->mId;
    Json::Value record;
    killed->ToJson(record);
    killed->mAlive = false;
    GameObject* recreated = world->AddChild("");
    recreated->FromJson(record, true);
    EXPECT_EQ(recreated->mId, killedId);
    // Inside was never marked itself. It counts as gone because its parent is, so its id is free
    // to be taken back too.
    EXPECT_EQ(recreated->mChildList.front()->mId, insideId);
    Manager::Refresh();
    // Deleting the old object must not disturb the new one that now answers to the same id.
    EXPECT_EQ(Manager::FindObjectById(killedId), recreated);
}

TEST_F(ObjectRecord, ComponentsAreBuiltByNameReadAndThenInitialisedInRecordOrder)
{
    GameObject* object = MakeWorld()->AddChild("O");
    object->FromJson(Parse(R"({"mComponentMap": {"Shadow": {}, "Bomb": {"mValue": 9}, "bomb": {}, "Nope": {}}})"), false);
    ASSERT_NE(object->GetComponent<coretest::Bomb>(), nullptr);
    EXPECT_EQ(object->GetComponent<coretest::Bomb>()->mValue, 9);
    EXPECT_NE(object->GetComponent<coretest::Shadow>(), nullptr);
    // The text names Shadow first, yet Bomb is initialised first: the order comes from the fixed
    // record order of component classes, not from the JSON.
    EXPECT_EQ(coretest::Journal(), (std::vector<std::string>{"O:Bomb:Init", "O:Shadow:Initialize"}));
    // Class names are matched with their case, so bomb is unknown although Bomb is not. JsonCpp
    // walks members in key order with capitals before small letters, which is why Nope is reported
    // before bomb.
    EXPECT_EQ(mLog, (std::vector<std::string>{
        "Error: Factory, funtion LoadObjects: Nope builder not found",
        "Error: Factory, funtion LoadObjects: bomb builder not found"}));
}

// Loading only adds missing classes. The record's value 2 is dropped, the existing component keeps
// 1, and no second entry appears.
TEST_F(ObjectRecord, LoadComponentsKeepsAComponentTheObjectAlreadyHas)
{
    GameObject* object = MakeWorld()->AddChild("O");
    object->GetOrAddComponent<coretest::Bomb>()->mValue = 1;
    object->LoadComponents(Parse(R"({"Bomb": {"mValue": 2}})"));
    EXPECT_EQ(object->GetComponent<coretest::Bomb>()->mValue, 1);
    EXPECT_EQ(object->mComponentMap.size(), 1u);
}

// Each record is damaged in one place; reading it logs and skips that part only.
TEST_F(ObjectRecord, WronglyTypedRecordsAreReportedAndSkippedWithoutCrashing)
{
    struct Case
    {
        const char* record;
        // Part of the one expected log line. An empty text means that the case only has to be
        // survived and nothing is asserted about the log.
        const char* logged;
    };
    const Case cases[] = {
        {R"("just a string")", "is not an object"},
        {R"({"mChildList": "nope"})", "\"mChildList\" of R is not an array"},
        {R"({"mChildList": [5, {"mName": "ok"}]})", "is not an object record"},
        {R"({"mComponentMap": [1, 2]})", "\"mComponentMap\" of R is not an object"},
        {R"({"mComponentMap": {"Bomb": "loud"}})", "the data of Bomb in R is not an object"},
        {R"({"mTag": "Store"})", "\"mTag\" is not an array"},
        {R"({"mTag": [{"a": 1}, "Store"]})", "a tag that is not a string"},
        {R"({"mId": "twelve", "mName": 7, "mLocked": [], "mArchetype": {}})", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        // Cleared for each case, so that the size check below counts the lines of this record
        // alone.
        mLog.clear();
        // The first case creates the world and the later ones add to it, so the id check at the
        // end covers the objects from every record. The name R is what the messages quote.
        GameObject* object = World ? World->AddChild("R") : MakeWorld()->AddChild("R");
        object->FromJson(Parse(c.record), true);
        if (*c.logged != '\0')
        {
            EXPECT_TRUE(Logged(c.logged));
            EXPECT_EQ(mLog.size(), 1u);
        }
        // Whatever was damaged, the object must not end up with 0, the world's id.
        EXPECT_NE(object->mId, 0u);
    }
    EXPECT_TRUE(IdsAreUnique(World));
}

// The tag is honoured one level further down than in ToJson: the root's direct children are all
// written, and only deeper ones tagged DontSerialize are skipped.
TEST_F(ObjectRecord, ArchetypeFormWritesEveryChildAndNoRootIdOrArchetype)
{
    GameObject* object = MakeWorld()->AddChild("Crate");
    object->mArchetype = "Crate";
    object->AddChild("Lid")->mTag.AddTag("DontSerialize");
    object->AddChild("Box")->AddChild("Hidden")->mTag.AddTag("DontSerialize");

    Json::Value form;
    object->ToArchetypeJson(form);
    EXPECT_FALSE(form.isMember("mId"));
    EXPECT_FALSE(form.isMember("mArchetype"));
    // Without components the key is missing here, while ToJson writes it as null.
    EXPECT_FALSE(form.isMember("mComponentMap"));
    ASSERT_EQ(form["mChildList"].size(), 2u);
    EXPECT_TRUE(form["mChildList"][0].isMember("mId"));
    // Box has index 1. Its only child is hidden, so nothing is left to list and the key is not
    // written.
    EXPECT_FALSE(form["mChildList"][1].isMember("mChildList")) << "a child's own DontSerialize children stay out";

    object->GetOrAddComponent<coretest::Bomb>();
    Json::Value withComponents;
    object->ToArchetypeJson(withComponents);
    EXPECT_TRUE(withComponents["mComponentMap"].isMember("Bomb"));
}

TEST_F(ObjectRecord, ApplyingAnArchetypeReplacesContentButKeepsNameLockAndIds)
{
    GameObject* world = MakeWorld();
    // Source and target differ in every kind of content, so each check below shows either
    // something that came from the form or something that was cleared from the target.
    GameObject* source = world->AddChild("Source");
    source->AddChild("Wheel")->GetOrAddComponent<coretest::Bomb>()->mValue = 8;
    source->mTag.AddTag("Platform");
    source->GetOrAddComponent<coretest::ParallaxIsland>();
    Json::Value form;
    source->ToArchetypeJson(form);

    GameObject* target = world->AddChild("Target");
    target->mLocked = true;
    target->AddChild("Old");
    target->mTag.AddTag("Store");
    target->GetOrAddComponent<coretest::Bomb>();
    // Children, tags and components are taken from the form, while the name and the lock stay
    // those of the target.
    target->ApplyArchetypeJson(form);

    EXPECT_EQ(target->mName, "Target");
    EXPECT_TRUE(target->mLocked);
    EXPECT_EQ(target->FindChild("Old"), nullptr);
    ASSERT_NE(target->FindChild("Wheel"), nullptr);
    EXPECT_EQ(target->FindChild("Wheel")->GetComponent<coretest::Bomb>()->mValue, 8);
    EXPECT_EQ(target->mTag.GetTags(), (std::vector<std::string>{"Platform"}));
    // Only the target carried Store, so its list must be empty now. Dropping the old tags has to
    // reach the shared tag lists, not just the object.
    EXPECT_TRUE(Tags::ObjectsWithTag("Store").empty());
    // The form has no Bomb on its root, so the target's own one is removed rather than merged.
    EXPECT_EQ(target->GetComponent<coretest::Bomb>(), nullptr);
    EXPECT_NE(target->GetComponent<coretest::ParallaxIsland>(), nullptr);
    // The source's child keeps its id; the copy's child could not take it.
    EXPECT_TRUE(IdsAreUnique(world));
}

TEST_F(ObjectRecord, ApplyingAnArchetypeKeepsWorldPositionAndOrientation)
{
    GameObject* world = MakeWorld();
    GameObject* source = world->AddChild("Source");
    Transform2D* sourceTransform = source->GetOrAddComponent<Transform2D>();
    sourceTransform->mLocalTransform.mPosition = {100.0f, 50.0f, 0.0f};
    sourceTransform->mLocalTransform.mScale = {3.0f, 3.0f, 1.0f};
    Json::Value form;
    source->ToArchetypeJson(form);

    GameObject* target = world->AddChild("Target");
    Transform2D* targetTransform = target->GetOrAddComponent<Transform2D>();
    targetTransform->mLocalTransform.mPosition = {-4.0f, 2.0f, 0.0f};
    targetTransform->mLocalTransform.mOrientation = 0.5f;
    // The placement that is kept is the world one, so it has to be computed from the local values
    // before the archetype is applied.
    Manager::UpdateWorldTransforms();
    target->ApplyArchetypeJson(form);

    // Looked up again instead of using targetTransform, since applying an archetype may replace
    // the object's components.
    Transform2D* after = target->GetComponent<Transform2D>();
    ASSERT_NE(after, nullptr);
    // No UpdateWorldTransforms runs in between: ApplyArchetypeJson itself must leave the world
    // values correct. The form's position of 100, 50 is not used.
    EXPECT_FLOAT_EQ(after->mWorldTransform.mPosition.x, -4.0f);
    EXPECT_FLOAT_EQ(after->mWorldTransform.mPosition.y, 2.0f);
    EXPECT_FLOAT_EQ(after->mWorldTransform.mOrientation, 0.5f);
    // Scale is not part of what is kept; the 3 comes from the form.
    EXPECT_FLOAT_EQ(after->mLocalTransform.mScale.x, 3.0f);
}

TEST_F(ObjectRecord, ReparentingUnderARotatedScaledParentKeepsTheWorldPlacement)
{
    GameObject* world = MakeWorld();
    GameObject* parent = world->AddChild("Parent");
    Transform2D* parentTransform = parent->GetOrAddComponent<Transform2D>();
    parentTransform->mLocalTransform.mPosition = {10.0f, 0.0f, 0.0f};
    // A quarter turn in radians. Together with the scale of 2 it forces real changes to the local
    // values: orientation 0.25 - 1.5707964 = -1.3207964 and scale 1 / 2 = 0.5.
    parentTransform->mLocalTransform.mOrientation = 1.5707964f;
    parentTransform->mLocalTransform.mScale = {2.0f, 2.0f, 1.0f};
    GameObject* object = world->AddChild("Object");
    Transform2D* transform = object->GetOrAddComponent<Transform2D>();
    transform->mLocalTransform.mPosition = {3.0f, 4.0f, 0.0f};
    transform->mLocalTransform.mOrientation = 0.25f;
    Manager::UpdateWorldTransforms();
    // A copy, because the next update overwrites the component's own world transform.
    const TransformData before = transform->mWorldTransform;

    parent->AttachChild(object);
    // Recomputes the world values from the new parent and the new local values. Without it the
    // test would compare the old result with itself.
    Manager::UpdateWorldTransforms();
    EXPECT_NEAR(transform->mWorldTransform.mPosition.x, before.mPosition.x, 1e-4);
    EXPECT_NEAR(transform->mWorldTransform.mPosition.y, before.mPosition.y, 1e-4);
    EXPECT_NEAR(transform->mWorldTransform.mOrientation, before.mOrientation, 1e-5);
    EXPECT_NEAR(transform->mWorldTransform.mScale.x, before.mScale.x, 1e-5);
}

// --- Level object files --------------------------------------------------------------------

using LevelFile = CoreTest;

TEST_F(LevelFile, LoadBuildsWorldWithStoredIdsAndComponents)
{
    Factory::LoadObjects(kSmallLevel.c_str());
    ASSERT_NE(World, nullptr);
    EXPECT_EQ(World->mName, "World");
    EXPECT_EQ(World->mId, 0u);
    EXPECT_TRUE(World->mTag.HasTag("Root"));
    GameObject* crate = Manager::FindObject("Crate");
    GameObject* fuse = Manager::FindObject("Fuse");
    GameObject* fresh = Manager::FindObject("Fresh");
    ASSERT_TRUE(crate && fuse && fresh);
    EXPECT_EQ(crate->mId, 5u);
    EXPECT_EQ(fuse->mId, 57u);
    // Fresh gets an id above Fuse's stored 57, and the counter ends above Fresh, so objects
    // created later cannot collide with either.
    EXPECT_GT(fresh->mId, 57u);
    EXPECT_GT(NextObjectId, fresh->mId);
    EXPECT_TRUE(crate->mLocked);
    EXPECT_EQ(crate->GetComponent<coretest::Bomb>()->mValue, 1);
    EXPECT_EQ(fuse->GetComponent<coretest::Bomb>()->mValue, 3);
    EXPECT_EQ(Tags::ObjectsWithTag("Store").size(), 2u);
    // An unknown component name costs only that component: it is logged and the rest of the level
    // is still built.
    EXPECT_TRUE(Logged("Error: Factory, funtion LoadObjects: transform2D builder not found"));
    EXPECT_TRUE(Logged("Error: Factory, funtion LoadObjects: Unknown builder not found"));
    EXPECT_TRUE(IdsAreUnique(World));
}

TEST_F(LevelFile, SaveAndLoadAgainKeepsEveryIdAndEndsInTwoLineEnds)
{
    TempFolder folder;
    const std::string saved = folder.File("Saved.json");
    Factory::LoadObjects(kSmallLevel.c_str());
    // Temp exists only in the live tree. It must not reach the file, so the loop below leaves it
    // out of the expected list.
    Manager::FindObject("Crate")->AddChild("Temp")->mTag.AddTag("DontSerialize");
    std::vector<std::pair<std::string, uint32_t>> before;
    std::vector<GameObject*> objects;
    Manager::CollectObjects(objects);
    for (GameObject* object : objects)
        if (object->mName != "Temp")
            before.emplace_back(object->mName, object->mId);
    Factory::SaveObjects(saved.c_str());

    const std::string text = FileSystem::ReadText(saved).value_or("");
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");

    Manager::ClearWorld();
    // Starting again from 0 makes sure that matching ids come from the file and not from a counter
    // that was already high.
    NextObjectId = 0;
    Factory::LoadObjects(saved.c_str());
    std::vector<std::pair<std::string, uint32_t>> after;
    // The pointers in here belong to objects that ClearWorld has deleted.
    objects.clear();
    Manager::CollectObjects(objects);
    for (GameObject* object : objects)
    {
        after.emplace_back(object->mName, object->mId);
        EXPECT_LT(object->mId, NextObjectId);
    }
    EXPECT_EQ(after, before);
    // The first load lists two entries for Store, as the load test shows; after the round trip one
    // is left.
    EXPECT_EQ(Tags::ObjectsWithTag("Store").size(), 1u) << "the duplicate tag is written once";
}

// Saving writes the tree a record at a time; the file must be exactly the text of the
// whole tree's record.
TEST_F(LevelFile, SavedTextIsTheTextOfTheWholeRecord)
{
    // Builds a chain in which each node hangs below the previous one and has a side child, so that
    // nesting, indentation and separators all occur at several depths.
    const auto deepTree = [] {
        Factory::LoadObjects(kSmallLevel.c_str());
        GameObject* crate = Manager::FindObject("Crate");
        crate->AddChild("Temp")->mTag.AddTag("DontSerialize");
        // This object has a child in the tree but none in its record, so a piecewise writer must
        // not open a child list for it.
        GameObject* hidden = World->AddChild("Only hidden children");
        hidden->AddChild("Temp")->mTag.AddTag("DontSerialize");
        GameObject* node = World;
        // The names need escaping or are awkward: a line break, a quote, a tab, a two-byte
        // character, a byte that is not valid UTF-8, and an empty name. The literal is split
        // before "and" because a hex escape would otherwise swallow the letter a as another digit.
        for (const char* name : {"line\nend", "quote\"tab\t", "\xc3\xb1" "and\xff", "", "leaf"})
        {
            node = node->AddChild(name);
            node->mTag.AddTag("Deep");
            // 0.1 has no exact binary form, so the digits chosen for it must agree in both texts.
            node->GetOrAddComponent<Transform2D>()->mLocalTransform.mPosition.x = 0.1f;
            node->AddChild("side")->GetOrAddComponent<coretest::Bomb>()->mValue = -7;
        }
        // JSON has no number for infinity, so both ways of writing must settle on the same text.
        node->GetOrAddComponent<Transform2D>()->mLocalTransform.mScale.y = std::numeric_limits<float>::infinity();
    };
    const auto commented = [] {
        World = Manager::CreateObject("World", nullptr);
        World->AddChild("Plain")->AddChild("Below");
        // The commented value sits between two plain siblings, so the text before and after it is
        // compared as well.
        World->AddChild("Noted")->AttachComponent(new CommentedProbe());
        World->AddChild("After");
    };
    // A root with no children, tags or components is the smallest record that can be saved.
    const auto bare = [] { World = Manager::CreateObject("World", nullptr); };
    TempFolder folder;
    const std::string saved = folder.File("Saved.json");
    for (const auto& build : std::vector<std::function<void()>>{deepTree, commented, bare})
    {
        Manager::ClearWorld();
        build();
        ASSERT_TRUE(Factory::SaveObjects(saved.c_str()));
        Json::Value record;
        World->ToJson(record);
        // Compared character for character, so spacing, key order and the final line ends count
        // too.
        EXPECT_EQ(FileSystem::ReadText(saved).value_or(""), JsonFile::ToText(record));
    }
}

TEST_F(LevelFile, BadFilesLogOneLineAndBuildNothing)
{
    TempFolder folder;
    const std::string broken = folder.File("Broken.json");
    const std::string array = folder.File("Array.json");
    const std::string badList = folder.File("BadList.json");
    ASSERT_TRUE(FileSystem::WriteTextAtomically(broken, "{ \"mName\": "));
    ASSERT_TRUE(FileSystem::WriteTextAtomically(array, "[1, 2]"));
    ASSERT_TRUE(FileSystem::WriteTextAtomically(badList, R"({"mName": "W", "mChildList": {"a": 1}})"));

    // No file, text that breaks off, and valid JSON whose root is an array: all three must fail
    // before a world is created.
    for (const std::string& path : {folder.File("Missing.json"), broken, array})
    {
        SCOPED_TRACE(path);
        mLog.clear();
        Factory::LoadObjects(path.c_str());
        EXPECT_EQ(World, nullptr);
        EXPECT_EQ(mLog.size(), 1u);
    }
    // The log was cleared for each path, so this looks at the line of the last one, the array.
    EXPECT_TRUE(Logged("ERROR: in file Factory in function LoadObjects"));

    mLog.clear();
    // Here the root itself is usable. The world is built, and only the child list is reported and
    // ignored.
    Factory::LoadObjects(badList.c_str());
    ASSERT_NE(World, nullptr);
    EXPECT_TRUE(World->mChildList.empty());
    EXPECT_EQ(mLog.size(), 1u);
}

TEST_F(LevelFile, LoadingOverAnUnfreedWorldFreesItFirst)
{
    // Counted before the world exists, so that both the leftover tree and the loaded one must be
    // gone at the end.
    const std::size_t before = GameObject::LiveCount();
    MakeWorld()->AddChild("Leftover");
    Factory::LoadObjects(kSmallLevel.c_str());
    EXPECT_EQ(Manager::FindObject("Leftover"), nullptr);
    EXPECT_TRUE(Logged("World was not freed"));
    Manager::ClearWorld();
    EXPECT_EQ(GameObject::LiveCount(), before);
}

TEST_F(LevelFile, RootWithoutChildListOrIdGivesAnEmptyWorldWithIdZero)
{
    TempFolder folder;
    const std::string path = folder.File("Bare.json");
    ASSERT_TRUE(FileSystem::WriteTextAtomically(path, R"({"mName": "World"})"));
    // Set above 0 to show that the root's id does not come from the counter.
    NextObjectId = 5;
    Factory::LoadObjects(path.c_str());
    ASSERT_NE(World, nullptr);
    EXPECT_EQ(World->mId, 0u);
    EXPECT_TRUE(World->mChildList.empty());
}

TEST_F(LevelFile, NewLevelWithoutDefaultCameraHoldsOneNullEntry)
{
    TempFolder folder;
    const std::string path = folder.File("NewLevel.json");
    Factory::SaveNewLevel(path.c_str());
    Json::Value root;
    ASSERT_TRUE(JsonFile::Load(path, root, "Test", "Load"));
    EXPECT_EQ(root["mName"], "World");
    // The record is written with id 0, the id a loaded root has.
    EXPECT_EQ(root["mId"], 0);
    ASSERT_EQ(root["mChildList"].size(), 1u);
    EXPECT_TRUE(root["mChildList"][0].isNull());

    Factory::LoadObjects(path.c_str());
    ASSERT_NE(World, nullptr);
    ASSERT_EQ(World->mChildList.size(), 1u);
    GameObject* child = World->mChildList.front();
    // Loading accepts the null entry as a record with nothing in it: the child exists, but has no
    // name or components and takes a fresh id.
    EXPECT_EQ(child->mName, "");
    EXPECT_NE(child->mId, 0u);
    EXPECT_TRUE(child->mComponentMap.empty());
}

TEST_F(LevelFile, SavingToAnUnwritablePlaceLogsAndKeepsTheOldFile)
{
    TempFolder folder;
    const std::string path = folder.File("Level.json");
    ASSERT_TRUE(FileSystem::WriteTextAtomically(path, "old"));
    // A directory now occupies the temporary file's name, so the new text cannot be written there
    // and the save fails before it replaces the old level.
    std::filesystem::create_directories(path + ".tmp");
    MakeWorld();
    Factory::SaveObjects(path.c_str());
    EXPECT_TRUE(Logged("ERROR: in file Factory in function SaveObjects: error can't open file"));
    EXPECT_EQ(FileSystem::ReadText(path).value_or(""), "old");
}
