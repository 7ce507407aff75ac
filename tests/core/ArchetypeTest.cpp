/*
 * Takes an archetype through loading, instantiating, editing, renaming, deleting and
 * re-registering, against a file in a temporary folder. SetUp builds a world with a camera,
 * registers "Enemy" from a copied fixture, and only then redirects the log into lines, so tests
 * can compare messages exactly. Much of the state is process-wide: World, EditorMode, the
 * registry, the resource manager and the hooks. TearDown therefore empties the world and the
 * registry and resets the hooks, while tests that change more restore it themselves.
 */
#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Script.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/ResourceManager.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

// A script that counts its wake-ups, so tests can see when Instantiate wakes a tree.
class ArchetypeProbe : public Script
{
    DORVEL_COMPONENT(ArchetypeProbe)
    void Initialize() override {}
    void OnAwake() override { ++sAwakened; }
    // Static, so the tests can read the count without holding a probe; SetUp sets it back to zero.
    static int sAwakened;
};
int ArchetypeProbe::sAwakened = 0;
DORVEL_REGISTER_COMPONENT(ArchetypeProbe, Script)

namespace
{
    // Global because FirstCameraOwner is a plain function pointer, and a lambda that captured the
    // fixture could not be converted to one.
    GameObject* gCamera = nullptr;
    int gButtonSetUps = 0;

    // Appends the object's id, then those of its descendants depth first, and keeps duplicates so
    // that IdsAreUnique can detect them.
    void CollectIds(const GameObject& object, std::vector<uint32_t>& ids)
    {
        ids.push_back(object.mId);
        for (const GameObject* child : object.mChildList)
            CollectIds(*child, ids);
    }

    bool IdsAreUnique()
    {
        std::vector<uint32_t> ids;
        CollectIds(*World, ids);
        // The set drops repeats, so the sizes agree only when no id occurs twice: ids 0, 1, 1 give
        // 2 against 3. World must not be null here.
        return std::set<uint32_t>(ids.begin(), ids.end()).size() == ids.size();
    }

    // A level with World and a "Camera" at (5, 6, 7), and the archetype "Enemy" read from the
    // fixture file (copied to a temporary folder so tests may write and delete it).
    class ArchetypeTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            EditorMode = true;
            // Restarting the counter keeps a test's ids independent of the tests that ran before
            // it.
            NextObjectId = 0;
            World = Manager::CreateObject("World", nullptr);
            gCamera = World->AddChild("Camera");
            Transform2D* cameraTransform = gCamera->GetOrAddComponent<Transform2D>();
            cameraTransform->mLocalTransform.mPosition = glm::vec3(5, 6, 7);
            // The line above changes only the local position, so the world transform has to be
            // recomputed before anything reads it.
            cameraTransform->UpdateWorldTransform();
            installedCameraOwner = Archetype::FirstCameraOwner;
            Archetype::FirstCameraOwner = [] { return gCamera; };
            GameHooks::InitButtons = [](GameObject*) { ++gButtonSetUps; };
            gButtonSetUps = 0;
            ArchetypeProbe::sAwakened = 0;

            const auto fixture = FileSystem::ReadText(std::string(DORVEL_TEST_DATA) + "/core/Enemy.json");
            // A fatal failure in SetUp skips the test body, but TearDown still runs.
            ASSERT_TRUE(fixture.has_value());
            ASSERT_TRUE(FileSystem::WriteTextAtomically(folder.File("Enemy.json"), *fixture));
            enemy = RegisterArchetype("Enemy");
            enemy->mPath = FilePath(folder.File("Enemy.json"));
            ASSERT_TRUE(enemy->FromJson());
            // Installed last, so messages logged while setting up do not count towards a test's
            // expected lines.
            Log::SetSink([this](const std::string& line) { lines.push_back(line); });
        }
        void TearDown() override
        {
            // The sink captures this fixture, so it must be removed before the fixture is
            // destroyed.
            Log::SetSink(nullptr);
            // A test may have cleared the world itself, as RefusalsBuildNothing does.
            if (World)
                Manager::ClearWorld();
            // Unloading erases the entry and would invalidate a running iterator, so each pass
            // starts again from the first remaining one.
            while (!ArchetypeRegistry.empty())
                UnloadArchetype(ArchetypeRegistry.begin()->first);
            Archetype::FirstCameraOwner = installedCameraOwner;
            GameHooks::InitButtons = nullptr;
            EditorMode = true;
        }

        GameObject* (*installedCameraOwner)() = nullptr;
        TempFolder folder;
        Archetype* enemy = nullptr;
        std::vector<std::string> lines;
    };
}

