#pragma once
// Images the art generator makes that have not reached the main line yet. A sprite of one of
// them is written as the plain white rectangle, fully transparent, so the level keeps its
// objects (names, colliders, children) and loads without a missing image; once the art is
// in, empty the list, run the builder and commit the levels it writes.
#include <string>

inline const char* const PendingArtFolders[] = {
    "Assets/Sprites/Scenery/Castle",  "Assets/Sprites/Scenery/Forge_", "Assets/Sprites/Scenery/City/",
    "Assets/Sprites/Scenery/Hub/",    "Assets/Sprites/Scenery/Hangar/", "Assets/Sprites/Scenery/Market/",
    "Assets/Sprites/Logos/HV_Logo",   "Assets/Sprites/Logos/Quillbramble_Logo", "Assets/Sprites/Logos/Sound_Logo",
};

inline bool IsPendingArt(const std::string& image)
{
    for (const char* prefix : PendingArtFolders)
        if (image.rfind(prefix, 0) == 0)
            return true;
    return false;
}
