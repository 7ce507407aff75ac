#include "ArchetypeCatalog.h"

#include "LevelDraft.h"

#include "core/Log.h"
#include "data/Archetype.h"

#include <algorithm>

namespace
{
    std::vector<ArchetypeEntry>& Entries()
    {
        static std::vector<ArchetypeEntry> entries;
        return entries;
    }
}

bool RegisterArchetypeBuilder(const char* name, ArchetypeBuildFunction build)
{
    Entries().push_back({name, build});
    return true;
}

std::vector<ArchetypeEntry> RegisteredArchetypes()
{
    std::vector<ArchetypeEntry> archetypes = Entries();
    std::sort(archetypes.begin(), archetypes.end(),
              [](const ArchetypeEntry& a, const ArchetypeEntry& b) { return a.name < b.name; });
    return archetypes;
}

std::string ArchetypeFile(const std::string& name)
{
    return std::string(Archetype::Folder) + name + ".json";
}

std::string WriteArchetype(const ArchetypeEntry& entry)
{
    LevelDraft draft("archetype " + entry.name);
    GameObject* root = entry.build(draft);
    Archetype archetype(entry.name);
    if (root == nullptr)
        Log::Error("LevelBuilder", "WriteArchetype", "the rig of archetype " + entry.name + " built nothing");
    else
    {
        root->ToArchetypeJson(archetype.mJson);
        archetype.ToJson();
    }
    return ArchetypeFile(entry.name);
}
