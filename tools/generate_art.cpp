// Draws the engine's built-in images (toolbar icons, the plain white rectangle and circle,
// the studio logo and the loading screen's background and boat) and writes them as PNGs
// under <root>/Assets/Sprites. The art is made of signed-distance shapes so that every
// edge is antialiased analytically; the boat is drawn at a low resolution with hard edges
// and enlarged without filtering, for its pixel-art look.
//
// Usage: generate_art [repository root]   (default: the working directory)
// The single-file libraries are compiled here, privately, and their own warnings silenced.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr float Pi = 3.14159265f;

struct Rgba
{
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba Hex(unsigned rgb, float alpha = 1.0f)
{
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

Rgba Mix(Rgba a, Rgba b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A signed distance in pixels: negative inside the shape.
using Sdf = std::function<float(float x, float y)>;
using Paint = std::function<Rgba(float x, float y)>;

Paint Solid(Rgba c)
{
    return [c](float, float) { return c; };
}

Paint VerticalGradient(float y0, Rgba top, float y1, Rgba bottom)
{
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

// ---- shapes -------------------------------------------------------------------------

Sdf Circle(float cx, float cy, float r)
{
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf Ellipse(float cx, float cy, float rx, float ry)
{
    // Not exact, but close enough near the edge for antialiasing.
    return [=](float x, float y)
    {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        float k = std::hypot(dx, dy);
        return (k - 1.0f) * std::min(rx, ry);
    };
}

Sdf RoundedBox(float cx, float cy, float hw, float hh, float radius)
{
    return [=](float x, float y)
    {
        float qx = std::fabs(x - cx) - hw + radius;
        float qy = std::fabs(y - cy) - hh + radius;
        float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf Box(float x0, float y0, float x1, float y1)
{
    return RoundedBox((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, 0.0f);
}

Sdf Capsule(float ax, float ay, float bx, float by, float r)
{
    return [=](float x, float y)
    {
        float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(px - dx * h, py - dy * h) - r;
    };
}

Sdf Polygon(std::vector<std::pair<float, float>> pts)
{
    return [pts](float x, float y)
    {
        float d = 1e30f;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        {
            float ex = pts[j].first - pts[i].first, ey = pts[j].second - pts[i].second;
            float wx = x - pts[i].first, wy = y - pts[i].second;
            float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            d = std::min(d, std::hypot(wx - ex * h, wy - ey * h));
            bool c1 = y >= pts[i].second, c2 = y < pts[j].second;
            bool c3 = ex * wy > ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
                inside = !inside;
        }
        return inside ? -d : d;
    };
}

Sdf Union(Sdf a, Sdf b)
{
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Sdf Subtract(Sdf a, Sdf b)
{
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

Sdf Intersect(Sdf a, Sdf b)
{
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Sdf Grow(Sdf a, float by)
{
    return [=](float x, float y) { return a(x, y) - by; };
}

Sdf Ring(float cx, float cy, float r, float halfWidth)
{
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - halfWidth; };
}

// ---- canvas -------------------------------------------------------------------------

class Canvas
{
public:
    Canvas(int width, int height) : mWidth(width), mHeight(height), mPixels(size_t(width) * height) {}

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    // Paints the shape with "over" blending; coverage comes from the distance to the edge.
    // softness widens the edge (in pixels) for glows and shadows.
    void Fill(const Sdf& shape, const Paint& paint, float softness = 1.0f, float opacity = 1.0f)
    {
        for (int y = 0; y < mHeight; ++y)
            for (int x = 0; x < mWidth; ++x)
            {
                float fx = x + 0.5f, fy = y + 0.5f;
                float d = shape(fx, fy);
                float coverage = std::clamp(0.5f - d / softness, 0.0f, 1.0f);
                if (coverage > 0.0f)
                    Blend(x, y, paint(fx, fy), coverage * opacity);
            }
    }

    // Hard-edged fill for pixel art: a pixel is in or out.
    void FillHard(const Sdf& shape, const Paint& paint)
    {
        for (int y = 0; y < mHeight; ++y)
            for (int x = 0; x < mWidth; ++x)
                if (shape(x + 0.5f, y + 0.5f) <= 0.0f)
                    mPixels[Index(x, y)] = paint(x + 0.5f, y + 0.5f);
    }

    void Blend(int x, int y, Rgba c, float coverage)
    {
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
            return;
        Rgba& dst = mPixels[Index(x, y)];
        float sa = c.a * coverage;
        float outA = sa + dst.a * (1 - sa);
        if (outA <= 0.0f)
            return;
        dst.r = (c.r * sa + dst.r * dst.a * (1 - sa)) / outA;
        dst.g = (c.g * sa + dst.g * dst.a * (1 - sa)) / outA;
        dst.b = (c.b * sa + dst.b * dst.a * (1 - sa)) / outA;
        dst.a = outA;
    }

    Rgba& At(int x, int y) { return mPixels[Index(x, y)]; }
    const Rgba& At(int x, int y) const { return mPixels[Index(x, y)]; }

    // Every transparent pixel next to an opaque one becomes the outline colour.
    void OutlineHard(Rgba colour)
    {
        std::vector<Rgba> copy = mPixels;
        for (int y = 0; y < mHeight; ++y)
            for (int x = 0; x < mWidth; ++x)
            {
                if (copy[Index(x, y)].a > 0.5f)
                    continue;
                bool touches = false;
                for (int oy = -1; oy <= 1 && !touches; ++oy)
                    for (int ox = -1; ox <= 1 && !touches; ++ox)
                    {
                        int nx = x + ox, ny = y + oy;
                        if ((ox == 0 || oy == 0) && nx >= 0 && ny >= 0 && nx < mWidth && ny < mHeight)
                            touches = copy[Index(nx, ny)].a > 0.5f;
                    }
                if (touches)
                    mPixels[Index(x, y)] = colour;
            }
    }

    Canvas Enlarged(int factor) const
    {
        Canvas big(mWidth * factor, mHeight * factor);
        for (int y = 0; y < big.mHeight; ++y)
            for (int x = 0; x < big.mWidth; ++x)
                big.mPixels[big.Index(x, y)] = mPixels[Index(x / factor, y / factor)];
        return big;
    }

    bool SavePng(const std::filesystem::path& path) const
    {
        std::filesystem::create_directories(path.parent_path());
        std::vector<unsigned char> bytes(size_t(mWidth) * mHeight * 4);
        for (size_t i = 0; i < mPixels.size(); ++i)
        {
            const Rgba& p = mPixels[i];
            auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            bool clear = p.a <= 0.0f;
            bytes[i * 4 + 0] = clear ? 0 : byte(p.r);
            bytes[i * 4 + 1] = clear ? 0 : byte(p.g);
            bytes[i * 4 + 2] = clear ? 0 : byte(p.b);
            bytes[i * 4 + 3] = byte(p.a);
        }
        bool ok = stbi_write_png(path.string().c_str(), mWidth, mHeight, 4, bytes.data(), mWidth * 4) != 0;
        std::printf("%s %s (%dx%d)\n", ok ? "wrote" : "FAILED", path.string().c_str(), mWidth, mHeight);
        return ok;
    }

private:
    size_t Index(int x, int y) const { return size_t(y) * mWidth + x; }

    int mWidth;
    int mHeight;
    std::vector<Rgba> mPixels;
};

// ---- text ---------------------------------------------------------------------------

// A coverage mask of a line of text, rasterised from a font file found on the build machine.
class TextMask
{
public:
    TextMask(const std::string& fontPath, const std::string& text, float pixelHeight, float letterSpacing = 0.0f)
    {
        std::ifstream file(fontPath, std::ios::binary);
        if (!file)
        {
            std::printf("note: font %s not found, text left out\n", fontPath.c_str());
            return;
        }
        std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        stbtt_fontinfo font;
        if (!stbtt_InitFont(&font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
            return;
        float scale = stbtt_ScaleForPixelHeight(&font, pixelHeight);
        int ascent, descent, gap;
        stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
        mBaseline = int(std::ceil(ascent * scale));
        mHeight = int(std::ceil((ascent - descent) * scale)) + 2;

        float pen = 1.0f;
        std::vector<float> penAt;
        for (size_t i = 0; i < text.size(); ++i)
        {
            int advance, bearing;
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
            if (gw <= 0 || gh <= 0)
                continue;
            std::vector<unsigned char> glyph(size_t(gw) * gh);
            stbtt_MakeCodepointBitmap(&font, glyph.data(), gw, gh, gw, scale, scale, text[i]);
            int ox = int(std::lround(penAt[i])) + x0, oy = mBaseline + y0;
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < gw; ++x)
                {
                    int tx = ox + x, ty = oy + y;
                    if (tx >= 0 && ty >= 0 && tx < mWidth && ty < mHeight)
                        mCoverage[size_t(ty) * mWidth + tx] = std::max(mCoverage[size_t(ty) * mWidth + tx], glyph[size_t(y) * gw + x] / 255.0f);
                }
        }
    }

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    // The mask widened by a disc of the given radius: for outlines.
    float Dilated(int x, int y, int radius) const
    {
        float best = 0.0f;
        for (int oy = -radius; oy <= radius; ++oy)
            for (int ox = -radius; ox <= radius; ++ox)
            {
                float dist = std::hypot(float(ox), float(oy));
                if (dist > radius + 0.5f)
                    continue;
                float falloff = std::clamp(radius + 0.5f - dist, 0.0f, 1.0f);
                best = std::max(best, Get(x + ox, y + oy) * falloff);
            }
        return best;
    }

    float Get(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
            return 0.0f;
        return mCoverage[size_t(y) * mWidth + x];
    }

    // Draws the text centred on (cx, cy) of the canvas: outline first, then the fill.
    void Draw(Canvas& canvas, float cx, float cy, const Paint& fill, Rgba outline, int outlineRadius) const
    {
        if (mCoverage.empty())
            return;
        int left = int(cx - mWidth / 2.0f), top = int(cy - mHeight / 2.0f);
        int margin = outlineRadius + 1;
        for (int y = -margin; y < mHeight + margin; ++y)
            for (int x = -margin; x < mWidth + margin; ++x)
            {
                if (outlineRadius > 0)
                {
                    float o = Dilated(x, y, outlineRadius);
                    if (o > 0.0f)
                        canvas.Blend(left + x, top + y, outline, o);
                }
                float c = Get(x, y);
                if (c > 0.0f)
                    canvas.Blend(left + x, top + y, fill(float(left + x), float(top + y)), c);
            }
    }

private:
    int mWidth = 0;
    int mHeight = 0;
    int mBaseline = 0;
    std::vector<float> mCoverage;
};

const char* SerifBold = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
const char* SansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// ---- plain built-ins ----------------------------------------------------------------

// Sprites tint this image, so it must stay pure white.
Canvas WhiteRect()
{
    Canvas c(64, 64);
    c.Fill(Box(-1, -1, 65, 65), Solid(Hex(0xffffff)));
    return c;
}

Canvas WhiteCircle()
{
    Canvas c(128, 128);
    c.Fill(Circle(64, 64, 63), Solid(Hex(0xffffff)));
    return c;
}

// ---- toolbar icons ------------------------------------------------------------------

// A glossy rounded button with a white symbol, for the editor's play controls.
Canvas Icon(unsigned baseColour, const Sdf& glyph)
{
    Canvas c(64, 64);
    Rgba base = Hex(baseColour);
    Rgba light = Mix(base, Hex(0xffffff), 0.35f);
    Rgba dark = Mix(base, Hex(0x000000), 0.45f);
    c.Fill(RoundedBox(32, 34, 29, 28, 12), Solid(Hex(0x000000, 0.35f)), 3.0f);
    c.Fill(RoundedBox(32, 32, 29, 29, 12), Solid(Mix(dark, Hex(0x000000), 0.4f)));
    c.Fill(RoundedBox(32, 32, 26, 26, 10), VerticalGradient(6, light, 58, dark));
    c.Fill(Intersect(RoundedBox(32, 32, 23, 23, 8), Ellipse(32, 10, 30, 18)), Solid(Hex(0xffffff, 0.25f)));
    c.Fill([&](float x, float y) { return glyph(x - 1.5f, y - 2.0f); }, Solid(Hex(0x000000, 0.45f)), 2.0f);
    c.Fill(glyph, VerticalGradient(16, Hex(0xffffff), 48, Hex(0xe4e8ee)));
    return c;
}

Sdf PlayGlyph() { return Grow(Polygon({{24, 18}, {46, 32}, {24, 46}}), 2.0f); }

Sdf PauseGlyph() { return Union(RoundedBox(25, 32, 4.5f, 13, 2), RoundedBox(39, 32, 4.5f, 13, 2)); }

Sdf StopGlyph() { return RoundedBox(32, 32, 12, 12, 3); }

// A floppy disk: the body with a cut corner, the shutter and the label left open.
Sdf SaveGlyph()
{
    Sdf body = Subtract(RoundedBox(32, 32, 14, 14, 2), Polygon({{39, 16}, {48, 16}, {48, 25}}));
    return Subtract(Subtract(body, Box(24, 19, 37, 27)), Box(23, 35, 41, 44));
}

Sdf ReplayGlyph()
{
    // Three quarters of a ring with an arrow head at its open end.
    Sdf arc = Subtract(Ring(32, 33, 12, 3.5f), Polygon({{32, 33}, {50, 8}, {58, 33}}));
    Sdf head = Polygon({{38, 14}, {50, 22}, {36, 28}});
    return Union(arc, head);
}

// ---- studio logo --------------------------------------------------------------------

Sdf Shield(float cx, float top, float halfWidth, float height)
{
    float shoulder = top + height * 0.45f;
    Sdf upper = Box(cx - halfWidth, top, cx + halfWidth, shoulder);
    // The lower half narrows to a point along two circular arcs, which meet at the foot.
    float offset = (height * 0.55f * height * 0.55f - halfWidth * halfWidth) / (2 * halfWidth);
    float r = halfWidth + offset;
    Sdf left = Circle(cx - offset, shoulder, r);
    Sdf right = Circle(cx + offset, shoulder, r);
    Sdf lower = Intersect(Intersect(left, right), Box(cx - halfWidth, shoulder - 1, cx + halfWidth, top + height + 1));
    Sdf notch = Circle(cx, top - halfWidth * 0.55f, halfWidth * 0.75f);
    return Subtract(Union(upper, lower), notch);
}

Sdf ShipWheel(float cx, float cy, float r)
{
    Sdf rim = Ring(cx, cy, r, r * 0.11f);
    Sdf hub = Union(Circle(cx, cy, r * 0.26f), Ring(cx, cy, r * 0.5f, r * 0.05f));
    Sdf spokes = Circle(cx, cy, 0);
    for (int i = 0; i < 8; ++i)
    {
        float a = i * Pi / 4;
        float ca = std::cos(a), sa = std::sin(a);
        spokes = Union(spokes, Capsule(cx, cy, cx + ca * r * 1.32f, cy + sa * r * 1.32f, r * 0.055f));
        spokes = Union(spokes, Capsule(cx + ca * r * 1.2f, cy + sa * r * 1.2f, cx + ca * r * 1.42f, cy + sa * r * 1.42f, r * 0.1f));
    }
    return Union(Union(rim, hub), spokes);
}

Canvas Logo()
{
    const int w = 1376, h = 400;
    Canvas c(w, h);
    const float cx = 215, top = 34, halfWidth = 140, height = 330;
    Sdf shield = Shield(cx, top, halfWidth, height);

    c.Fill(Grow(shield, 6), Solid(Hex(0x000000, 0.5f)), 14.0f);
    c.Fill(Grow(shield, 10), Solid(Hex(0x2b2b2b)));
    c.Fill(Grow(shield, 4), VerticalGradient(top, Hex(0xd8d8d8), top + height, Hex(0x8e8e8e)));
    c.Fill(Grow(shield, -4), VerticalGradient(top, Hex(0x6e6e6e), top + height, Hex(0x3c3c3c)));
    c.Fill(Subtract(Grow(shield, -12), Grow(shield, -16)), Solid(Hex(0xbdbdbd, 0.8f)));
    // A sheen over the upper left of the field.
    c.Fill(Intersect(Grow(shield, -16), Ellipse(cx - 60, top + 60, 150, 110)), Solid(Hex(0xffffff, 0.08f)), 30.0f);

    // Waves across the foot of the shield.
    Sdf field = Grow(shield, -16);
    for (int i = 0; i < 3; ++i)
    {
        float baseY = top + height * 0.70f + i * 22;
        Sdf wave = [=](float x, float y) { return std::fabs(y - (baseY + 6 * std::sin((x - cx) * 0.07f + i))) - 4.5f; };
        c.Fill(Intersect(field, wave), Solid(Mix(Hex(0xcfcfcf), Hex(0x9a9a9a), i / 2.0f)));
    }

    const float wheelY = top + height * 0.38f;
    Sdf wheel = ShipWheel(cx, wheelY, 70);
    c.Fill([&](float x, float y) { return wheel(x - 4, y - 5); }, Solid(Hex(0x000000, 0.45f)), 3.0f);
    c.Fill(Grow(wheel, 3), Solid(Hex(0x1e1e1e)));
    c.Fill(wheel, VerticalGradient(wheelY - 100, Hex(0xf4f4f4), wheelY + 100, Hex(0xa6a6a6)));

    // A ribbon across the bottom point.
    const float ribbonY = top + height - 62;
    Sdf ribbon = Polygon({{cx - 185, ribbonY - 22}, {cx + 185, ribbonY - 22}, {cx + 165, ribbonY}, {cx + 185, ribbonY + 22},
                          {cx - 185, ribbonY + 22}, {cx - 165, ribbonY}});
    c.Fill(Grow(ribbon, 6), Solid(Hex(0x1e1e1e)));
    c.Fill(ribbon, VerticalGradient(ribbonY - 22, Hex(0xe6e6e6), ribbonY + 22, Hex(0x9c9c9c)));
    TextMask motto(SerifBold, "EST. ON THE TIDE", 24, 3.0f);
    motto.Draw(c, cx, ribbonY + 1, Solid(Hex(0x2b2b2b)), Hex(0, 0), 0);

    // The studio name and its sub-line to the right of the crest.
    const float textX = 890;
    TextMask name(SerifBold, "HALVARD", 172, 6.0f);
    name.Draw(c, textX + 5, 165 + 6, Solid(Hex(0x000000, 0.5f)), Hex(0x000000, 0.35f), 6);
    name.Draw(c, textX, 165, VerticalGradient(90, Hex(0xf2f2f2), 240, Hex(0x9a9a9a)), Hex(0x242424), 5);
    c.Fill(Capsule(textX - 380, 282, textX + 380, 282, 3.5f), Solid(Hex(0xa8a8a8)));
    c.Fill(Circle(textX, 282, 9), Solid(Hex(0xd0d0d0)));
    c.Fill(Ring(textX, 282, 9, 2), Solid(Hex(0x2a2a2a)));
    TextMask sub(SansBold, "QOR-KELVOR  GAME STUDIO", 44, 9.0f);
    sub.Draw(c, textX, 332, Solid(Hex(0xbfbfbf)), Hex(0x1c1c1c), 3);
    return c;
}

// ---- loading screen background ------------------------------------------------------

// World units of the loading screen's camera to pixels of the 1280 x 720 image.
struct WorldToImage
{
    float width, height, worldWidth, worldHeight;
    float X(float wx) const { return (wx / worldWidth + 0.5f) * width; }
    float Y(float wy) const { return (0.5f - wy / worldHeight) * height; }
    float Len(float wl) const { return wl / worldHeight * height; }
};

Sdf Cloud(float cx, float cy, float size)
{
    Sdf s = Ellipse(cx, cy + size * 0.15f, size * 1.6f, size * 0.45f);
    s = Union(s, Circle(cx - size * 0.7f, cy, size * 0.55f));
    s = Union(s, Circle(cx + size * 0.1f, cy - size * 0.3f, size * 0.75f));
    s = Union(s, Circle(cx + size * 0.85f, cy, size * 0.5f));
    return Intersect(s, Box(cx - size * 3, cy - size * 3, cx + size * 3, cy + size * 0.55f));
}

Canvas LoadingBackground()
{
    const int w = 1280, h = 720;
    Canvas c(w, h);
    WorldToImage map{float(w), float(h), 3.552f, 1.998f};
    const float horizon = h * 0.56f;

    // Dusk sky.
    c.Fill(Box(-2, -2, w + 2, horizon + 2),
           [&](float, float y)
           {
               float t = y / horizon;
               Rgba high = Hex(0x1c2f5a), mid = Hex(0x5b5e8c), low = Hex(0xf0a868);
               return t < 0.6f ? Mix(high, mid, t / 0.6f) : Mix(mid, low, (t - 0.6f) / 0.4f);
           });
    const float sunX = w * 0.66f, sunY = horizon - 40;
    c.Fill(Circle(sunX, sunY, 150), Solid(Hex(0xffd79a, 0.35f)), 160.0f);
    c.Fill(Circle(sunX, sunY, 54), VerticalGradient(sunY - 54, Hex(0xfff4d0), sunY + 54, Hex(0xffb864)));

    for (auto [x, y, s] : std::vector<std::tuple<float, float, float>>{{190, 130, 48}, {560, 84, 34}, {1010, 150, 56}, {820, 250, 28}})
    {
        Sdf cloud = Cloud(x, y, s);
        c.Fill(Grow(cloud, 2), Solid(Hex(0x3a3560, 0.55f)), 3.0f);
        c.Fill(cloud, VerticalGradient(y - s, Hex(0xffe6cc), y + s * 0.6f, Hex(0xc78a8e)));
        c.Fill(Intersect(cloud, Ellipse(x - s * 0.3f, y - s * 0.5f, s * 1.2f, s * 0.5f)), Solid(Hex(0xffffff, 0.35f)), 8.0f);
    }

    // Far islands in the haze, then a nearer headland with a lighthouse.
    Sdf farHills = [&](float x, float y)
    { return (horizon - 30 - 28 * std::sin(x * 0.011f) - 18 * std::sin(x * 0.027f + 1.3f)) - y; };
    c.Fill(Intersect(farHills, Box(-2, 0, w + 2, horizon + 1)), Solid(Hex(0x7a6d8e)));
    Sdf headland = Polygon({{860, horizon + 2}, {960, horizon - 70}, {1050, horizon - 96}, {1130, horizon - 92},
                            {1210, horizon - 120}, {1290, horizon - 126}, {1290, horizon + 2}});
    c.Fill(Grow(headland, 3), Solid(Hex(0x241c30)));
    c.Fill(headland, VerticalGradient(horizon - 126, Hex(0x4e3f5c), horizon, Hex(0x33283f)));
    const float lhX = 1180, lhBase = horizon - 112;
    Sdf tower = Polygon({{lhX - 16, lhBase}, {lhX - 10, lhBase - 120}, {lhX + 10, lhBase - 120}, {lhX + 16, lhBase}});
    c.Fill(Grow(tower, 3), Solid(Hex(0x1e1826)));
    c.Fill(tower, [&](float, float y) { return int((lhBase - y) / 30) % 2 ? Hex(0xb9454a) : Hex(0xeee2d6); });
    c.Fill(Grow(Box(lhX - 14, lhBase - 146, lhX + 14, lhBase - 120), 2), Solid(Hex(0x1e1826)));
    c.Fill(Box(lhX - 12, lhBase - 144, lhX + 12, lhBase - 122), Solid(Hex(0xffe9a0)));
    c.Fill(Polygon({{lhX - 18, lhBase - 146}, {lhX, lhBase - 166}, {lhX + 18, lhBase - 146}}), Solid(Hex(0x3b2a30)));
    c.Fill(Circle(lhX, lhBase - 133, 70), Solid(Hex(0xfff1b0, 0.35f)), 70.0f);

    // The sea: darker with depth, wave highlights, and the sun's glitter path.
    c.Fill(Box(-2, horizon, w + 2, h + 2), VerticalGradient(horizon, Hex(0x4a6a92), h, Hex(0x0f2440)));
    for (int row = 0; row < 26; ++row)
    {
        float depth = row / 25.0f;
        float y = horizon + 6 + depth * depth * (h - horizon);
        float amplitude = 1.5f + depth * 5.0f, thickness = 0.8f + depth * 2.2f;
        Sdf crest = [=](float x, float py)
        { return std::fabs(py - (y + amplitude * std::sin(x * (0.05f - depth * 0.03f) + row * 1.7f))) - thickness; };
        Sdf broken = [=](float x, float) { return std::sin(x * (0.021f - depth * 0.01f) + row * 2.3f) > 0.15f ? -1.0f : 1.0f; };
        c.Fill(Intersect(crest, broken), Solid(Hex(0xbfd8f0, 0.18f + 0.25f * (1 - depth))));
    }
    c.Fill(Intersect(Box(sunX - 60, horizon, sunX + 60, h * 0.8f), [&](float x, float y)
                     { return std::fabs(std::sin(y * 0.35f + std::sin(x * 0.1f))) > 0.75f ? -1.0f : 1.0f; }),
           [&](float x, float y)
           {
               float fade = 1 - (y - horizon) / (h * 0.8f - horizon);
               float across = 1 - std::fabs(x - sunX) / 60;
               return Hex(0xffd8a0, 0.55f * fade * across);
           });

    // The track on which the progress bar grows and the little boat sails.
    const float trackLeft = map.X(-0.70f), trackRight = map.X(0.50f), trackY = map.Y(-0.5f);
    const float trackHalf = map.Len(0.13f);
    Sdf panel = RoundedBox((trackLeft + trackRight) / 2, trackY, (trackRight - trackLeft) / 2, trackHalf, 14);
    c.Fill(Grow(panel, 4), Solid(Hex(0x000000, 0.4f)), 10.0f);
    c.Fill(Grow(panel, 4), Solid(Hex(0x2a1a10)));
    c.Fill(panel, [&](float x, float y)
           {
               // Planks: a wood tone with a darker seam every 48 pixels.
               Rgba wood = Mix(Hex(0xc89a62), Hex(0x8a5a32), (y - (trackY - trackHalf)) / (2 * trackHalf));
               float seam = std::fmod(x - trackLeft, 48.0f);
               return seam < 2.0f ? Mix(wood, Hex(0x3a2414), 0.6f) : wood;
           });
    c.Fill(Intersect(panel, Box(0, trackY - trackHalf, w, trackY - trackHalf + 5)), Solid(Hex(0xffffff, 0.25f)));
    // A pale groove inside the frame, so the dark bar reads clearly as it grows.
    Sdf groove = RoundedBox((trackLeft + trackRight) / 2, trackY, (trackRight - trackLeft) / 2 - 10, map.Len(0.1f) + 2, 6);
    c.Fill(Grow(groove, 2), Solid(Hex(0x3a2414, 0.8f)));
    c.Fill(groove, VerticalGradient(trackY - map.Len(0.1f), Hex(0xf6e9cc), trackY + map.Len(0.1f), Hex(0xd9c096)));

    // The title over the sky.
    TextMask title(SerifBold, "DORVELHAVEN", 118, 6.0f);
    title.Draw(c, w / 2.0f + 4, 122 + 6, Solid(Hex(0x000000, 0.45f)), Hex(0x000000, 0.3f), 7);
    title.Draw(c, w / 2.0f, 122, VerticalGradient(70, Hex(0xfff2c8), 175, Hex(0xe0963c)), Hex(0x2b1408), 6);
    TextMask loading(SansBold, "LOADING", 38, 8.0f);
    loading.Draw(c, (trackLeft + trackRight) / 2, trackY + trackHalf + 40, Solid(Hex(0xf5e6cc)), Hex(0x1a0e06), 3);
    return c;
}

// ---- the loading screen's boat ------------------------------------------------------

// A paddle steamer facing right, in 64 x 32 art pixels, enlarged four times.
Canvas PixBoat()
{
    Canvas c(64, 32);
    Rgba outline = Hex(0x1c1410);

    // Smoke drifting back from the funnel.
    c.FillHard(Circle(22.5f, 4.5f, 3.2f), Solid(Hex(0x9a9aa6)));
    c.FillHard(Circle(16.5f, 3.5f, 2.4f), Solid(Hex(0xb8b8c4)));
    c.FillHard(Circle(11.5f, 3.0f, 1.6f), Solid(Hex(0xd6d6e0)));
    c.FillHard(Circle(21.5f, 3.5f, 1.4f), Solid(Hex(0xc6c6d2)));

    // Flag pole and pennant at the stern.
    c.FillHard(Box(5, 7, 6, 19), Solid(Hex(0x6a4a30)));
    c.FillHard(Polygon({{6, 7}, {12, 8.5f}, {6, 10}}), Solid(Hex(0xe0b040)));

    // Funnel with a red band, rising from the cabin roof.
    c.FillHard(Box(27, 6, 32, 12), [](float x, float y)
               { return y < 8 ? Hex(0xc0392b) : (x < 28.5f ? Hex(0x4a4a52) : Hex(0x2a2a30)); });
    c.FillHard(Box(26, 5, 33, 6), Solid(Hex(0x2a2a30)));

    // Cabin: cream walls with a dark red roof and round windows.
    c.FillHard(Box(11, 12, 37, 13), Solid(Hex(0x8e2a22)));
    c.FillHard(Box(13, 13, 35, 19), [](float, float y) { return y < 14 ? Hex(0xcdbb98) : Hex(0xf2e6c8); });
    for (int i = 0; i < 4; ++i)
        c.FillHard(Box(15.0f + i * 5, 15, 17.0f + i * 5, 17), [](float x, float) { return x < 16.0f ? Hex(0x9fd4f0) : Hex(0x3a6a9a); });

    // Hull: red above the water line, darker below, a light stripe along the deck.
    Sdf hull = Polygon({{3, 19}, {58, 19}, {62, 16}, {56, 27}, {9, 27}});
    c.FillHard(hull, [](float, float y)
               {
                   if (y < 20.5f)
                       return Hex(0xf0d8a8);
                   return y < 24 ? Hex(0xb8402e) : Hex(0x7a2a22);
               });
    c.FillHard(Box(10, 22, 54, 23), Solid(Hex(0xd85a40)));

    // Paddle box: a half wheel over the hull with sunburst slats.
    const float px = 45.5f, py = 20.0f;
    c.FillHard(Intersect(Circle(px, py, 8.0f), Box(36, 10, 56, 20)), [=](float x, float y)
               {
                   float a = std::atan2(y - py, x - px);
                   bool slat = int(std::floor(a / (Pi / 6))) % 2 == 0;
                   return slat ? Hex(0xd85a40) : Hex(0xa8362a);
               });
    c.FillHard(Intersect(Ring(px, py, 7.5f, 0.6f), Box(36, 10, 56, 20)), Solid(Hex(0xf0d8a8)));
    c.FillHard(Box(44, 18, 47, 21), Solid(Hex(0x5a3a2a)));

    c.OutlineHard(outline);

    // Water around the keel, drawn after the outline so the hull sits in it.
    for (int x = 0; x < 64; ++x)
        for (int y = 27; y < 32; ++y)
        {
            bool crest = y == 27 + int(1.5f + 1.5f * std::sin(x * 0.6f));
            Rgba& p = c.At(x, y);
            if (crest)
                p = Hex(0xe8f6ff);
            else if (y > 27 + int(1.5f + 1.5f * std::sin(x * 0.6f)))
                p = Mix(Hex(0x5aa0d8), Hex(0x2a6aa8), (y - 27) / 4.0f);
        }
    return c.Enlarged(4);
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path root = argc > 1 ? argv[1] : ".";
    std::filesystem::path sprites = root / "Assets" / "Sprites";
    bool ok = true;
    ok &= WhiteRect().SavePng(sprites / "WhiteRect.png");
    ok &= WhiteCircle().SavePng(sprites / "WhiteCircle.png");
    ok &= Icon(0x3fae49, PlayGlyph()).SavePng(sprites / "PlayPause" / "Play.png");
    ok &= Icon(0xe0a030, PauseGlyph()).SavePng(sprites / "PlayPause" / "Pause.png");
    ok &= Icon(0x3a7bd5, ReplayGlyph()).SavePng(sprites / "PlayPause" / "Replay.png");
    ok &= Icon(0xd04040, StopGlyph()).SavePng(sprites / "PlayPause" / "Stop.png");
    ok &= Icon(0x6a5acd, SaveGlyph()).SavePng(sprites / "PlayPause" / "Save.png");
    ok &= Logo().SavePng(sprites / "Logos" / "Halvard_QOR-KELVOR_WEB_GRAY.png");
    ok &= LoadingBackground().SavePng(sprites / "Temp" / "LoadingScreen.png");
    ok &= PixBoat().SavePng(sprites / "Temp" / "PixBoat.png");
    // The starter level's boat is a file of its own: the loading screen unloads its boat
    // texture when a load ends, and a level must not lose an image it shows.
    ok &= PixBoat().SavePng(sprites / "Harbour" / "Steamer.png");
    return ok ? 0 : 1;
}
