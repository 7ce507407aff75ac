#pragma once
// A sprite sheet being assembled: equal cells laid out in rows, each a named rectangle, and
// the frame animations that play them. Writing it gives the image, its "meta_<image>.json"
// description beside it and one "Assets/Animations/<name>.json" per animation, the last two
// in the engine's own written form, each read back through the engine's readers first.
#include "tools/art/GeneratedFiles.h"
#include "tools/art/Raster.h"

#include <string>
#include <vector>

namespace art
{
// The engine's key of an asset path: every '/' turned into '\'.
std::string AssetKey(const std::string& path);

class SheetBuilder
{
public:
    // imagePath is relative to the root with forward slashes, e.g. "Assets/Sprites/X/Y.png".
    SheetBuilder(std::string imagePath, int cellWidth, int cellHeight, int columns);

    void AddFrame(const std::string& name, const Canvas& cell);
    // An animation over frames added before, each shown for delay seconds.
    void AddAnimation(const std::string& name, const std::vector<std::string>& frames, float delay);

    // Writes (or checks) the image, the description and the animations; a file that does not
    // read back as written is reported as a problem and not written.
    void Write(GeneratedFiles& out) const;

private:
    struct Frame
    {
        std::string name;
        int column, row;
    };
    struct Animation
    {
        std::string name;
        std::vector<std::string> frames;
        float delay;
    };
    const Frame* FindFrame(const std::string& name) const;
    int Rows() const;

    std::string mImagePath;
    int mCellWidth, mCellHeight, mColumns;
    std::vector<Frame> mFrames;
    std::vector<Canvas> mCells;
    std::vector<Animation> mAnimations;
};
} // namespace art
