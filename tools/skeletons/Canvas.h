#pragma once
// The drawing kit of the skeleton parts: an RGBA image in floats, shapes given by signed
// distances (negative inside) and one way of painting them that gives every part the same
// look: a dark outline, a fill shaded from a lit top to a darker bottom, a light rim on
// the upper-left edge and a shadow rim on the lower-right, as if lit from the top left.
// Distances are in pixels, so edges are antialiased over one pixel at any size.
#include <functional>
#include <string>
#include <vector>

struct Rgba
{
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

Rgba Hex(unsigned rgb, float alpha = 1.0f);
// Each channel times k (alpha kept), clamped to 1.
Rgba Scaled(Rgba colour, float k);
Rgba Blend(Rgba a, Rgba b, float t);

// A signed distance in pixels: negative inside the shape.
using Shape = std::function<float(float x, float y)>;

Shape Disc(float cx, float cy, float r);
Shape Oval(float cx, float cy, float rx, float ry);
Shape Box(float cx, float cy, float halfWidth, float halfHeight, float radius = 0.0f);
// A rounded line from (ax, ay) to (bx, by) of the given half thickness.
Shape Capsule(float ax, float ay, float bx, float by, float halfThickness);
// A closed polygon through the points (x0, y0, x1, y1, ...).
Shape Polygon(std::vector<float> points);
Shape Union(Shape a, Shape b);
Shape Cut(Shape shape, Shape removed);
Shape Intersect(Shape a, Shape b);

class Canvas
{
public:
    Canvas(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    const std::vector<Rgba>& Pixels() const { return mPixels; }

    // The part look: outline, shaded fill and rims (outline 0: none).
    void Part(const Shape& shape, Rgba fill, float outline = 3.0f);
    // A flat fill, antialiased, over what is there.
    void Flat(const Shape& shape, Rgba colour);
    // A soft glow: the colour fading out over radius pixels beyond the shape's edge.
    void Glow(const Shape& shape, Rgba colour, float radius);

    // This image with a glow of the colour around it, radius pixels wide.
    Canvas WithHalo(Rgba colour, int radius) const;
    // Places another canvas with its top-left corner at (x, y), replacing the pixels.
    void Paste(const Canvas& other, int x, int y);
    // Writes the image as an 8-bit RGBA PNG; false on failure.
    bool SavePng(const std::string& path) const;

private:
    void Over(int x, int y, Rgba colour, float coverage);

    int mWidth;
    int mHeight;
    std::vector<Rgba> mPixels;
};