TEST_F(ArchetypeTest, InstantiateBuildsTheTreeAtThePosition)
{
    GameObject* root = enemy->Instantiate(0.0f, 1.0f);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(World->mChildList.back(), root);
    EXPECT_EQ(root->mName, "Enemy");
    EXPECT_EQ(root->mArchetype, "Enemy");
    EXPECT_FALSE(root->mLocked); // an archetype never locks its instances
    EXPECT_TRUE(root->mTag.HasTag("Enemy"));
    ASSERT_EQ(root->mChildList.size(), 1u);
    EXPECT_EQ(root->mChildList[0]->mName, "Gun");
    EXPECT_NE(root->mChildList[0]->mId, 7u); // stored ids are never used

    const Transform2D* transform = root->GetComponent<Transform2D>();
    ASSERT_NE(transform, nullptr);
    // One zero coordinate is still an ordinary position: (0, 1) is used as given, with z at 0.
    // Only the scale below comes from the stored record.
    EXPECT_EQ(transform->mWorldTransform.mPosition, glm::vec3(0, 1, 0));
    EXPECT_EQ(transform->mLocalTransform.mScale, glm::vec3(2, 2, 1));
    EXPECT_EQ(enemy->mInstances, std::vector<GameObject*>{root});
    EXPECT_TRUE(lines.empty());
}

TEST_F(ArchetypeTest, InstantiateAtZeroTakesTheFirstCameraPosition)
{
    // Both coordinates at zero ask for the camera's place, and z is taken from it too, giving 7
    // rather than 0.
    GameObject* root = enemy->Instantiate(0.0f, 0.0f);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Transform2D>()->mWorldTransform.mPosition, glm::vec3(5, 6, 7));

    // Without a camera in the render system's list the stored position stays.
    Archetype::FirstCameraOwner = []() -> GameObject* { return nullptr; };
    GameObject* second = enemy->Instantiate(0.0f, 0.0f);
    EXPECT_EQ(second->GetComponent<Transform2D>()->mLocalTransform.mPosition, glm::vec3(3, 4, 0));
}

TEST_F(ArchetypeTest, InstancesGetDistinctIds)
{
    // An extra object takes an id first, so instances that reused stored or restarted ids would be
    // likelier to collide with the live tree.
    World->AddChild("Other");
    enemy->Instantiate(1.0f, 0.0f);
    enemy->Instantiate(2.0f, 0.0f);
    EXPECT_TRUE(IdsAreUnique());
    EXPECT_EQ(enemy->mInstances.size(), 2u);
}

