#pragma once
// What every skeleton's builder works with: the shared atlas pages to draw parts on, the
// palette, and the registration that puts the builder in the generator's list:
//
//     DORVEL_SKELETON("Grunt")
//     {
//         // kit: the pages and drawing helpers; skeleton: the skeleton to fill
//     }
//
// The skeleton's name is its source name in the game: the files are
// Assets/SpineAtlas/<name>.json and <name>.atlas.
#include "AtlasPages.h"
#include "Skeleton.h"

#include <functional>
#include <string>
#include <vector>

namespace Palette
{
    inline const Rgba Brass = Hex(0xC8963E);
    inline const Rgba Copper = Hex(0xB8693A);
    inline const Rgba Wood = Hex(0x8B5A2B);
    inline const Rgba DarkWood = Hex(0x5E3A1E);
    inline const Rgba Iron = Hex(0x5A5F66);
    inline const Rgba Steel = Hex(0x8E959C);
    inline const Rgba Cream = Hex(0xEAD9B5);
    inline const Rgba Red = Hex(0xB5392E);
    inline const Rgba Teal = Hex(0x3E7C7A);
    inline const Rgba Leather = Hex(0x7A4A2A);
    inline const Rgba Soot = Hex(0x2E2724);
    inline const Rgba Glow = Hex(0xFFD070);
    inline const Rgba Fire = Hex(0xFF7A2A);
}

class Kit
{
public:
    explicit Kit(AtlasPages& pages) : mPages(pages) {}

    // Draws a part of w x h pixels with the painter and puts it on the page. The pivot
    // (image pixels, y down) is the point that sits on the bone.
    Part Draw(const std::string& page, const Skeleton& skeleton, const std::string& name, int w, int h, float pivotX,
              float pivotY, const std::function<void(Canvas&)>& painter);

private:
    AtlasPages& mPages;
};

// A skeleton of one drawn part on the bone "effect" under "root", playing the animation:
// the part's scale and colour follow the keys (a burst, a glow, a ring).
void OneBoneEffect(Kit& kit, Skeleton& s, const std::string& page, const std::string& animation, int w, int h,
                   const std::function<void(Canvas&)>& painter, std::vector<Key> scale, std::vector<Key> colour);

using SkeletonBuildFunction = void (*)(Kit& kit, Skeleton& skeleton);

struct SkeletonEntry
{
    std::string name;
    SkeletonBuildFunction build = nullptr;
};

bool RegisterSkeleton(const char* name, SkeletonBuildFunction build);
// Every registered skeleton by name.
std::vector<SkeletonEntry> RegisteredSkeletons();

#define DORVEL_SKELETON_JOIN2(a, b) a##b
#define DORVEL_SKELETON_JOIN(a, b) DORVEL_SKELETON_JOIN2(a, b)
#define DORVEL_SKELETON(name)                                                                       \
    static void DORVEL_SKELETON_JOIN(BuildSkeleton_, __LINE__)(Kit & kit, Skeleton & skeleton);     \
    static const bool DORVEL_SKELETON_JOIN(SkeletonRegistered_, __LINE__) =                         \
        RegisterSkeleton(name, &DORVEL_SKELETON_JOIN(BuildSkeleton_, __LINE__));                    \
    static void DORVEL_SKELETON_JOIN(BuildSkeleton_, __LINE__)(Kit & kit, Skeleton & skeleton)
