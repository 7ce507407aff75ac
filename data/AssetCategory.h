#pragma once
// The six kinds of asset a level's asset list names. The order is the loading order and
// the index of each category's record maps; the names are the members of an asset-list
// file, spelled exactly so.
#include <string>

enum class AssetCategory
{
    Audio = 0,
    OtherAssets = 1,
    Archetype = 2,
    Animations = 3,
    Textures = 4,
    Spine = 5,
};

constexpr int AssetCategoryCount = 6;

// The member name of the category in an asset-list file ("Audio", ..., "Spine"); "" for a
// value outside 0..5.
const char* AssetCategoryName(AssetCategory category);

// One recorded asset: its key (the path) and its meta text.
struct AssetEntry
{
    std::string fullpath;
    std::string meta;
};