TEST_F(ArchetypeTest, RefusalsBuildNothing)
{
    const size_t children = World->mChildList.size();
    // Only the name changes, and the FirstCameraOwner hook still returns this object, so the
    // refusal comes from the look-up of "Camera" by name.
    gCamera->mName = "NotACamera";
    EXPECT_EQ(enemy->Instantiate(1.0f, 1.0f), nullptr);
    EXPECT_EQ(World->mChildList.size(), children);
    EXPECT_TRUE(enemy->mInstances.empty());
    EXPECT_EQ(lines, std::vector<std::string>{"Could not get the camera for Editor"});
    // With the name restored, the next refusals cannot be blamed on the camera.
    gCamera->mName = "Camera";

    // This archetype was never given a JSON record, so there is nothing to build from.
    Archetype empty("Empty");
    EXPECT_EQ(empty.Instantiate(1.0f, 1.0f), nullptr);
    EXPECT_EQ(World->mChildList.size(), children);

    Manager::ClearWorld();
    EXPECT_EQ(enemy->Instantiate(1.0f, 1.0f), nullptr);
    // The three refusals, for the renamed camera, the empty record and the missing world, leave
    // three lines in all.
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(ArchetypeTest, PlayModeWakesTheNewTreeBeforeReturning)
{
    enemy->Instantiate(1.0f, 1.0f);
    // In the editor the tree is built but stays asleep, and the button hook is not called.
    EXPECT_EQ(ArchetypeProbe::sAwakened, 0);
    EXPECT_EQ(gButtonSetUps, 0);

    EditorMode = false;
    GameObject* root = enemy->Instantiate(1.0f, 1.0f);
    EXPECT_NE(root->GetComponent<ArchetypeProbe>(), nullptr);
    // No frame or refresh runs in between, so the wake-up must have happened inside Instantiate.
    // The count is 1 because the editor instance added nothing.
    EXPECT_EQ(ArchetypeProbe::sAwakened, 1);
    EXPECT_EQ(gButtonSetUps, 1);
}

TEST_F(ArchetypeTest, FileErrorsLeaveTheJsonAsItWas)
{
    const Json::Value before = enemy->mJson;
    enemy->mPath = FilePath(folder.File("Missing.json"));
    EXPECT_FALSE(enemy->FromJson());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ERROR: in file Archetype in function FromJson: error can't open file " + enemy->mPath.mFullPath);

    // The first text is cut off and does not parse; the second is valid JSON but an array, where a
    // record has to be an object.
    for (const char* text : {"{ \"mName\": ", "[1, 2]"})
    {
        ASSERT_TRUE(FileSystem::WriteTextAtomically(folder.File("Broken.json"), text));
        enemy->mPath = FilePath(folder.File("Broken.json"));
        EXPECT_FALSE(enemy->FromJson()) << text;
    }
    EXPECT_EQ(enemy->mJson, before);
}

TEST_F(ArchetypeTest, ToJsonWritesTheStyledRecord)
{
    enemy->mJson["mName"] = "Changed";
    enemy->ToJson();
    Json::Value back;
    ASSERT_TRUE(JsonFile::Load(folder.File("Enemy.json"), back, "Test", "ToJson"));
    EXPECT_EQ(back, enemy->mJson);
    // Comparing parsed values would miss a change in layout, so the raw text is compared as well.
    EXPECT_EQ(FileSystem::ReadText(folder.File("Enemy.json")).value_or(""), JsonFile::ToText(enemy->mJson));
}

TEST_F(ArchetypeTest, UpdateFromObjectCarriesTheEditToTheOthers)
{
    GameObject* edited = enemy->Instantiate(1.0f, 1.0f);
    GameObject* other = enemy->Instantiate(10.0f, 20.0f);
    Transform2D* otherTransform = other->GetComponent<Transform2D>();
    // Rotation and position belong to the single instance and must survive the update, while the
    // scale and the child list follow the edited object.
    otherTransform->SetWorldRotation(1.25f);
    otherTransform->UpdateWorldTransform();

    edited->AddChild("Shield")->GetOrAddComponent<Transform2D>();
    edited->GetComponent<Transform2D>()->mLocalTransform.mScale = glm::vec3(3, 3, 1);
    const uint32_t editedId = edited->mId;
    enemy->UpdateFromObject(edited);

    // The edited object keeps its id and has two children, "Gun" and "Shield"; a third would mean
    // the edit had been applied to its own source again.
    EXPECT_EQ(edited->mId, editedId);
    EXPECT_EQ(edited->mChildList.size(), 2u);
    ASSERT_EQ(other->mChildList.size(), 2u);
    EXPECT_EQ(other->mChildList[1]->mName, "Shield");
    // The update may have rebuilt the components, so the earlier pointer must not be used again
    // and the transform is fetched anew.
    otherTransform = other->GetComponent<Transform2D>();
    otherTransform->UpdateWorldTransform();
    EXPECT_EQ(otherTransform->mWorldTransform.mPosition, glm::vec3(10, 20, 0));
    EXPECT_FLOAT_EQ(otherTransform->mWorldTransform.mOrientation, 1.25f);
    EXPECT_EQ(otherTransform->mLocalTransform.mScale, glm::vec3(3, 3, 1));
    EXPECT_TRUE(IdsAreUnique());
}

TEST_F(ArchetypeTest, SetJsonRebuildsEveryInstance)
{
    GameObject* first = enemy->Instantiate(1.0f, 1.0f);
    GameObject* second = enemy->Instantiate(2.0f, 1.0f);
    Json::Value json = enemy->mJson;
    json["mChildList"] = Json::Value(Json::arrayValue);
    enemy->SetJson(json);
    // The pointers taken before SetJson are still used, so the instances have to be rebuilt in
    // place and not replaced by new objects.
    EXPECT_TRUE(first->mChildList.empty());
    EXPECT_TRUE(second->mChildList.empty());
    EXPECT_EQ(enemy->mJson, json);
}

TEST_F(ArchetypeTest, DeleteLeavesPlainObjectsAndForgetsTheFile)
{
    std::vector<GameObject*> made;
    for (float x : {1.0f, 2.0f, 3.0f})
        made.push_back(enemy->Instantiate(x, 1.0f));
    ResourceManager& resources = *ResourceManager::Instance();
    const std::string key = ResourceManager::AssetKey(enemy->mPath.mFullPath);
    // The entry is added by hand, so that its removal by Delete can be observed below.
    resources.mAllAssets[static_cast<int>(AssetCategory::Archetype)][key] = "";

    enemy->Delete();
    // The objects outlive their archetype; only the link to it is cleared.
    for (GameObject* object : made)
        EXPECT_EQ(object->mArchetype, "");
    EXPECT_EQ(FindArchetype("Enemy"), nullptr);
    EXPECT_FALSE(FileSystem::Exists(folder.File("Enemy.json")));
    EXPECT_EQ(resources.mAllAssets[static_cast<int>(AssetCategory::Archetype)].count(key), 0u);
    // Delete took the archetype out of the registry but did not free it, so TearDown's loop can no
    // longer reach it and the test has to free it.
    delete enemy;

    // Never registered and without a file on disk, so Delete has nothing to remove and reports
    // that.
    Archetype gone("Gone");
    gone.mPath = FilePath(folder.File("Gone.json"));
    gone.Delete();
    EXPECT_EQ(lines.back(), "ERROR: couldnt find and delete archetype, " + gone.mPath.mFullPath);
}

TEST_F(ArchetypeTest, RenameRefusesTakenAndEmptyNames)
{
    RegisterArchetype("Grunt");
    // The archetype's own current name counts as taken, just like that of another archetype.
    for (const char* name : {"Enemy", "Grunt", ""})
    {
        // Cleared on each pass, so the count below shows that every refusal logs exactly one line.
        lines.clear();
        EXPECT_FALSE(enemy->Rename(name)) << name;
        ASSERT_EQ(lines.size(), 1u);
    }
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(FindArchetype("Enemy"), enemy);
    EXPECT_TRUE(FileSystem::Exists(folder.File("Enemy.json")));
}

TEST_F(ArchetypeTest, RegisteringAgainHandsTheInstancesOn)
{
    GameObject* root = enemy->Instantiate(1.0f, 1.0f);
    // The new registration takes over both the name and the list of live instances; enemy is not
    // used after this point.
    Archetype* successor = RegisterArchetype("Enemy");
    EXPECT_EQ(FindArchetype("Enemy"), successor);
    EXPECT_EQ(successor->mInstances, std::vector<GameObject*>{root});
    UnloadArchetype("Enemy");
    EXPECT_EQ(FindArchetype("Enemy"), nullptr);
    UnloadArchetype("Enemy"); // nothing registered: nothing happens
    // Unloading leaves the name on the object, unlike Delete, which sets it to an empty string.
    EXPECT_EQ(root->mArchetype, "Enemy");
}

TEST_F(ArchetypeTest, RenameMovesTheFileAndKeepsTheArchetype)
{
    // Rename writes under the working folder's "Assets/Archetypes" and records the file in
    // the current level's asset list, so run it inside the temporary folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    ResourceManager& resources = *ResourceManager::Instance();
    const std::vector<FilePath> savedLists = resources.mLvlAssetsPaths;
    const uint32_t savedLevel = CurrentLevel;
    CurrentLevel = 0;
    // With CurrentLevel at 0 and a single path, this file is the current level's asset list.
    resources.mLvlAssetsPaths = {FilePath("Assets/Levels/TestAssets.json")};
    ASSERT_TRUE(FileSystem::WriteTextAtomically("Assets/Levels/TestAssets.json", R"({"Archetype": []})"));
    const int category = static_cast<int>(AssetCategory::Archetype);
    const std::string oldKey = ResourceManager::AssetKey(enemy->mPath.mFullPath);
    resources.mAllAssets[category][oldKey] = "";
    resources.mCurrentAssets[category][oldKey] = "";

    GameObject* first = enemy->Instantiate(1.0f, 1.0f);
    GameObject* second = enemy->Instantiate(2.0f, 1.0f);
    const std::string oldFile = folder.File("Enemy.json");

    // A new file that cannot be written refuses the rename: nothing moves, nothing is lost.
    ASSERT_TRUE(FileSystem::CreateDirectories("Assets/Archetypes/Blocked.json.tmp"));
    // A directory now occupies the name "Blocked.json.tmp", so the temporary file for the new
    // record cannot be written.
    EXPECT_FALSE(enemy->Rename("Blocked"));
    EXPECT_EQ(lines, std::vector<std::string>{"ERROR: in file Archetype in function ToJson: error can't open file Assets\\Archetypes\\Blocked.json"});
    EXPECT_EQ(FindArchetype("Enemy"), enemy);
    EXPECT_EQ(FindArchetype("Blocked"), nullptr);
    EXPECT_EQ(first->mArchetype, "Enemy");
    EXPECT_EQ(enemy->mPath.mFullPath, FilePath(oldFile).mFullPath);
    EXPECT_TRUE(FileSystem::Exists(oldFile));
    EXPECT_EQ(resources.mAllAssets[category].count(oldKey), 1u);

    EXPECT_TRUE(enemy->Rename("Brute"));

    EXPECT_EQ(first->mArchetype, "Brute");
    EXPECT_EQ(second->mArchetype, "Brute");
    EXPECT_EQ(FindArchetype("Brute"), enemy); // the same archetype, re-keyed
    EXPECT_EQ(FindArchetype("Enemy"), nullptr);
    // The recorded path uses backslashes, although the file checks here pass forward slashes.
    EXPECT_EQ(enemy->mPath.mFullPath, "Assets\\Archetypes\\Brute.json");
    EXPECT_FALSE(FileSystem::Exists(oldFile));
    EXPECT_TRUE(FileSystem::Exists("Assets/Archetypes/Brute.json"));
    EXPECT_EQ(resources.mAllAssets[category].count(oldKey), 0u);
    EXPECT_EQ(resources.mCurrentAssets[category].count(oldKey), 0u);

    Json::Value list;
    ASSERT_TRUE(JsonFile::Load("Assets/Levels/TestAssets.json", list, "Test", "Rename"));
    // The list began empty and the old file was never in it, so the one entry must be the new
    // file.
    ASSERT_EQ(list["Archetype"].size(), 1u);
    EXPECT_EQ(ResourceManager::AssetKey(list["Archetype"][0]["fullpath"].asString()), "Assets\\Archetypes\\Brute.json");

    // The resource manager and CurrentLevel outlive the fixture, so the changes are undone here
    // and not in TearDown.
    resources.mAllAssets[category].clear();
    resources.mCurrentAssets[category].clear();
    resources.mLvlAssetsPaths = savedLists;
    CurrentLevel = savedLevel;
    // The process has to leave the temporary folder before the fixture destroys it.
    std::filesystem::current_path(previous);
}
