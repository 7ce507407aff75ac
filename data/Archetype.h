#pragma once
// Prefabs: a stored object tree, held as one object record in the archetype form in its
// own file "Assets/Archetypes/<name>.json", from which live trees are made at run time and
// in the editor. Each archetype knows the live roots made from it or naming it, so that an
// edit of one instance can be carried to all the others.
//
// The registry owns the archetypes, one per name. An archetype keeps its address for its
// whole life, a rename included (the registry entry is re-keyed, not rebuilt), so callers
// may hold on to an Archetype pointer until it is unloaded or deleted.
#include "data/FilePath.h"

#include <json/json.h>

#include <map>
#include <string>
#include <vector>

class GameObject;
class Archetype;

// Archetype name to archetype, owned, in name order.
using ArchetypeMap = std::map<std::string, Archetype*>;
extern ArchetypeMap ArchetypeRegistry;

class Archetype
{
public:
    static constexpr const char* Folder = "Assets/Archetypes/";

    // Path from the name; empty JSON, no instances. Nothing is read.
    explicit Archetype(const std::string& name);
    Archetype(Archetype&& other) noexcept;
    // Frees the JSON and the list; the instances live on.
    ~Archetype();
    Archetype(const Archetype&) = delete;
    Archetype& operator=(const Archetype&) = delete;

    // The name part of the path: the archetype's name.
    const std::string& GetName() const { return mPath.mName; }

    // Reads the archetype file into the JSON; false (and one log line) when it cannot be
    // read, leaving the JSON as it was.
    bool FromJson();
    // Writes the JSON to the archetype file (through a temporary file); false (and one log
    // line) when it cannot be written, leaving any old file whole.
    bool ToJson() const;
    // Records the file in the current level's asset list, then writes it.
    void Save();

    // A new tree under World from the JSON, with fresh ids, placed at (x, y), or at the
    // first camera's position when both are exactly 0. Null (nothing built) when there is
    // no World, no object "Camera", or no usable JSON. In play mode the new tree's scripts
    // are woken and its menu buttons set up before it returns.
    GameObject* Instantiate(float x, float y);

    // Takes the object's tree as the new JSON and rebuilds every other instance from it.
    void UpdateFromObject(GameObject* object);
    // Takes the value as the new JSON and rebuilds every instance from it (undo records).
    void SetJson(const Json::Value& value);

    // Moves the archetype to a new name and file; returns false (one log line) when the
    // name is empty or taken, or the new file cannot be written, and then nothing changes.
    // The old file is deleted only once the new one is written and recorded.
    bool Rename(const std::string& name);
    // Detaches the archetype from its instances, the registry, the asset records and its
    // file; the caller destroys the archetype afterwards.
    void Delete();

    // The instance list: roots join when made or read with this archetype's name and leave
    // when they are destroyed.
    void AddInstance(GameObject* object);
    void RemoveInstance(GameObject* object);

    // The owner of the first camera of the render system's camera list, or null. Filled by
    // the graphics area; placement at (0, 0) uses it.
    static GameObject* (*FirstCameraOwner)();

    FilePath mPath;
    Json::Value mJson;
    std::vector<GameObject*> mInstances;
};

// The registered archetype of that name, or null.
Archetype* FindArchetype(const std::string& name);
// Registers a new, empty archetype under the name, destroying any old one of that name.
Archetype* RegisterArchetype(const std::string& name);
// Destroys the registered archetype of that name and removes its entry; its instances are
// not touched. Nothing when the name is not registered.
void UnloadArchetype(const std::string& name);
