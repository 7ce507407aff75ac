#pragma once
// Writes a drafted level as its six files, and the level list, through the engine's own
// writers: the object file through Factory (each object's own record), the asset list and
// the three files the other-assets file names through the resource manager's save (the
// collision table through CollisionSystem, the render layers through RenderLayer, the
// level settings through LvlSettings). The files are therefore byte for byte what the
// editor's save would write for the same level.
#include <string>
#include <vector>

class LevelDraft;
struct LevelEntry;

// The six files of a level, relative to the data root, with '/' separators.
struct LevelFiles
{
    explicit LevelFiles(const std::string& level);

    std::string objects;
    std::string assets;
    std::string otherAssets;
    std::string collisionTable;
    std::string renderLayers;
    std::string levelSettings;

    std::vector<std::string> All() const;
};

namespace LevelWriter
{
    inline const char* const LevelListPath = "Assets/Levels/Levels.json";

    // Writes the draft's six files below the working directory.
    void Write(LevelDraft& level);
    // Writes Levels.json with the levels in their order.
    void WriteLevelList(const std::vector<LevelEntry>& levels);
}
