#pragma once
// The generators' small raster library. Every shape is a signed distance in pixels
// (negative inside) with a bounding box, so a fill only visits the pixels near the shape and
// every edge is antialiased from the distance alone. Paints give a colour per pixel.
// Everything is plain float arithmetic without time or global state, so a drawing comes out
// the same bytes on every run.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace art
{
constexpr float Pi = 3.14159265f;

struct Rgba
{
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba Hex(unsigned rgb, float alpha = 1.0f);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba WithAlpha(Rgba c, float alpha);
Rgba Lighter(Rgba c, float t);
Rgba Darker(Rgba c, float t);

struct Bounds
{
    float x0 = -1e6f, y0 = -1e6f, x1 = 1e6f, y1 = 1e6f;
    Bounds Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    Bounds Moved(float dx, float dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};
Bounds Join(const Bounds& a, const Bounds& b);
Bounds Overlap(const Bounds& a, const Bounds& b);

struct Shape
{
    std::function<float(float, float)> distance;
    Bounds bounds;
    float operator()(float x, float y) const { return distance(x, y); }
};

using Paint = std::function<Rgba(float x, float y)>;
using Point = std::pair<float, float>;

// ---- shapes -------------------------------------------------------------------------

Shape Circle(float cx, float cy, float r);
Shape Ellipse(float cx, float cy, float rx, float ry);
Shape RoundedBox(float cx, float cy, float halfWidth, float halfHeight, float radius);
Shape Box(float x0, float y0, float x1, float y1);
Shape Capsule(float ax, float ay, float bx, float by, float r);
// A capsule whose radius goes from ra at a to rb at b: limbs that taper.
Shape Tapered(float ax, float ay, float bx, float by, float ra, float rb);
Shape Polygon(std::vector<Point> points);
Shape Ring(float cx, float cy, float r, float halfWidth);
// A band of the given half width along a circular arc from angle a0 to a1 (radians,
// y pointing down, so positive angles turn clockwise on screen).
Shape Arc(float cx, float cy, float r, float halfWidth, float a0, float a1);
// Everything below the curve y = top(x) (screen y grows downwards), inside [x0, x1].
Shape BelowCurve(std::function<float(float)> top, float x0, float x1, float bottom);
// A shape given by its own distance function over the given box.
Shape Custom(std::function<float(float, float)> distance, Bounds bounds);

Shape Union(const Shape& a, const Shape& b);
Shape Union(const std::vector<Shape>& shapes);
Shape Subtract(const Shape& a, const Shape& b);
Shape Intersect(const Shape& a, const Shape& b);
Shape Grow(const Shape& a, float by);
Shape Translate(const Shape& a, float dx, float dy);
// Rotated about (cx, cy) by angle radians (clockwise on screen).
Shape Rotate(const Shape& a, float cx, float cy, float angle);
// Scaled about (cx, cy); distances shrink or grow with the smaller factor.
Shape Scale(const Shape& a, float cx, float cy, float sx, float sy);
// Mirrored left to right about the vertical line x = cx.
Shape MirrorX(const Shape& a, float cx);

// ---- paints -------------------------------------------------------------------------

Paint Solid(Rgba c);
Paint VerticalGradient(float y0, Rgba top, float y1, Rgba bottom);
Paint HorizontalGradient(float x0, Rgba left, float x1, Rgba right);
Paint LinearGradient(float x0, float y0, Rgba from, float x1, float y1, Rgba to);
Paint RadialGradient(float cx, float cy, float r, Rgba centre, Rgba edge);
// Colour stops along y: (y, colour) pairs in increasing y.
Paint VerticalStops(std::vector<std::pair<float, Rgba>> stops);

// ---- noise --------------------------------------------------------------------------

// Smooth value noise in [0, 1] with a feature size of about one unit.
float ValueNoise(float x, float y, uint32_t seed);
// Several octaves of value noise in [0, 1].
float Fbm(float x, float y, uint32_t seed, int octaves = 4);
// A repeatable random number in [0, 1) for the integer pair.
float Hash01(int x, int y, uint32_t seed);

// A small deterministic generator for scattering details.
class Rng
{
public:
    explicit Rng(uint32_t seed) : mState(seed * 2654435761u + 1u) {}
    float Next();                       // [0, 1)
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint32_t mState;
};

// ---- canvas -------------------------------------------------------------------------

class Canvas
{
public:
    Canvas(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    // Paints the shape with "over" blending; softness widens the edge (in pixels) for glows
    // and soft shadows.
    void Fill(const Shape& shape, const Paint& paint, float softness = 1.0f, float opacity = 1.0f);
    // Hard-edged fill for pixel art: a pixel is in or out.
    void FillHard(const Shape& shape, const Paint& paint);
    // Multiplies the colour of covered pixels (keeps alpha): shading over finished art.
    void Shade(const Shape& shape, Rgba tint, float strength, float softness = 1.0f);
    void Blend(int x, int y, Rgba c, float coverage);
    // Draws another canvas over this one with its top left at (x, y).
    void Draw(const Canvas& other, int x, int y, float opacity = 1.0f);
    // Multiplies every alpha by the coverage of the shape (a mask).
    void Mask(const Shape& shape);

    Rgba& At(int x, int y) { return mPixels[Index(x, y)]; }
    const Rgba& At(int x, int y) const { return mPixels[Index(x, y)]; }

    // Every transparent pixel next to an opaque one becomes the outline colour.
    void OutlineHard(Rgba colour);
    // A soft outline of the given width around everything drawn so far.
    void OutlineSoft(Rgba colour, float width);
    Canvas Enlarged(int factor) const;
    // Half the size, each pixel the average of four (for smooth downsampled art).
    Canvas Halved() const;
    Canvas FlippedX() const;
    // A part of the image, and the image resampled to a new size (bilinear, on colours
    // weighted by their alpha so clear pixels do not darken the edges).
    Canvas Cropped(int x, int y, int width, int height) const;
    Canvas Resized(int width, int height) const;

    // The image as PNG file bytes, deflated with zlib.
    std::string EncodePng() const;
    friend Canvas DecodePng(const std::string& bytes);

private:
    size_t Index(int x, int y) const { return size_t(y) * mWidth + x; }

    int mWidth;
    int mHeight;
    std::vector<Rgba> mPixels;
};
// The image of PNG file bytes; an empty 1 x 1 canvas when they are not a PNG.
Canvas DecodePng(const std::string& bytes);
} // namespace art
