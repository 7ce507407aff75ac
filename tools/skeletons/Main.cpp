// Generates the game's skeletons: every registered skeleton (characters, ship parts,
// stations, the boss, effects and props) is built from drawn parts, the parts are packed
// onto a few shared atlas pages, and each skeleton is written as
// Assets/SpineAtlas/<name>.json (3.7 form) with its <name>.atlas, beside the page PNGs.
// The output depends on nothing but this code, so a run gives the same bytes every time.
//
// Usage: generate_skeletons [repository root]   (default: the working directory)
#include "Kit.h"

#include <json/json.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace
{
    bool WriteText(const fs::path& path, const std::string& text)
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
        return static_cast<bool>(file);
    }
}

int main(int argc, char** argv)
{
    const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    const fs::path folder = root / "Assets" / "SpineAtlas";
    fs::create_directories(folder);

    AtlasPages pages;
    Kit kit(pages);
    std::vector<std::unique_ptr<Skeleton>> skeletons;
    for (const SkeletonEntry& entry : RegisteredSkeletons())
    {
        skeletons.push_back(std::make_unique<Skeleton>(entry.name));
        entry.build(kit, *skeletons.back());
    }

    std::string error;
    if (!pages.Pack(error))
    {
        std::fprintf(stderr, "generate_skeletons: %s\n", error.c_str());
        return 1;
    }
    if (!pages.WritePages(folder.string()))
    {
        std::fprintf(stderr, "generate_skeletons: cannot write the pages into %s\n", folder.c_str());
        return 1;
    }
    Json::StyledWriter writer;
    for (const auto& skeleton : skeletons)
    {
        const fs::path json = folder / (skeleton->Name() + ".json");
        const fs::path atlas = folder / (skeleton->Name() + ".atlas");
        if (!WriteText(json, writer.write(skeleton->ToJson())) || !WriteText(atlas, pages.AtlasText(*skeleton)))
        {
            std::fprintf(stderr, "generate_skeletons: cannot write %s\n", json.c_str());
            return 1;
        }
    }
    std::printf("%zu skeletons written to %s\n", skeletons.size(), folder.c_str());
    return 0;
}
