#pragma once
// A named rectangle of an atlas page. Pixel values are as the atlas text gives them (y
// measured down from the page top); u, v, u2, v2 are the same rectangle in texture units.
#include <string>

namespace Rig
{
    struct AtlasPage;

    struct AtlasRegion
    {
        std::string name;
        AtlasPage* page = nullptr;
        int x = 0, y = 0;           // top-left corner of the footprint in the page
        int width = 0, height = 0;  // packed size in the image's own (unrotated) orientation
        int originalWidth = 0, originalHeight = 0;
        int offsetX = 0, offsetY = 0; // pixels stripped from the left and bottom edges
        int index = -1;
        bool rotate = false;          // stored turned 90 degrees counter-clockwise
        float u = 0, v = 0, u2 = 0, v2 = 0;
    };
}
