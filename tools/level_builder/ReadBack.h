#pragma once
// Reads a written level back through the engine's loaders, so that the builder never
// leaves a file that the game would log as malformed: the level list, the asset list
// (every file it names must exist under the data root, and every skeleton must load), the
// other-assets file with the collision table, level settings and render layers it names,
// and the object file, each object's components built from the builder table and read
// from their records. Sprites, skeletons, animations, skins, sounds, layers and collision
// groups that the level's files do not provide are reported.
//
// Problems are reported as engine log lines; the caller counts them. Textures are not
// uploaded, so no window is needed (the content test loads every level in full).
#include <filesystem>
#include <string>
#include <vector>

struct LayerSpec;

namespace ReadBack
{
    // Reads the level's six files from the working directory; dataRoot is where the art
    // they name lies (the repository).
    void Level(const std::string& level, const std::filesystem::path& dataRoot);
    // Reads an archetype file back and builds its components from their records, with the
    // layers and collision groups of the levels that place it.
    void Archetype(const std::string& name, const std::vector<LayerSpec>& layers, const std::vector<std::string>& groups);
    // Reads Levels.json and checks that every level of it can be found by name.
    void LevelList();
}
