#pragma once
// A coverage mask of one line of text, rasterised from a font file of the build machine
// (Debian's DejaVu fonts, which the dependency script installs). Only the logos use it.
#include "tools/art/Raster.h"

#include <string>
#include <vector>

namespace art
{
extern const char* SerifBold;
extern const char* SansBold;

class TextMask
{
public:
    TextMask(const std::string& fontPath, const std::string& text, float pixelHeight, float letterSpacing = 0.0f);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    float Get(int x, int y) const;
    // The mask widened by a disc of the given radius: for outlines.
    float Dilated(int x, int y, int radius) const;
    // Draws the text centred on (cx, cy) of the canvas: outline first, then the fill.
    void Draw(Canvas& canvas, float cx, float cy, const Paint& fill, Rgba outline, int outlineRadius) const;

private:
    int mWidth = 0;
    int mHeight = 0;
    int mBaseline = 0;
    std::vector<float> mCoverage;
};
} // namespace art
