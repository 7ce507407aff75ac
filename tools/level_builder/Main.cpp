// The level builder: builds every level of the game in code from shared rigs (levels/,
// rigs/) and writes each level's files, and the level list, with the engine's own writers.
// Every file written is read back through the engine's loaders; any log line on the way
// fails the run, so the builder never leaves a file that the game would log as malformed.
//
// Usage:
//   level_builder [repository root]           writes the files under <root>/Assets
//   level_builder --check [repository root]   writes into a temporary folder and compares
//                                             with the committed files; fails on a difference
#include "ArchetypeCatalog.h"
#include "LevelCatalog.h"
#include "LevelDraft.h"
#include "LevelWriter.h"
#include "ReadBack.h"
#include "rigs/Rigs.h"

#include "core/Log.h"
#include "data/Factory.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpriteSheet.h"
#include "physics/CollisionSystem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
    struct Options
    {
        bool check = false;
        fs::path root = fs::current_path();
    };

    Options ReadOptions(int argc, char** argv)
    {
        Options options;
        for (int i = 1; i < argc; ++i)
        {
            const std::string argument = argv[i];
            if (argument == "--check")
                options.check = true;
            else
                options.root = fs::absolute(argument);
        }
        return options;
    }

    std::string ReadWhole(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // The layers and collision groups every level has, which archetypes may use.
    struct StandardTables
    {
        std::vector<LayerSpec> layers;
        std::vector<std::string> groups;
    };
    StandardTables ReadStandardTables()
    {
        LevelDraft draft("standard tables");
        AddStandardTables(draft);
        return {draft.Layers(), CollisionSystem::GroupNames};
    }

    // Builds, writes and reads back every level below the working directory; returns the
    // files written.
    std::vector<std::string> BuildAll(const std::vector<LevelEntry>& levels, const fs::path& dataRoot)
    {
        std::vector<std::string> written;
        const StandardTables tables = ReadStandardTables();
        for (const ArchetypeEntry& archetype : RegisteredArchetypes())
        {
            written.push_back(WriteArchetype(archetype));
            ReadBack::Archetype(archetype.name, tables.layers, tables.groups);
        }
        for (const LevelEntry& entry : levels)
        {
            {
                LevelDraft draft(entry.name);
                entry.build(draft);
                LevelWriter::Write(draft);
            }
            ReadBack::Level(entry.name, dataRoot);
            for (const std::string& path : LevelFiles(entry.name).All())
                written.push_back(path);
        }
        LevelWriter::WriteLevelList(levels);
        ReadBack::LevelList();
        written.push_back(LevelWriter::LevelListPath);
        return written;
    }

    int CompareWithCommitted(const std::vector<std::string>& written, const fs::path& root)
    {
        int differences = 0;
        for (const std::string& path : written)
        {
            const fs::path committed = root / path;
            if (!fs::exists(committed))
            {
                std::printf("missing: %s\n", path.c_str());
                ++differences;
            }
            else if (ReadWhole(committed) != ReadWhole(path))
            {
                std::printf("differs: %s\n", path.c_str());
                ++differences;
            }
        }
        return differences;
    }
}

int main(int argc, char** argv)
{
    const Options options = ReadOptions(argc, argv);
    int logLines = 0;
    Log::SetSink([&logLines](const std::string& line) {
        ++logLines;
        std::fprintf(stderr, "%s\n", line.c_str());
    });
    RegisterBuilders();

    const std::vector<LevelEntry> levels = RegisteredLevels();
    const std::vector<std::string> orderProblems = CheckLevelOrder(levels);
    for (const std::string& problem : orderProblems)
        std::fprintf(stderr, "level list: %s\n", problem.c_str());
    if (!orderProblems.empty())
        return 1;

    fs::path scratch;
    if (options.check)
    {
        scratch = fs::temp_directory_path() / ("level_builder_check_" + std::to_string(getpid()));
        fs::create_directories(scratch);
        fs::current_path(scratch);
    }
    else
        fs::current_path(options.root);

    const std::vector<std::string> written = BuildAll(levels, options.root);
    // The rigs load frame animations to list them; nothing else frees them in this tool.
    for (auto& [name, sheet] : GraphicSys::mAnimations)
        delete sheet;
    GraphicSys::mAnimations.clear();
    int differences = 0;
    if (options.check)
    {
        differences = CompareWithCommitted(written, options.root);
        fs::current_path(options.root);
        fs::remove_all(scratch);
        if (differences != 0)
            std::printf("%d file(s) differ from what the builder writes; run build/tools/level_builder/level_builder "
                        "from the repository root and commit the result\n", differences);
    }
    if (logLines != 0)
        std::printf("%d log line(s) while building or reading back the levels\n", logLines);
    else
        std::printf("%zu levels, %zu files %s\n", levels.size(), written.size(), options.check ? "checked" : "written");
    return logLines == 0 && differences == 0 ? 0 : 1;
}
