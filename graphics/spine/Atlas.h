#pragma once
// A texture atlas read from the text format the animation tool exports: pages separated
// by blank lines, each with its "key: value" lines, followed by its regions. Reading is
// all or nothing: a file with any error yields no atlas and no page texture is made, so a
// half-built atlas never reaches the renderer.
#include "graphics/spine/AtlasPage.h"
#include "graphics/spine/AtlasRegion.h"

#include <memory>
#include <string>
#include <vector>

namespace Rig
{
    class PageTextureHooks;

    class Atlas
    {
    public:
        // Reads the file; null with a message in error when it cannot be read or parsed.
        static std::unique_ptr<Atlas> FromFile(const std::string& path, PageTextureHooks* hooks, std::string& error);
        // Parses atlas text whose page images lie in folder (ending in a separator, or empty).
        static std::unique_ptr<Atlas> FromText(const std::string& text, const std::string& folder, PageTextureHooks* hooks,
                                               std::string& error);

        ~Atlas();
        Atlas(const Atlas&) = delete;
        Atlas& operator=(const Atlas&) = delete;

        // The first region with that name, or null.
        const AtlasRegion* FindRegion(const std::string& name) const;

        const std::vector<std::unique_ptr<AtlasPage>>& Pages() const { return mPages; }
        const std::vector<AtlasRegion>& Regions() const { return mRegions; }

    private:
        Atlas() = default;
        void CreateTextures(const std::string& folder);

        std::vector<std::unique_ptr<AtlasPage>> mPages;
        std::vector<AtlasRegion> mRegions;
        PageTextureHooks* mHooks = nullptr;
    };

    // The part of a path up to and including its last '/' or '\\'; empty when it has none.
    std::string FolderOf(const std::string& path);
}
