/*
 * Turns a string into a grid of ink coverage from 0 to 1 with stb_truetype, then paints that grid
 * onto a canvas with an optional outline. The constructor does all the font work, measuring the
 * text first and rasterising it second, so drawing needs neither the font nor the string. If the
 * font cannot be loaded the grid stays empty and Draw does nothing.
 */
#include "tools/art/Text.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace art
{
const char* SerifBold = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
const char* SansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

TextMask::TextMask(const std::string& fontPath, const std::string& text, float pixelHeight, float letterSpacing)
{
    std::ifstream file(fontPath, std::ios::binary);
    if (!file)
    {
        std::printf("note: font %s not found, text left out\n", fontPath.c_str());
        return;
    }
    // The font info points into this buffer rather than copying it, so the buffer must live until
    // the last glyph is made.
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
        return;
    float scale = stbtt_ScaleForPixelHeight(&font, pixelHeight);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    mBaseline = int(std::ceil(ascent * scale));
    // descent is negative below the baseline, so subtracting it adds the depth. A pixelHeight of
    // 32 gives about 34 rows with the two spare ones.
    mHeight = int(std::ceil((ascent - descent) * scale)) + 2;

    float pen = 1.0f;
    std::vector<float> penAt;
    for (size_t i = 0; i < text.size(); ++i)
    {
        int advance, bearing;
        // Each char is looked up as a code point of its own, so the text should be plain ASCII.
        stbtt_GetCodepointHMetrics(&font, text[i], &advance, &bearing);
        penAt.push_back(pen);
        pen += advance * scale + letterSpacing;
        if (i + 1 < text.size())
            pen += scale * stbtt_GetCodepointKernAdvance(&font, text[i], text[i + 1]);
    }
    mWidth = int(std::ceil(pen)) + 2;
    mCoverage.assign(size_t(mWidth) * mHeight, 0.0f);
    for (size_t i = 0; i < text.size(); ++i)
    {
        int x0, y0, x1, y1;
        stbtt_GetCodepointBitmapBox(&font, text[i], scale, scale, &x0, &y0, &x1, &y1);
        int gw = x1 - x0, gh = y1 - y0;
        // A space has no bitmap, but its advance is already counted in penAt.
        if (gw <= 0 || gh <= 0)
            continue;
        std::vector<unsigned char> glyph(size_t(gw) * gh);
        stbtt_MakeCodepointBitmap(&font, glyph.data(), gw, gh, gw, scale, scale, text[i]);
        // y0 is measured from the baseline and is negative above it: with the baseline at 25, a
        // glyph whose y0 is -20 starts at row 5.
        int ox = int(std::lround(penAt[i])) + x0, oy = mBaseline + y0;
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x)
            {
                // Boxes of neighbouring glyphs can overlap, so the larger coverage is kept; plain
                // assignment would let one glyph's blank margin erase another's ink.
                int tx = ox + x, ty = oy + y;
                if (tx >= 0 && ty >= 0 && tx < mWidth && ty < mHeight)
                    mCoverage[size_t(ty) * mWidth + tx] = std::max(mCoverage[size_t(ty) * mWidth + tx], glyph[size_t(y) * gw + x] / 255.0f);
            }
    }
}

float TextMask::Dilated(int x, int y, int radius) const
{
    float best = 0.0f;
    for (int oy = -radius; oy <= radius; ++oy)
        for (int ox = -radius; ox <= radius; ++ox)
        {
            float dist = std::hypot(float(ox), float(oy));
            if (dist > radius + 0.5f)
                continue;
            // Softens the disc's edge: for radius 2, ink 1 pixel away counts fully, 2 pixels away
            // by 0.5, and a diagonal (2, 1) by about 0.26.
            float falloff = std::clamp(radius + 0.5f - dist, 0.0f, 1.0f);
            best = std::max(best, Get(x + ox, y + oy) * falloff);
        }
    return best;
}

// Reading outside the grid gives 0, which lets Draw and Dilated run past its edges.
float TextMask::Get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return 0.0f;
    return mCoverage[size_t(y) * mWidth + x];
}

void TextMask::Draw(Canvas& canvas, float cx, float cy, const Paint& fill, Rgba outline, int outlineRadius) const
{
    if (mCoverage.empty())
        return;
    int left = int(cx - mWidth / 2.0f), top = int(cy - mHeight / 2.0f);
    // The outline reaches outlineRadius pixels beyond the grid, so the loops must cover that
    // border too.
    int margin = outlineRadius + 1;
    for (int y = -margin; y < mHeight + margin; ++y)
        for (int x = -margin; x < mWidth + margin; ++x)
        {
            if (outlineRadius > 0)
            {
                // The outline is blended before the fill at each pixel, so the letter lies on top.
                float o = Dilated(x, y, outlineRadius);
                if (o > 0.0f)
                    canvas.Blend(left + x, top + y, outline, o);
            }
            float c = Get(x, y);
            // The paint gets canvas coordinates, not grid ones, so a gradient must be set up for
            // the text's place on the canvas.
            if (c > 0.0f)
                canvas.Blend(left + x, top + y, fill(float(left + x), float(top + y)), c);
        }
}

} // namespace art
