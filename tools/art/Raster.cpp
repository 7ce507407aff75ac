/*
 * Builds drawings from closures and paints them onto a float canvas. The shape functions return a
 * distance function with a box around it, and combined shapes copy their operands into the new
 * closure, so the parts may be temporaries. Fill, FillHard and Shade clip that box to the canvas,
 * then ask the shape, and for fills the paint, at pixel centres. Pixels hold straight colour, not
 * multiplied by alpha, so steps that average or blend weight colour by alpha and divide it out
 * again. Values become bytes in EncodePng and floats again in DecodePng.
 */
#include "tools/art/Raster.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// The PNG writer's own deflate packs poorly; zlib is used instead, at its default level (the
// best level takes twice as long for a few percent). The buffer is released by the writer
// with free().
unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int)
{
    // compressBound gives the worst case for this length, so the buffer is large enough even for
    // data that does not shrink. compress2 then overwrites size with the length really used.
    uLongf size = compressBound(uLong(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (out == nullptr || compress2(out, &size, data, uLong(length), 6) != Z_OK)
    {
        // Reached for a failed allocation too, which is fine because free() accepts null.
        std::free(out);
        return nullptr;
    }
    *outLength = int(size);
    return out;
}
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
// Has to be defined before the writer's implementation is included below, and after ZlibCompress
// is declared.
#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STBI_ONLY_PNG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace art
{
// Expects 0xRRGGBB: 0xfff4dc gives r = 255/255, g = 244/255 and b = 220/255.
Rgba Hex(unsigned rgb, float alpha)
{
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

// The clamp is what makes the gradients below hold their end colours outside their range. Alpha is
// mixed like the other channels.
Rgba Mix(Rgba a, Rgba b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba WithAlpha(Rgba c, float alpha)
{
    c.a = alpha;
    return c;
}

// Hex returns an opaque colour, so Mix also pulls alpha towards 1; the original alpha is put back
// afterwards. Darker does the same.
Rgba Lighter(Rgba c, float t)
{
    // Light in this world is warm: highlights lean towards a pale gold.
    return WithAlpha(Mix(c, Hex(0xfff4dc), t), c.a);
}

Rgba Darker(Rgba c, float t)
{
    // Shadows lean towards a deep plum rather than grey.
    return WithAlpha(Mix(c, Hex(0x2a1628), t), c.a);
}

Bounds Join(const Bounds& a, const Bounds& b)
{
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Boxes that do not meet give an inverted box, with x0 > x1 or y0 > y1. If it is still inverted
// after a fill adds its margin, the pixel loops run zero times.
Bounds Overlap(const Bounds& a, const Bounds& b)
{
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// ---- shapes -------------------------------------------------------------------------

Shape Custom(std::function<float(float, float)> distance, Bounds bounds)
{
    // The box must hold the whole negative side of the distance, as the fills look no further than
    // the box plus a small margin.
    return {std::move(distance), bounds};
}

Shape Circle(float cx, float cy, float r)
{
    return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, {cx - r, cy - r, cx + r, cy + r}};
}

Shape Ellipse(float cx, float cy, float rx, float ry)
{
    // Not exact, but close enough near the edge for antialiasing.
    return {[=](float x, float y)
            {
                // The point is scaled to a unit circle and the result brought back to pixels with
                // the smaller radius. With rx = 20 and ry = 5, a point 2 above the top gives
                // exactly 2, but one 4 beyond the right end gives 1, so the edge is softer there.
                // Both radii must be non-zero.
                float dx = (x - cx) / rx, dy = (y - cy) / ry;
                return (std::hypot(dx, dy) - 1.0f) * std::min(rx, ry);
            },
            {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape RoundedBox(float cx, float cy, float hw, float hh, float radius)
{
    // A radius above either half size would turn the inner box used below inside out. At hw = hh =
    // radius the shape is a circle.
    radius = std::min({radius, hw, hh});
    return {[=](float x, float y)
            {
                // qx and qy measure from an inner box shrunk by the radius: positive parts give
                // the distance to it, and inside it the larger, negative one counts. With half
                // sizes 10 and 6 and radius 2, the centre has q = (-8, -4), so 0 - 4 - 2 = -6, the
                // way to the nearest side.
                float qx = std::fabs(x - cx) - hw + radius;
                float qy = std::fabs(y - cy) - hh + radius;
                float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                return outside + std::min(std::max(qx, qy), 0.0f) - radius;
            },
            {cx - hw, cy - hh, cx + hw, cy + hh}};
}

Shape Box(float x0, float y0, float x1, float y1)
{
    // The midpoint and fabs make the order of the two corners irrelevant.
    return RoundedBox((x0 + x1) / 2, (y0 + y1) / 2, std::fabs(x1 - x0) / 2, std::fabs(y1 - y0) / 2, 0.0f);
}

Shape Capsule(float ax, float ay, float bx, float by, float r)
{
    return Tapered(ax, ay, bx, by, r, r);
}

Shape Tapered(float ax, float ay, float bx, float by, float ra, float rb)
{
    float r = std::max(ra, rb);
    return {[=](float x, float y)
            {
                float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
                float lengthSq = dx * dx + dy * dy;
                // h is how far along a to b the nearest axis point lies; clamping it rounds the
                // ends. When a and b coincide, h stays 0 and the shape is a circle of radius ra.
                // For a = (0, 0), b = (10, 0), ra = 4 and rb = 2, the point (5, 5) has h = 0.5 and
                // radius 3, so its distance is 2.
                float h = lengthSq > 0 ? std::clamp((px * dx + py * dy) / lengthSq, 0.0f, 1.0f) : 0.0f;
                return std::hypot(px - dx * h, py - dy * h) - (ra + (rb - ra) * h);
            },
            {std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r}};
}

Shape Polygon(std::vector<Point> pts)
{
    // Starts inverted so that the first point sets all four sides.
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (auto [x, y] : pts)
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    return {[pts](float x, float y)
            {
                float d = 1e30f;
                bool inside = false;
                // j trails i by one and starts at the last point, so the outline closes itself and
                // the first point need not be repeated.
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
                {
                    float ex = pts[j].first - pts[i].first, ey = pts[j].second - pts[i].second;
                    float wx = x - pts[i].first, wy = y - pts[i].second;
                    float lengthSq = ex * ex + ey * ey;
                    float h = lengthSq > 0 ? std::clamp((wx * ex + wy * ey) / lengthSq, 0.0f, 1.0f) : 0.0f;
                    d = std::min(d, std::hypot(wx - ex * h, wy - ey * h));
                    // Counts the edges crossed by a ray to the right; an odd count means inside,
                    // whichever way the points wind. The pairing of >= with < gives a shared
                    // corner to one edge only and ignores level edges, so a ray through a corner
                    // is not counted twice. Areas the outline covers twice come out as holes.
                    bool c1 = y >= pts[i].second, c2 = y < pts[j].second;
                    bool c3 = ex * wy > ey * wx;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
                        inside = !inside;
                }
                return inside ? -d : d;
            },
            b};
}

Shape Ring(float cx, float cy, float r, float halfWidth)
{
    float outer = r + halfWidth;
    // With r = 10 and halfWidth = 2, a point 13 from the centre gives 3 - 2 = 1, and the centre
    // itself gives 8, well outside.
    return {[=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - halfWidth; },
            {cx - outer, cy - outer, cx + outer, cy + outer}};
}

Shape Arc(float cx, float cy, float r, float halfWidth, float a0, float a1)
{
    float mid = (a0 + a1) / 2, half = std::fabs(a1 - a0) / 2;
    float ex0 = cx + std::cos(a0) * r, ey0 = cy + std::sin(a0) * r;
    float ex1 = cx + std::cos(a1) * r, ey1 = cy + std::sin(a1) * r;
    float outer = r + halfWidth;
    return {[=](float x, float y)
            {
                float angle = std::atan2(y - cy, x - cx);
                // remainder brings the difference into [-Pi, Pi], so an arc may cross the seam
                // where atan2 jumps. For a0 = 3 and a1 = 3.5 the middle is 3.25; a point at angle
                // -3 differs by -6.25, which wraps to about 0.03 and is within the half span of
                // 0.25.
                float delta = std::remainder(angle - mid, 2 * Pi);
                if (std::fabs(delta) <= half)
                    return std::fabs(std::hypot(x - cx, y - cy) - r) - halfWidth;
                // Beyond the span the nearest part is one of the two end points, which gives the
                // band round caps.
                return std::min(std::hypot(x - ex0, y - ey0), std::hypot(x - ex1, y - ey1)) - halfWidth;
            },
            {cx - outer, cy - outer, cx + outer, cy + outer}};
}

Shape BelowCurve(std::function<float(float)> top, float x0, float x1, float bottom)
{
    // The first term is the vertical distance to the curve, larger than the true one on slopes, so
    // steep parts get a sharper edge. The curve's highest point is not known here, hence the box
    // reaching far up; fills clip it to the canvas.
    return {[=](float x, float y) { return std::max({top(x) - y, x0 - x, x - x1, y - bottom}); },
            {x0, -1e6f, x1, bottom}};
}

Shape Union(const Shape& a, const Shape& b)
{
    return {[a, b](float x, float y) { return std::min(a(x, y), b(x, y)); }, Join(a.bounds, b.bounds)};
}

Shape Union(const std::vector<Shape>& shapes)
{
    // An inverted box is the neutral start for Join. With an empty list it stays inverted and a
    // fill visits nothing.
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Shape& s : shapes)
        b = Join(b, s.bounds);
    return {[shapes](float x, float y)
            {
                float d = 1e30f;
                for (const Shape& s : shapes)
                {
                    // The gap is the larger separation along x or y, so it never exceeds the real
                    // distance to the box. With a best distance of 4, a shape whose box is 6 away
                    // is skipped without calling its function.
                    const Bounds& sb = s.bounds;
                    // A shape whose box lies further off than the best distance so far cannot
                    // be nearer; one whose box holds the point may be deeper inside.
                    float gap = std::max({sb.x0 - x, x - sb.x1, sb.y0 - y, y - sb.y1, 0.0f});
                    if (gap <= 0.0f || gap < d)
                        d = std::min(d, s(x, y));
                }
                return d;
            },
            b};
}

Shape Subtract(const Shape& a, const Shape& b)
{
    // Negating b swaps its inside and outside, and max keeps points inside both. Cutting never
    // adds area, so the box of a still fits.
    return {[a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); }, a.bounds};
}

Shape Intersect(const Shape& a, const Shape& b)
{
    return {[a, b](float x, float y) { return std::max(a(x, y), b(x, y)); }, Overlap(a.bounds, b.bounds)};
}

Shape Grow(const Shape& a, float by)
{
    // Lowering all distances moves the edge outwards, and a negative amount moves it inwards. When
    // shrinking, the old box is kept, since it still encloses the result.
    return {[a, by](float x, float y) { return a(x, y) - by; }, a.bounds.Grown(std::max(by, 0.0f))};
}

Shape Translate(const Shape& a, float dx, float dy)
{
    // The shape stays put and the query point moves the opposite way; Rotate, Scale and MirrorX
    // use the same inverse mapping.
    return {[a, dx, dy](float x, float y) { return a(x - dx, y - dy); }, a.bounds.Moved(dx, dy)};
}

Shape Rotate(const Shape& a, float cx, float cy, float angle)
{
    float c = std::cos(angle), s = std::sin(angle);
    // Collects the upright box around the four turned corners. It can be looser than the shape: a
    // 10 x 10 box turned by 45 degrees needs about 14.1 x 14.1, and repeated turns add up.
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (float x : {a.bounds.x0, a.bounds.x1})
        for (float y : {a.bounds.y0, a.bounds.y1})
        {
            float rx = cx + (x - cx) * c - (y - cy) * s, ry = cy + (x - cx) * s + (y - cy) * c;
            b = {std::min(b.x0, rx), std::min(b.y0, ry), std::max(b.x1, rx), std::max(b.y1, ry)};
        }
    return {[a, cx, cy, c, s](float x, float y)
            {
                float dx = x - cx, dy = y - cy;
                // The signs of s are opposite to those used for the corners, as this turns the
                // point back. Turning keeps lengths, so the distance needs no correction.
                return a(cx + dx * c + dy * s, cy - dx * s + dy * c);
            },
            b};
}

Shape Scale(const Shape& a, float cx, float cy, float sx, float sy)
{
    Bounds b{cx + (a.bounds.x0 - cx) * sx, cy + (a.bounds.y0 - cy) * sy, cx + (a.bounds.x1 - cx) * sx,
             cy + (a.bounds.y1 - cy) * sy};
    // A negative factor mirrors the shape and exchanges the sides of its box.
    if (b.x0 > b.x1)
        std::swap(b.x0, b.x1);
    if (b.y0 > b.y1)
        std::swap(b.y0, b.y1);
    // Distances measured in the unscaled shape must be brought back to pixels. The smaller factor
    // is exact along its own axis and understates along the other: with sx = 3 and sy = 1, a
    // circle of radius 5 reports 2 at a point 6 beyond its right edge. Neither factor may be zero,
    // because the lookup divides by both.
    float k = std::min(std::fabs(sx), std::fabs(sy));
    return {[=](float x, float y) { return a(cx + (x - cx) / sx, cy + (y - cy) / sy) * k; }, b};
}

Shape MirrorX(const Shape& a, float cx)
{
    // The sides trade places: a box from 2 to 5 mirrored about 10 spans 15 to 18.
    return {[a, cx](float x, float y) { return a(2 * cx - x, y); }, {2 * cx - a.bounds.x1, a.bounds.y0, 2 * cx - a.bounds.x0, a.bounds.y1}};
}

// ---- paints -------------------------------------------------------------------------

Paint Solid(Rgba c)
{
    return [c](float, float) { return c; };
}

Paint VerticalGradient(float y0, Rgba top, float y1, Rgba bottom)
{
    // y0 and y1 must differ, but either may be the larger.
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

Paint HorizontalGradient(float x0, Rgba left, float x1, Rgba right)
{
    return [=](float x, float) { return Mix(left, right, (x - x0) / (x1 - x0)); };
}

Paint LinearGradient(float x0, float y0, Rgba from, float x1, float y1, Rgba to)
{
    float dx = x1 - x0, dy = y1 - y0, lengthSq = dx * dx + dy * dy;
    // Projects the point onto the line between the ends; dividing by the squared length gives 0 at
    // the first and 1 at the second, so the two must not coincide. Points on a line across that
    // direction share one colour.
    return [=](float x, float y) { return Mix(from, to, ((x - x0) * dx + (y - y0) * dy) / lengthSq); };
}

Paint RadialGradient(float cx, float cy, float r, Rgba centre, Rgba edge)
{
    return [=](float x, float y) { return Mix(centre, edge, std::hypot(x - cx, y - cy) / r); };
}

Paint VerticalStops(std::vector<std::pair<float, Rgba>> stops)
{
    // Needs at least one stop. Two stops at the same y make a hard step: any y that gets past the
    // first is past the second too, so the division by their zero gap is never reached.
    return [stops](float, float y)
    {
        if (y <= stops.front().first)
            return stops.front().second;
        for (size_t i = 1; i < stops.size(); ++i)
            if (y <= stops[i].first)
                return Mix(stops[i - 1].second, stops[i].second,
                           (y - stops[i - 1].first) / (stops[i].first - stops[i - 1].first));
        return stops.back().second;
    };
}

// ---- noise --------------------------------------------------------------------------

namespace
{
uint32_t HashInts(int x, int y, uint32_t seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates are fine and the result is
    // the same on every platform. Changing a constant changes every drawing that uses this noise.
    uint32_t h = seed * 374761393u + uint32_t(x) * 668265263u + uint32_t(y) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
}

float Hash01(int x, int y, uint32_t seed)
{
    // A float holds 24 bits exactly, so the largest result stays just below 1 instead of rounding
    // up to it.
    return (HashInts(x, y, seed) & 0xffffff) / float(0x1000000);
}

float ValueNoise(float x, float y, uint32_t seed)
{
    // floor, not a plain cast, keeps cells even across zero: -0.3 falls in cell -1 at 0.7, where a
    // cast would give cell 0.
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = x - fx, ty = y - fy;
    // Eases the fraction so that the slope is zero at the lattice points, which hides creases
    // between cells; 0.25 becomes about 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
    float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fbm(float x, float y, uint32_t seed, int octaves)
{
    float sum = 0, amplitude = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i)
    {
        // Each octave has its own seed, so the layers are not scaled copies of one pattern.
        sum += ValueNoise(x, y, seed + uint32_t(i) * 101u) * amplitude;
        total += amplitude;
        // With a factor of exactly 2, the lattice points of one octave would fall on those of the
        // next.
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    // The amplitudes add up to less than 1 (0.9375 for four octaves), so dividing restores the
    // full range. octaves must be at least 1.
    return sum / total;
}

float Rng::Next()
{
    // Each call advances the state, so results depend on call order: one extra call shifts all
    // later values. A non-zero state never becomes zero under these steps.
    mState ^= mState << 13;
    mState ^= mState >> 17;
    mState ^= mState << 5;
    return (mState & 0xffffff) / float(0x1000000);
}

// ---- canvas -------------------------------------------------------------------------

Canvas::Canvas(int width, int height) : mWidth(width), mHeight(height), mPixels(size_t(width) * height) {}

void Canvas::Fill(const Shape& shape, const Paint& paint, float softness, float opacity)
{
    // Coverage reaches softness / 2 beyond the edge, so this margin takes in the whole fade.
    Bounds b = shape.bounds.Grown(softness + 1.0f);
    int x0 = std::max(0, int(std::floor(b.x0))), y0 = std::max(0, int(std::floor(b.y0)));
    int x1 = std::min(mWidth, int(std::ceil(b.x1)) + 1), y1 = std::min(mHeight, int(std::ceil(b.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            float fx = x + 0.5f, fy = y + 0.5f;
            // Coverage is one half on the edge itself. With softness 1 it runs from 1 at distance
            // -0.5 to 0 at 0.5; with softness 8 it fades from 4 pixels inside to 4 outside.
            // softness must be above zero.
            float coverage = std::clamp(0.5f - shape(fx, fy) / softness, 0.0f, 1.0f);
            if (coverage > 0.0f)
                Blend(x, y, paint(fx, fy), coverage * opacity);
        }
}

void Canvas::FillHard(const Shape& shape, const Paint& paint)
{
    // Unlike Fill, this overwrites the pixel together with its alpha, so a clear paint erases. A
    // centre exactly on the edge counts as inside.
    Bounds b = shape.bounds.Grown(1.0f);
    int x0 = std::max(0, int(std::floor(b.x0))), y0 = std::max(0, int(std::floor(b.y0)));
    int x1 = std::min(mWidth, int(std::ceil(b.x1)) + 1), y1 = std::min(mHeight, int(std::ceil(b.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (shape(x + 0.5f, y + 0.5f) <= 0.0f)
                mPixels[Index(x, y)] = paint(x + 0.5f, y + 0.5f);
}

void Canvas::Shade(const Shape& shape, Rgba tint, float strength, float softness)
{
    Bounds b = shape.bounds.Grown(softness + 1.0f);
    int x0 = std::max(0, int(std::floor(b.x0))), y0 = std::max(0, int(std::floor(b.y0)));
    int x1 = std::min(mWidth, int(std::ceil(b.x1)) + 1), y1 = std::min(mHeight, int(std::ceil(b.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            float coverage = std::clamp(0.5f - shape(x + 0.5f, y + 0.5f) / softness, 0.0f, 1.0f) * strength;
            if (coverage <= 0.0f)
                continue;
            Rgba& p = mPixels[Index(x, y)];
            // Moves from the present colour towards colour times tint: 0.8 with tint 0.5 at
            // coverage 0.5 becomes 0.6. White leaves the pixel alone, and the tint's alpha is not
            // used.
            p.r = p.r + (p.r * tint.r - p.r) * coverage;
            p.g = p.g + (p.g * tint.g - p.g) * coverage;
            p.b = p.b + (p.b * tint.b - p.b) * coverage;
        }
}

void Canvas::Blend(int x, int y, Rgba c, float coverage)
{
    // Draw relies on this test to place a canvas partly or wholly off the edge.
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return;
    Rgba& dst = mPixels[Index(x, y)];
    float sa = c.a * coverage;
    float outA = sa + dst.a * (1 - sa);
    // Both sides are clear, and the divisions below would be by zero.
    if (outA <= 0.0f)
        return;
    // Dividing by outA keeps the stored colour straight: red at half coverage over an empty pixel
    // stays full red with alpha 0.5, not dark red.
    dst.r = (c.r * sa + dst.r * dst.a * (1 - sa)) / outA;
    dst.g = (c.g * sa + dst.g * dst.a * (1 - sa)) / outA;
    dst.b = (c.b * sa + dst.b * dst.a * (1 - sa)) / outA;
    dst.a = outA;
}

void Canvas::Draw(const Canvas& other, int x, int y, float opacity)
{
    for (int oy = 0; oy < other.mHeight; ++oy)
        for (int ox = 0; ox < other.mWidth; ++ox)
        {
            const Rgba& p = other.At(ox, oy);
            if (p.a > 0.0f)
                Blend(x + ox, y + oy, p, opacity);
        }
}

void Canvas::Mask(const Shape& shape)
{
    // Covers the whole canvas, not just the shape's box, because everything outside the shape has
    // to be cleared.
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
            mPixels[Index(x, y)].a *= std::clamp(0.5f - shape(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
}

void Canvas::OutlineHard(Rgba colour)
{
    // Tests read this copy; otherwise fresh outline pixels would count as drawn and the outline
    // would creep right and down across the canvas.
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
                    // Only the four side neighbours count, so an outer corner gets no diagonal
                    // outline pixel.
                    if ((ox == 0 || oy == 0) && nx >= 0 && ny >= 0 && nx < mWidth && ny < mHeight)
                        touches = copy[Index(nx, ny)].a > 0.5f;
                }
            if (touches)
                mPixels[Index(x, y)] = colour;
        }
}

void Canvas::OutlineSoft(Rgba colour, float width)
{
    std::vector<Rgba> copy = mPixels;
    // The falloff ends at width + 0.5, which this window covers: for width 2 the weight is 1 at
    // distance 1, 0.5 at 2 and 0 from 2.5, and r is 3. The cost per pixel grows with the square of
    // r.
    int r = int(std::ceil(width)) + 1;
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
        {
            float best = 0.0f;
            // Full strength cannot be exceeded, so the remaining rows are skipped.
            for (int oy = -r; oy <= r && best < 1.0f; ++oy)
                for (int ox = -r; ox <= r; ++ox)
                {
                    int nx = x + ox, ny = y + oy;
                    if (nx < 0 || ny < 0 || nx >= mWidth || ny >= mHeight)
                        continue;
                    float falloff = std::clamp(width + 0.5f - std::hypot(float(ox), float(oy)), 0.0f, 1.0f);
                    best = std::max(best, copy[Index(nx, ny)].a * falloff);
                }
            if (best <= 0.0f)
                continue;
            // The outline goes under what is drawn: the pixel is laid over the outline colour.
            Rgba under = WithAlpha(colour, colour.a * best);
            Rgba top = copy[Index(x, y)];
            Rgba& out = mPixels[Index(x, y)];
            out = under;
            // The same formula as in Blend with the roles reversed: the old pixel is the upper
            // layer, so opaque pixels keep their colour.
            float sa = top.a, outA = sa + under.a * (1 - sa);
            if (outA > 0)
                out = {(top.r * sa + under.r * under.a * (1 - sa)) / outA, (top.g * sa + under.g * under.a * (1 - sa)) / outA,
                       (top.b * sa + under.b * under.a * (1 - sa)) / outA, outA};
        }
}

Canvas Canvas::Enlarged(int factor) const
{
    Canvas big(mWidth * factor, mHeight * factor);
    for (int y = 0; y < big.mHeight; ++y)
        for (int x = 0; x < big.mWidth; ++x)
            big.mPixels[big.Index(x, y)] = mPixels[Index(x / factor, y / factor)];
    return big;
}

Canvas Canvas::Halved() const
{
    // An odd last column or row is dropped: a width of 5 gives 2.
    Canvas small(mWidth / 2, mHeight / 2);
    for (int y = 0; y < small.mHeight; ++y)
        for (int x = 0; x < small.mWidth; ++x)
        {
            Rgba sum;
            float alpha = 0;
            for (int k = 0; k < 4; ++k)
            {
                // k = 0 to 3 walks the 2 x 2 block as (0, 0), (1, 0), (0, 1), (1, 1).
                const Rgba& p = At(x * 2 + k % 2, y * 2 + k / 2);
                sum.r += p.r * p.a;
                sum.g += p.g * p.a;
                sum.b += p.b * p.a;
                alpha += p.a;
            }
            // Colour is divided by the alpha sum but alpha by the pixel count: one opaque red
            // pixel and three clear ones give pure red at alpha 0.25.
            small.At(x, y) = alpha > 0 ? Rgba{sum.r / alpha, sum.g / alpha, sum.b / alpha, alpha / 4} : Rgba{};
        }
    return small;
}

Canvas Canvas::FlippedX() const
{
    Canvas flipped(mWidth, mHeight);
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
            flipped.At(mWidth - 1 - x, y) = At(x, y);
    return flipped;
}

Canvas Canvas::Cropped(int x, int y, int width, int height) const
{
    // The requested part may reach past the image; pixels there keep the clear default.
    Canvas part(width, height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            if (x + px >= 0 && y + py >= 0 && x + px < mWidth && y + py < mHeight)
                part.At(px, py) = At(x + px, y + py);
    return part;
}

Canvas Canvas::Resized(int width, int height) const
{
    Canvas out(std::max(width, 1), std::max(height, 1));
    // Source pixels per output pixel. The larger ratio sets the taps on both axes: 3 gives 3 x 3
    // samples, anything up to 1 gives a single one, and beyond 4 the count stays at 4 x 4.
    const float sx = float(mWidth) / out.mWidth, sy = float(mHeight) / out.mHeight;
    for (int y = 0; y < out.mHeight; ++y)
        for (int x = 0; x < out.mWidth; ++x)
        {
            // Shrinking by more than two averages a small box of samples, enlarging blends
            // the four nearest pixels.
            const int taps = std::clamp(int(std::ceil(std::max(sx, sy))), 1, 4);
            Rgba sum;
            float alpha = 0, weight = 0;
            for (int ty = 0; ty < taps; ++ty)
                for (int tx = 0; tx < taps; ++tx)
                {
                    // The half offsets convert between pixel centres and indices. At equal size fx
                    // is simply x; halving a width of 8 with two taps puts the first output
                    // pixel's samples at 0 and 1.
                    float fx = (x + (tx + 0.5f) / taps) * sx - 0.5f, fy = (y + (ty + 0.5f) / taps) * sy - 0.5f;
                    // Clamping repeats the border pixels: enlarging twofold starts at fx = -0.25,
                    // which becomes pixel 0 with ax = 0.
                    int x0 = std::clamp(int(std::floor(fx)), 0, mWidth - 1), y0 = std::clamp(int(std::floor(fy)), 0, mHeight - 1);
                    int x1 = std::min(x0 + 1, mWidth - 1), y1 = std::min(y0 + 1, mHeight - 1);
                    float ax = std::clamp(fx - x0, 0.0f, 1.0f), ay = std::clamp(fy - y0, 0.0f, 1.0f);
                    const std::pair<const Rgba*, float> corners[4] = {{&At(x0, y0), (1 - ax) * (1 - ay)}, {&At(x1, y0), ax * (1 - ay)},
                                                                      {&At(x0, y1), (1 - ax) * ay}, {&At(x1, y1), ax * ay}};
                    for (const auto& [p, w] : corners)
                    {
                        sum.r += p->r * p->a * w;
                        sum.g += p->g * p->a * w;
                        sum.b += p->b * p->a * w;
                        alpha += p->a * w;
                    }
                    // The four corner weights of a tap sum to 1, so this counts taps, and alpha /
                    // weight is the mean alpha.
                    weight += 1;
                }
            out.At(x, y) = alpha > 0 ? Rgba{sum.r / alpha, sum.g / alpha, sum.b / alpha, alpha / weight} : Rgba{};
        }
    return out;
}

Canvas DecodePng(const std::string& bytes)
{
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels only reports the file's own
    // count.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr)
        return Canvas(1, 1);
    Canvas image(width, height);
    for (size_t i = 0; i < image.mPixels.size(); ++i)
        image.mPixels[i] = {pixels[i * 4] / 255.0f, pixels[i * 4 + 1] / 255.0f, pixels[i * 4 + 2] / 255.0f, pixels[i * 4 + 3] / 255.0f};
    // The decoder owns this buffer, so it is released after the copy into the canvas.
    stbi_image_free(pixels);
    return image;
}

std::string Canvas::EncodePng() const
{
    std::vector<unsigned char> bytes(size_t(mWidth) * mHeight * 4);
    // Clamps first, as colours are free to leave [0, 1], then rounds to nearest, so a byte read by
    // DecodePng is written back unchanged.
    auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0; i < mPixels.size(); ++i)
    {
        const Rgba& p = mPixels[i];
        unsigned char alpha = byte(p.a);
        // Fully clear pixels are written as zeros, so colour left under zero alpha does not reach
        // the file.
        bytes[i * 4 + 0] = alpha == 0 ? 0 : byte(p.r);
        bytes[i * 4 + 1] = alpha == 0 ? 0 : byte(p.g);
        bytes[i * 4 + 2] = alpha == 0 ? 0 : byte(p.b);
        bytes[i * 4 + 3] = alpha;
    }
    std::string out;
    // The writer passes its output to the callback, which appends to the string handed over as
    // context, so the result is right however many pieces arrive.
    stbi_write_png_to_func([](void* context, void* data, int size)
                           { static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size)); },
                           &out, mWidth, mHeight, 4, bytes.data(), mWidth * 4);
    return out;
}
} // namespace art
