#pragma once
// Archetypes the builder writes to Assets/Archetypes/<name>.json, each made by the rig that
// also places it in levels, so the stored tree and the placed one never drift apart:
//
//     DORVEL_ARCHETYPE("DefaultCamera")
//     {
//         return AddCameraObject(level, ...);   // the root, built under the draft's World
//     }
#include <map>
#include <string>
#include <vector>

class GameObject;
class LevelDraft;

using ArchetypeBuildFunction = GameObject* (*)(LevelDraft& level);

struct ArchetypeEntry
{
    std::string name;
    ArchetypeBuildFunction build = nullptr;
};

bool RegisterArchetypeBuilder(const char* name, ArchetypeBuildFunction build);
// Every registered archetype by name.
std::vector<ArchetypeEntry> RegisteredArchetypes();
// The archetype's file, relative to the data root.
std::string ArchetypeFile(const std::string& name);
// Builds the archetype in a draft of its own and writes it through the engine's archetype
// writer; returns the file written. The assets its objects use are remembered, so that a
// level listing the archetype lists them too.
std::string WriteArchetype(const ArchetypeEntry& entry);
// The assets of a written archetype in one category (path to meta); empty when unknown.
const std::map<std::string, std::string>& ArchetypeAssets(const std::string& name, int category);

#define DORVEL_ARCHETYPE_JOIN2(a, b) a##b
#define DORVEL_ARCHETYPE_JOIN(a, b) DORVEL_ARCHETYPE_JOIN2(a, b)
#define DORVEL_ARCHETYPE(name)                                                                     \
    static GameObject* DORVEL_ARCHETYPE_JOIN(BuildArchetype_, __LINE__)(LevelDraft & level);       \
    static const bool DORVEL_ARCHETYPE_JOIN(ArchetypeRegistered_, __LINE__) =                      \
        RegisterArchetypeBuilder(name, &DORVEL_ARCHETYPE_JOIN(BuildArchetype_, __LINE__));         \
    static GameObject* DORVEL_ARCHETYPE_JOIN(BuildArchetype_, __LINE__)(LevelDraft & level)
