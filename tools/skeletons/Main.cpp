// Generates the game's skeletons: every registered skeleton (characters, ship parts,
// stations, the boss, effects and props) is built from drawn parts, the parts are packed
// onto a few shared atlas pages, and each skeleton is written as
// Assets/SpineAtlas/<name>.json (3.7 form) with its <name>.atlas, beside the page PNGs.
// The output depends on nothing but this code, so a run gives the same bytes every time.
//
// Usage: generate_skeletons [repository root]           writes the files (default root: here)
//        generate_skeletons --check [repository root]   writes into a temporary folder and
//                                                       fails when the committed files differ
#include "Kit.h"

#include <json/json.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <memory>

namespace fs = std::filesystem;

namespace
{
    std::string ReadWhole(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Every file of the generated folder must be in the committed one, byte for byte, and
    // the committed one must hold nothing more.
    int Compare(const fs::path& generated, const fs::path& committed)
    {
        int differences = 0;
        for (const auto& entry : fs::directory_iterator(generated))
        {
            const fs::path other = committed / entry.path().filename();
            if (!fs::exists(other) || ReadWhole(other) != ReadWhole(entry.path()))
            {
                std::printf("differs: %s\n", other.c_str());
                ++differences;
            }
        }
        if (fs::exists(committed))
            for (const auto& entry : fs::directory_iterator(committed))
                if (!fs::exists(generated / entry.path().filename()))
                {
                    std::printf("not generated: %s\n", entry.path().c_str());
                    ++differences;
                }
        return differences;
    }

    bool WriteText(const fs::path& path, const std::string& text)
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
        return static_cast<bool>(file);
    }
}

int main(int argc, char** argv)
{
    bool check = false;
    fs::path root = fs::current_path();
    for (int i = 1; i < argc; ++i)
    {
        if (std::string(argv[i]) == "--check")
            check = true;
        else
            root = argv[i];
    }
    const fs::path committed = root / "Assets" / "SpineAtlas";
    const fs::path folder = check ? fs::temp_directory_path() / ("generate_skeletons_check_" + std::to_string(getpid()))
                                  : committed;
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
    if (check)
    {
        const int differences = Compare(folder, committed);
        fs::remove_all(folder);
        if (differences != 0)
        {
            std::printf("%d file(s) differ; run build/tools/skeletons/generate_skeletons from the repository root\n",
                        differences);
            return 1;
        }
        std::printf("%zu skeletons checked\n", skeletons.size());
        return 0;
    }
    std::printf("%zu skeletons written to %s\n", skeletons.size(), folder.c_str());
    return 0;
}
