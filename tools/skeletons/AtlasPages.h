#pragma once
// The shared atlas pages: every part drawn for every skeleton is registered on a named
// page, the pages are packed (tallest parts first, in rows), written as PNGs, and each
// skeleton gets an atlas file listing the pages it uses and only its own regions on them.
// Packing depends only on the parts' sizes and names, so the output is the same every run.
#include "Skeleton.h"

#include <map>
#include <string>
#include <vector>

class AtlasPages
{
public:
    static constexpr int PageWidth = 1024;
    static constexpr int Padding = 2;

    // Registers a drawn part; the region is "<skeleton>/<name>" on the page.
    Part Add(const std::string& page, const std::string& region, const Canvas& image, float pivotX, float pivotY);

    // Places every part; false (with a message) when a page outgrows the largest size.
    bool Pack(std::string& error);
    // Writes <folder>/<page>.png for every page.
    bool WritePages(const std::string& folder) const;
    // The atlas text of one skeleton's pages and regions.
    std::string AtlasText(const Skeleton& skeleton) const;

private:
    struct Placed
    {
        Part part;
        int x = 0;
        int y = 0;
    };
    struct Page
    {
        std::vector<Placed> parts;
        int height = 0;
    };

    const Placed* Find(const std::string& page, const std::string& region) const;

    std::map<std::string, Page> mPages;
};
