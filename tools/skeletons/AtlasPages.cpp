/*
 * Collects drawn parts under page names, gives each a position on its page, and turns the result
 * into PNG files and atlas text. The calls must come in that order: Add fills the pages, Pack sets
 * positions and heights, and WritePages and AtlasText only read them. Until Pack has run, a page's
 * height is 0 and its parts all sit at 0, 0.
 */
#include "AtlasPages.h"

#include <algorithm>
#include <sstream>

Part AtlasPages::Add(const std::string& page, const std::string& region, const Canvas& image, float pivotX,
                     float pivotY)
{
    // The image is copied once into shared ownership, so the stored part and the returned one
    // point at the same pixels.
    Part part{region, page, std::make_shared<Canvas>(image), pivotX, pivotY};
    mPages[page].parts.push_back({part, 0, 0});
    return part;
}

bool AtlasPages::Pack(std::string& error)
{
    for (auto& [name, page] : mPages)
    {
        // Tallest first keeps the rows tight, because a row's first part sets its height. The
        // region name settles ties between equal heights.
        std::sort(page.parts.begin(), page.parts.end(), [](const Placed& a, const Placed& b) {
            const int ha = a.part.image->Height(), hb = b.part.image->Height();
            return ha != hb ? ha > hb : a.part.region < b.part.region;
        });
        int x = Padding, y = Padding, rowHeight = 0;
        for (Placed& placed : page.parts)
        {
            const int w = placed.part.image->Width(), h = placed.part.image->Height();
            // The right-hand padding counts too: a part 1020 wide just fits an empty row (2 + 1020
            // + 2 = 1024).
            if (x + w + Padding > PageWidth)
            {
                x = Padding;
                y += rowHeight + Padding;
                rowHeight = 0;
            }
            placed.x = x;
            placed.y = y;
            x += w + Padding;
            rowHeight = std::max(rowHeight, h);
        }
        const int used = y + rowHeight + Padding;
        // Heights double from 64: a single row of 150-pixel parts uses 2 + 150 + 2 = 154 rows and
        // gets 256.
        page.height = 64;
        while (page.height < used)
            page.height *= 2;
        if (page.height > 2048)
        {
            error = "the page " + name + " needs " + std::to_string(used) + " rows of pixels";
            return false;
        }
    }
    return true;
}

bool AtlasPages::WritePages(const std::string& folder) const
{
    for (const auto& [name, page] : mPages)
    {
        Canvas image(PageWidth, page.height);
        for (const Placed& placed : page.parts)
            image.Paste(*placed.part.image, placed.x, placed.y);
        if (!image.SavePng(folder + "/" + name + ".png"))
            return false;
    }
    return true;
}

// The pointer leads into the page's vector, so a later Add or Pack can leave it stale.
const AtlasPages::Placed* AtlasPages::Find(const std::string& page, const std::string& region) const
{
    const auto found = mPages.find(page);
    if (found == mPages.end())
        return nullptr;
    for (const Placed& placed : found->second.parts)
        if (placed.part.region == region)
            return &placed;
    return nullptr;
}

std::string AtlasPages::AtlasText(const Skeleton& skeleton) const
{
    std::ostringstream text;
    for (const auto& [pageName, parts] : skeleton.PartsByPage())
    {
        const auto page = mPages.find(pageName);
        if (page == mPages.end())
            continue;
        text << "\n" << pageName << ".png\n"
             << "size: " << PageWidth << "," << page->second.height << "\n"
             << "format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
        for (const Part* part : parts)
        {
            const Placed* placed = Find(pageName, part->region);
            if (placed == nullptr)
                continue;
            const int w = part->image->Width(), h = part->image->Height();
            text << part->region << "\n"
                 << "  rotate: false\n"
                 << "  xy: " << placed->x << ", " << placed->y << "\n"
                 << "  size: " << w << ", " << h << "\n"
                 << "  orig: " << w << ", " << h << "\n"
                 << "  offset: 0, 0\n"
                 << "  index: -1\n";
        }
    }
    return text.str();
}
