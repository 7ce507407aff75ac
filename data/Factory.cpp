/*
 * Makes fresh components from class names through a table filled at static initialisation, and
 * moves the World tree between memory and a level's object file. Loading checks the parsed root,
 * replaces the global World, reads the root's own fields, then adds a child for each usable entry
 * of "mChildList" and has it read its own record. Both saving calls end in one helper that
 * replaces the file and logs a failure; a new level's file is assembled as JSON, borrowing the
 * live World to make its camera.
 */
#include "data/Factory.h"

#include "core/Component.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/TypeRecord.h"
#include "data/Archetype.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/JsonHelpers.h"

namespace
{
    // Built on first use: classes register from static initialisers in any file.
    ComponentBuilderTable& Table()
    {
        static ComponentBuilderTable table;
        return table;
    }

    const char* const kSource = "Factory";

    // The library's styled text, which ends in a line end, and one more line end: the form
    // every level file in the Assets tree has.
    bool WriteRoot(const char* path, const std::string& text, const char* function)
    {
        if (!FileSystem::WriteTextAtomically(path, text))
        {
            Log::Error(kSource, function, std::string("error can't open file ") + path);
            return false;
        }
        return true;
    }
}

const ComponentBuilderTable& ComponentBuilders()
{
    return Table();
}

bool RegisterComponentBuilder(const std::string& key, ComponentBuilder builder)
{
    Table().emplace(key, builder);
    return true;
}

void RegisterBuilders()
{
    for (const auto& entry : Table())
    {
        if (TypeRecord::PositionOf(entry.first) == TypeRecord::UnlistedPosition())
            Log::Line("Warning: component class " + entry.first + " is not in the record order; it updates after all others");
    }
}

Component* BuildComponent(const std::string& key)
{
    // Looked up with find because operator[] would insert a null builder for an unknown key.
    const auto found = Table().find(key);
    return found == Table().end() ? nullptr : found->second();
}

namespace Factory
{
    void LoadObjects(const char* path)
    {
        Json::Value root;
        if (!FileSystem::Exists(path))
        {
            Log::Error(kSource, "LoadObjects", std::string("error can't open file ") + path);
            return;
        }
        if (!JsonFile::Load(path, root, kSource, "LoadObjects"))
            return;
        // Well-formed JSON can still be an array or a number. JsonMember reads every key of those
        // as null, so without this check a World with an empty name and id 0 would be built.
        if (!root.isObject())
        {
            Log::Error(kSource, "LoadObjects", std::string("the root of ") + path + " is not an object");
            return;
        }
        // Reached only once the file has parsed to an object, so a missing or malformed file
        // leaves the current World standing.
        if (World != nullptr)
        {
            // A tree left over from an earlier load would live on unseen, its colliders and
            // listeners still registered.
            Log::Error(kSource, "LoadObjects", "World was not freed before loading " + std::string(path) + "; freeing it now");
            Manager::ClearWorld();
        }
        std::string name;
        JsonRead(name, JsonMember(root, "mName"));
        World = Manager::CreateObject(name, nullptr);
        uint32_t id = 0;
        JsonRead(id, JsonMember(root, "mId"));
        World->mId = id;
        World->mTag.FromJson(JsonMember(root, "mTag"));

        const Json::Value& children = JsonMember(root, "mChildList");
        // A missing list reads as null, whose size is 0, so World then has no children from the
        // file.
        if (!children.isArray() && !children.isNull())
        {
            Log::Error(kSource, "LoadObjects", std::string("\"mChildList\" of ") + path + " is not an array");
            return;
        }
        const GameObject::IdReadScope reading;
        for (Json::ArrayIndex i = 0; i < children.size(); ++i)
        {
            const Json::Value& entry = children[i];
            // A null entry, such as SaveNewLevel can write, passes and still becomes a child, with
            // an empty name; a number or an array is skipped and the loop goes on.
            if (!entry.isObject() && !entry.isNull())
            {
                Log::Error(kSource, "LoadObjects", std::string("an entry of \"mChildList\" in ") + path + " is not an object record, skipped");
                continue;
            }
            std::string childName;
            JsonRead(childName, JsonMember(entry, "mName"));
            World->AddChild(childName)->FromJson(entry, true);
        }
    }

    bool SaveObjects(const char* path)
    {
        if (World == nullptr)
        {
            Log::Error(kSource, "SaveObjects", "World == nullptr!!");
            return false;
        }
        return WriteRoot(path, World->RecordText(), "SaveObjects");
    }

    bool SaveNewLevel(const char* path)
    {
        Json::Value root(Json::objectValue);
        root["mName"] = "World";
        root["mId"] = 0;
        // Holds index 0 for the camera record, and stays null when no camera could be made.
        root["mChildList"].append(Json::Value());

        Archetype* defaultCamera = FindArchetype("DefaultCamera");
        // Instantiate also gives null without a World or an object "Camera", so the entry can stay
        // null even with the archetype loaded.
        if (GameObject* camera = defaultCamera != nullptr ? defaultCamera->Instantiate(0.0f, 0.0f) : nullptr)
        {
            camera->mName = "Camera";
            camera->DestroyChildren();
            camera->ToJson(root["mChildList"][0]);
            // Made in the live level only to be written; the next refresh removes it.
            camera->mAlive = false;
        }
        return WriteRoot(path, JsonFile::ToText(root), "SaveNewLevel");
    }
}
