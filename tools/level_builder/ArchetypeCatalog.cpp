/*
 * Keeps the list of registered archetype rigs and builds each one into a stored file.
 * RegisterArchetypeBuilder fills the list from static initialisers, RegisteredArchetypes hands out
 * a sorted copy, and WriteArchetype runs one rig in a temporary draft. The assets that draft
 * gathered go into a shared map, so ArchetypeAssets finds them only after WriteArchetype has run
 * for that name.
 */
#include "ArchetypeCatalog.h"

#include "LevelDraft.h"

#include "core/Log.h"
#include "data/Archetype.h"

#include <algorithm>

namespace
{
    std::map<std::string, std::vector<std::map<std::string, std::string>>>& WrittenAssets()
    {
        static std::map<std::string, std::vector<std::map<std::string, std::string>>> assets;
        return assets;
    }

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
    // Registration order depends on how static initialisers happen to run; sorting by name makes
    // the result independent of it.
    std::sort(archetypes.begin(), archetypes.end(),
              [](const ArchetypeEntry& a, const ArchetypeEntry& b) { return a.name < b.name; });
    return archetypes;
}

const std::map<std::string, std::string>& ArchetypeAssets(const std::string& name, int category)
{
    static const std::map<std::string, std::string> none;
    const auto found = WrittenAssets().find(name);
    return found == WrittenAssets().end() || category < 0 || category >= 6 ? none : found->second[category];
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
    // The asset lists must be copied while the draft is alive. They are recorded by category, 0 to
    // 5, even when the rig returned null.
    std::vector<std::map<std::string, std::string>>& assets = WrittenAssets()[entry.name];
    for (int c = 0; c < 6; ++c)
        assets.push_back(draft.Assets(c));
    return ArchetypeFile(entry.name);
}
