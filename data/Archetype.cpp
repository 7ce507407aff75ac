/*
 * Keeps reusable object records as JSON files, builds objects from them and passes changes on to
 * the objects already built. ArchetypeRegistry maps names to heap-allocated archetypes:
 * RegisterArchetype creates an empty one, FromJson fills it from its file, and Instantiate then
 * builds a tree under World and lists its root as an instance. UpdateFromObject and SetJson change
 * the record in memory and apply it to the instances; Save writes it to disk. An instance is tied
 * to its archetype twice, by the pointer in mInstances and by the name in its own mArchetype, and
 * Rename and Delete have to keep both in step.
 */
#include "data/Archetype.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/JsonHelpers.h"
#include "data/ResourceManager.h"

#include <algorithm>

ArchetypeMap ArchetypeRegistry;

// Until another function is set there is no camera owner, and Place leaves a root meant for the
// camera where its record put it.
GameObject* (*Archetype::FirstCameraOwner)() = []() -> GameObject* { return nullptr; };

namespace
{
    std::string PathForName(const std::string& name)
    {
        return std::string(Archetype::Folder) + name + ".json";
    }

    // Forgets an archetype file in both asset records of its category, so that no later save
    // of the level's asset list names a file that is gone.
    void ForgetAssetRecord(const std::string& path)
    {
        ResourceManager& resources = *ResourceManager::Instance();
        const std::string key = ResourceManager::AssetKey(path);
        const int category = static_cast<int>(AssetCategory::Archetype);
        resources.mCurrentAssets[category].erase(key);
        resources.mAllAssets[category].erase(key);
    }

    void DeleteFile(const std::string& path)
    {
        // A failed removal is only logged; Rename and Delete have already changed the registry by
        // then and do not undo it.
        if (!FileSystem::Remove(path))
            Log::Line("ERROR: couldnt find and delete archetype, " + path);
    }

    // Places a new root at (x, y), or where the first camera is when both are 0.
    void Place(GameObject& root, float x, float y)
    {
        Transform2D* transform = root.GetComponent<Transform2D>();
        if (!transform)
            return;
        // (0, 0) stands for "at the camera", so a root cannot be sent to the exact origin this
        // way, while (0, 5) is taken literally.
        if (x != 0.0f || y != 0.0f)
        {
            transform->SetWorldPos(glm::vec3(x, y, 0.0f));
            return;
        }
        GameObject* cameraOwner = Archetype::FirstCameraOwner();
        const Transform2D* cameraTransform = cameraOwner ? cameraOwner->GetComponent<Transform2D>() : nullptr;
        if (cameraTransform)
            transform->SetWorldPos(cameraTransform->mWorldTransform.mPosition);
    }
}

Archetype::Archetype(const std::string& name) : mPath(PathForName(name))
{
}

Archetype::Archetype(Archetype&& other) noexcept
    : mPath(std::move(other.mPath)), mJson(std::move(other.mJson)), mInstances(std::move(other.mInstances))
{
}

Archetype::~Archetype() = default;

bool Archetype::FromJson()
{
    const auto text = FileSystem::ReadText(mPath.mFullPath);
    if (!text)
    {
        Log::Error("Archetype", "FromJson", "error can't open file " + mPath.mFullPath);
        return false;
    }
    // Parsing goes into a local value, so an unreadable or malformed file leaves the current
    // record as it was.
    Json::Value read;
    if (!JsonFile::Parse(*text, read) || !read.isObject())
    {
        Log::Error("Archetype", "FromJson", "error malformed file " + mPath.mFullPath);
        return false;
    }
    mJson = std::move(read);
    return true;
}

bool Archetype::ToJson() const
{
    if (FileSystem::WriteTextAtomically(mPath.mFullPath, JsonFile::ToText(mJson)))
        return true;
    Log::Error("Archetype", "ToJson", "error can't open file " + mPath.mFullPath);
    return false;
}

void Archetype::Save()
{
    ResourceManager::Instance()->ImportAssetInLevel(mPath.mFullPath, "", AssetCategory::Archetype);
    ToJson();
}

GameObject* Archetype::Instantiate(float x, float y)
{
    // Everything that can refuse is checked before anything is built, so a refusal never
    // leaves half a tree in the level.
    if (!World)
    {
        Log::Error("Archetype", "Instantiate", "World is nullptr, " + GetName() + " not made");
        return nullptr;
    }
    if (!mJson.isObject())
    {
        Log::Error("Archetype", "Instantiate", "the archetype " + GetName() + " holds no object record");
        return nullptr;
    }
    if (!Manager::FindObject("Camera"))
    {
        Log::Line("Could not get the camera for Editor");
        return nullptr;
    }

    // The root reads the record as any object does, minus what an archetype never imposes
    // on its instances: an id and a lock. Its archetype is this one.
    Json::Value record = mJson;
    // Works on the copy; mJson keeps both members.
    record.removeMember("mId");
    record.removeMember("mLocked");
    record["mArchetype"] = GetName();
    std::string rootName;
    JsonRead(rootName, JsonMember(mJson, "mName"));
    GameObject* root = World->AddChild(rootName);
    root->FromJson(record, false);

    // Has to follow FromJson, which would otherwise overwrite the position, and precede
    // StartScripts, so that scripts start with the root in its final place.
    Place(*root, x, y);
    // AddInstance ignores an object it already holds, so the root is listed once even if reading
    // its mArchetype has listed it before.
    AddInstance(root);

    if (!EditorMode)
    {
        StartScripts(root);
        GameHooks::CallInitButtons(root);
    }
    return root;
}

