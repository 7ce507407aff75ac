#pragma once
// Reads skeleton files as the animation tool exports them in its 3.x versions (skins
// as an object keyed by name, or as the later array of named skins; curves as four-number
// arrays or as "curve"/"c2"/"c3"/"c4"). Lengths and positions are multiplied by the scale.
// Anything it cannot represent faithfully (constraints, deform keys, draw-order keys,
// linked meshes, clipping) is refused with a message rather than ignored, so that a file
// never silently poses differently from the tool. A refused file yields no data at all.
#include <memory>
#include <string>

namespace Rig
{
    class Atlas;
    class SkeletonSetup;

    class SkeletonReader
    {
    public:
        // Attachments find their regions in the atlas, which the result keeps alive.
        explicit SkeletonReader(std::shared_ptr<const Atlas> atlas) : mAtlas(std::move(atlas)) {}

        void SetScale(float scale) { mScale = scale; }

        // Null on failure, with the reason in Error().
        std::shared_ptr<SkeletonSetup> ReadText(const std::string& text);
        std::shared_ptr<SkeletonSetup> ReadFile(const std::string& path);

        const std::string& Error() const { return mError; }

    private:
        std::shared_ptr<const Atlas> mAtlas;
        float mScale = 1;
        std::string mError;
    };
}
