/*
 * Looks up asset category names by enum value, so the table must keep the enum's order.
 */
#include "data/AssetCategory.h"

const char* AssetCategoryName(AssetCategory category)
{
    static const char* const names[AssetCategoryCount] = {"Audio", "OtherAssets", "Archetype", "Animations", "Textures", "Spine"};
    const int index = static_cast<int>(category);
    return index >= 0 && index < AssetCategoryCount ? names[index] : "";
}
