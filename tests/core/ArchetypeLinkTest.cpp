/*
 * Checks how objects join and leave an archetype's instance list as they are read, cloned and
 * destroyed, and how the "DefaultCamera" archetype is created and used for levels. Objects are
 * filled from inline JSON through FromJson, and destruction is driven by clearing mAlive and then
 * calling Manager::Refresh. The camera test that writes under the relative "Assets" folder first
 * moves the process into a temporary folder.
 */
#include "CoreTestFixture.h"

#include "data/Factory.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"

#include "support/TempFolder.h"

#include <filesystem>

namespace
{
    Json::Value Parse(const std::string& text)
    {
        Json::Value value;
        EXPECT_TRUE(JsonFile::Parse(text, value)) << text;
        return value;
    }

    // Runs the test body inside a temporary folder, where files under "Assets" may appear.
    class InFolder
    {
    public:
        InFolder() : mOld(std::filesystem::current_path()) { std::filesystem::current_path(mFolder.Path()); }
        // The destructor body runs before the members are destroyed, so the process has already
        // left the folder when mFolder goes away.
        ~InFolder() { std::filesystem::current_path(mOld); }
        const TempFolder& Folder() const { return mFolder; }

    private:
        TempFolder mFolder;
        std::filesystem::path mOld;
    };
}

using ArchetypeLink = CoreTest;

TEST_F(ArchetypeLink, ObjectsJoinTheirArchetypeWhenReadOrCopiedAndLeaveWhenDestroyed)
{
    Archetype* rock = RegisterArchetype("Rock");
    GameObject* world = MakeWorld();
    GameObject* read = world->AddChild("");
    read->FromJson(Parse(R"({"mName": "Rock", "mArchetype": "Rock"})"), false);
    GameObject* copy = read->Clone();
    EXPECT_EQ(copy->mArchetype, "Rock");
    EXPECT_EQ(rock->mInstances, (std::vector<GameObject*>{read, copy}));

    read->mAlive = false;
    Manager::Refresh();
    EXPECT_EQ(rock->mInstances, (std::vector<GameObject*>{copy}));
    // A name changed behind the registry's back still leaves no deleted object listed.
    copy->mArchetype = "Renamed";
    // mArchetype now names "Renamed", which this test never registers, so a look-up by name would
    // miss "Rock"; a stale entry there would be a dangling pointer.
    copy->mAlive = false;
    Manager::Refresh();
    EXPECT_TRUE(rock->mInstances.empty());
}

TEST_F(ArchetypeLink, UnknownArchetypeIsReportedAndTheObjectIsStillRead)
{
    GameObject* object = MakeWorld()->AddChild("Boulder");
    object->FromJson(Parse(R"({ "mArchetype": "Nowhere", "mComponentMap": {"Bomb": {}}})"), false);
    // The whole log is compared, so the failed link must give exactly one message.
    EXPECT_EQ(mLog, (std::vector<std::string>{"ERROR: Trying to implement object: Boulder , in archetype: Nowhere but not found"}));
    EXPECT_NE(object->GetComponent<coretest::Bomb>(), nullptr);
}

TEST_F(ArchetypeLink, CameraOfALevelWithoutDefaultCameraCreatesAndWritesIt)
{
    InFolder folder;
    GameObject* camera = MakeWorld()->AddChild("");
    // This test registers no "DefaultCamera", so the archetype found below has to come from this
    // read; its mValue of 6 is the camera's own.
    camera->FromJson(Parse(R"({"mName": "Camera", "mArchetype": "DefaultCamera", "mComponentMap": {"Bomb": {"mValue": 6}}})"), true);
    Archetype* created = FindArchetype("DefaultCamera");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->mInstances, (std::vector<GameObject*>{camera}));
    EXPECT_EQ(created->mJson["mComponentMap"]["Bomb"]["mValue"], 6);
    EXPECT_TRUE(FileSystem::Exists("Assets/Archetypes/DefaultCamera.json"));
}

TEST_F(ArchetypeLink, NewLevelTakesAChildlessCameraFromDefaultCameraAndLeavesTheLevelAsItWas)
{
    TempFolder folder;
    GameObject* world = MakeWorld();
    GameObject* liveCamera = world->AddChild("Camera");
    Archetype* defaultCamera = RegisterArchetype("DefaultCamera");
    // The record differs from what the level should hold: "Cam" must become "Camera", the child
    // must be dropped, and mValue 2 must carry over.
    defaultCamera->mJson = Parse(R"({"mName": "Cam", "mTag": ["Lens"], "mChildList": [{"mName": "Lens"}],
                                    "mComponentMap": {"Bomb": {"mValue": 2}}})");
    const std::string path = folder.File("NewLevel.json");
    Factory::SaveNewLevel(path.c_str());

    Json::Value root;
    ASSERT_TRUE(JsonFile::Load(path, root, "Test", "Load"));
    ASSERT_EQ(root["mChildList"].size(), 1u);
    const Json::Value& entry = root["mChildList"][0];
    EXPECT_EQ(entry["mName"], "Camera");
    EXPECT_FALSE(entry.isMember("mChildList"));
    EXPECT_EQ(entry["mArchetype"], "DefaultCamera");
    EXPECT_EQ(entry["mComponentMap"]["Bomb"]["mValue"], 2);

    // Refresh completes pending removals, after which no object built for the save may remain in
    // the world, the instance list or the tag look-up.
    Manager::Refresh();
    EXPECT_EQ(world->mChildList, (std::vector<GameObject*>{liveCamera}));
    EXPECT_TRUE(defaultCamera->mInstances.empty());
    EXPECT_TRUE(Tags::ObjectsWithTag("Lens").empty());
}