void Archetype::UpdateFromObject(GameObject* object)
{
    if (!object)
        return;
    // Starting from an empty value keeps members of the old record from surviving in the new one.
    mJson = Json::Value();
    object->ToArchetypeJson(mJson);
    // Walks a copy, so the loop stays valid even if applying the record adds or removes instances.
    // The source object is skipped because the record was just taken from it.
    const std::vector<GameObject*> instances = mInstances;
    for (GameObject* instance : instances)
    {
        if (instance != object)
            instance->ApplyArchetypeJson(mJson);
    }
}

void Archetype::SetJson(const Json::Value& value)
{
    mJson = value;
    // Unlike UpdateFromObject there is no source object to leave out, so the record is applied to
    // each instance. Nothing is written to disk until Save.
    const std::vector<GameObject*> instances = mInstances;
    for (GameObject* instance : instances)
        instance->ApplyArchetypeJson(mJson);
}

bool Archetype::Rename(const std::string& name)
{
    if (name.empty())
    {
        Log::Line("You are trying to rename it with an empty name!");
        return false;
    }
    // An archetype's own registered name is refused here as well, so the steps below can count on
    // two different paths.
    if (ArchetypeRegistry.count(name) != 0)
    {
        Log::Line("You are trying to rename it with an already existing name!");
        return false;
    }

    // The new file comes first: a rename that cannot write it changes nothing, and the
    // old file is never deleted before its content is safe under the new name.
    const FilePath oldPath = mPath;
    // ToJson writes to mPath, so the path has to change before the write and is put back if the
    // write fails.
    mPath = FilePath(PathForName(name));
    if (!ToJson())
    {
        mPath = oldPath;
        return false;
    }

    for (GameObject* instance : mInstances)
        instance->mArchetype = name;
    ForgetAssetRecord(oldPath.mFullPath);

    const auto registered = ArchetypeRegistry.find(oldPath.mName);
    // The entry is removed only if it is this archetype's own; another one registered under the
    // old name stays.
    if (registered != ArchetypeRegistry.end() && registered->second == this)
        ArchetypeRegistry.erase(registered);
    ArchetypeRegistry[name] = this;

    // Enters the new path in the level's assets, which the write above did not do. The old file is
    // deleted only after this.
    Save();
    DeleteFile(oldPath.mFullPath);
    return true;
}

void Archetype::Delete()
{
    // The instances stay in the level as ordinary objects: their archetype name is emptied and the
    // list forgets them. The archetype object itself is not freed here.
    for (GameObject* instance : mInstances)
        instance->mArchetype.clear();
    mInstances.clear();

    const auto registered = ArchetypeRegistry.find(GetName());
    if (registered != ArchetypeRegistry.end() && registered->second == this)
        ArchetypeRegistry.erase(registered);

    ForgetAssetRecord(mPath.mFullPath);
    DeleteFile(mPath.mFullPath);
}

void Archetype::AddInstance(GameObject* object)
{
    if (object && std::find(mInstances.begin(), mInstances.end(), object) == mInstances.end())
        mInstances.push_back(object);
}

void Archetype::RemoveInstance(GameObject* object)
{
    const auto found = std::find(mInstances.begin(), mInstances.end(), object);
    if (found != mInstances.end())
        mInstances.erase(found);
}

Archetype* FindArchetype(const std::string& name)
{
    // Uses find because operator[] would insert a null entry for an unknown name, and Rename would
    // then take that name as used.
    const auto found = ArchetypeRegistry.find(name);
    return found == ArchetypeRegistry.end() ? nullptr : found->second;
}

Archetype* RegisterArchetype(const std::string& name)
{
    Archetype* archetype = new Archetype(name);
    // For a new name operator[] creates a null slot; for a known one the reference leads to the
    // archetype being replaced. Either way the last assignment fills it. The new archetype has no
    // record until FromJson or SetJson gives it one.
    Archetype*& slot = ArchetypeRegistry[name];
    if (slot)
    {
        // Live objects made from the replaced archetype belong to its successor.
        archetype->mInstances = std::move(slot->mInstances);
        delete slot;
    }
    slot = archetype;
    return archetype;
}

void UnloadArchetype(const std::string& name)
{
    const auto found = ArchetypeRegistry.find(name);
    if (found == ArchetypeRegistry.end())
        return;
    // Pointers obtained earlier from FindArchetype or RegisterArchetype dangle after this. The
    // instances are not touched and keep the name in mArchetype.
    delete found->second;
    ArchetypeRegistry.erase(found);
}
