/*
 * Paints shapes into a float image and saves it as a PNG. A shape is a function giving a signed
 * distance at a point, and combined shapes hold copies of their inputs. Part, Flat and Glow sample
 * it at pixel centres, turn the distance into coverage and send each pixel through Over, which
 * does the alpha blending; Paste overwrites pixels instead. Colours stay unpremultiplied
 * throughout. The stb_image_write implementation is compiled here, so no other source in the
 * program may define its macro too.
 */
#include "Canvas.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstdint>

// Takes 0xRRGGBB and ignores higher bits: 0x3E6A78 gives red 62 / 255, about 0.243. Alpha is
// passed separately.
Rgba Hex(unsigned rgb, float alpha)
{
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

Rgba Scaled(Rgba colour, float k)
{
    return {std::min(1.0f, colour.r * k), std::min(1.0f, colour.g * k), std::min(1.0f, colour.b * k), colour.a};
}

Rgba Blend(Rgba a, Rgba b, float t)
{
    // The clamp lets callers pass an unbounded ramp, as Part does with distances. Alpha is mixed
    // like the other channels.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Shape Disc(float cx, float cy, float r)
{
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape Oval(float cx, float cy, float rx, float ry)
{
    // Scaled circle distance: exact on the axes, close enough elsewhere for a one-pixel edge.
    return [=](float x, float y) {
        // k is 0 at the centre and 1 on the outline, so radii of 20 and 14 give -14 at the centre.
        // Both radii must be non-zero.
        const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
        return (k - 1.0f) * std::min(rx, ry);
    };
}

Shape Box(float cx, float cy, float halfWidth, float halfHeight, float radius)
{
    return [=](float x, float y) {
        // qx and qy measure from a box shrunk by the radius, which is then taken off again to
        // round the corners. With half sizes 5 and 6 and radius 2, the centre gives -3 and -4, so
        // the result is -3 - 2 = -5, the distance to the nearest side.
        const float qx = std::fabs(x - cx) - halfWidth + radius;
        const float qy = std::fabs(y - cy) - halfHeight + radius;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Shape Capsule(float ax, float ay, float bx, float by, float halfThickness)
{
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        const float length2 = dx * dx + dy * dy;
        // h is the nearest point's position along the line, held between its ends. When both ends
        // coincide it stays 0 and the shape becomes a disc.
        const float h = length2 > 0.0f ? std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(px - dx * h, py - dy * h) - halfThickness;
    };
}

// Finds the distance to the nearest edge and takes the sign from an even-odd crossing count, so
// the winding direction does not matter. An empty list gives 1e30 everywhere, which paints
// nothing.
Shape Polygon(std::vector<float> points)
{
    return [points](float x, float y) {
        const size_t n = points.size() / 2;
        float best = 1e30f;
        bool inside = false;
        for (size_t i = 0, j = n - 1; i < n; j = i++)
        {
            const float xi = points[2 * i], yi = points[2 * i + 1], xj = points[2 * j], yj = points[2 * j + 1];
            const float ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
            const float length2 = ex * ex + ey * ey;
            const float h = length2 > 0.0f ? std::clamp((wx * ex + wy * ey) / length2, 0.0f, 1.0f) : 0.0f;
            best = std::min(best, std::hypot(wx - ex * h, wy - ey * h));
            // The first test passes only edges that cross the point's height, so horizontal edges
            // never reach the division by yj - yi.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                inside = !inside;
        }
        return inside ? -best : best;
    };
}

Shape Union(Shape a, Shape b)
{
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Shape Cut(Shape shape, Shape removed)
{
    // Negating a distance swaps inside and outside, so the maximum keeps points inside the shape
    // and outside the removed one.
    return [=](float x, float y) { return std::max(shape(x, y), -removed(x, y)); };
}

Shape Intersect(Shape a, Shape b)
{
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

// Pixels start as transparent black from the defaults of Rgba. Widening before the multiplication
// keeps the size from overflowing int.
Canvas::Canvas(int width, int height) : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height)
{
}

// Source-over blending with unpremultiplied colour. There is no bounds check, so x and y must lie
// on the canvas. On an empty pixel the colour is kept unchanged and only its alpha is set.
void Canvas::Over(int x, int y, Rgba colour, float coverage)
{
    const float alpha = colour.a * std::clamp(coverage, 0.0f, 1.0f);
    // Also prevents a division of zero by zero when the target is transparent.
    if (alpha <= 0.0f)
        return;
    Rgba& target = mPixels[static_cast<size_t>(y) * mWidth + x];
    const float kept = target.a * (1.0f - alpha);
    const float total = alpha + kept;
    target.r = (colour.r * alpha + target.r * kept) / total;
    target.g = (colour.g * alpha + target.g * kept) / total;
    target.b = (colour.b * alpha + target.b * kept) / total;
    target.a = total;
}

void Canvas::Part(const Shape& shape, Rgba fill, float outline)
{
    const Rgba line = Scaled(fill, 0.32f);
    // The shape's vertical extent, for the top-to-bottom shading.
    float top = static_cast<float>(mHeight), bottom = 0.0f;
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; x += 2)
            if (shape(x + 0.5f, y + 0.5f) < 0.0f)
            {
                top = std::min(top, static_cast<float>(y));
                bottom = std::max(bottom, static_cast<float>(y));
            }
    // At least 1, so a flat shape, or one with no sample inside, does not divide by zero or a
    // negative span.
    const float span = std::max(1.0f, bottom - top);
    const float rim = std::max(2.0f, outline + 1.5f);
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
        {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = shape(px, py);
            if (d > 1.0f)
                continue;
            const float t = (py - top) / span;
            // Brightness runs from 1.16 at the top to 1.16 - 0.38 = 0.78 at the bottom.
            Rgba colour = Scaled(fill, 1.16f - 0.38f * t);
            // If a step up and left leaves the shape, the pixel belongs to the lit edge. This is
            // tested first, so light wins where a shape is thin enough for both rims.
            if (shape(px - rim, py - rim) > 0.0f)
                colour = Blend(colour, Scaled(fill, 1.45f), 0.55f);
            else if (shape(px + rim, py + rim) > 0.0f)
                colour = Scaled(colour, 0.72f);
            // The outline grows inwards: at width 3 it is solid from d = -2.5 outwards and gone by
            // -3.5. It must follow the rims, which it covers near the edge.
            if (outline > 0.0f)
                colour = Blend(colour, line, std::clamp(d + outline + 0.5f, 0.0f, 1.0f));
            Over(x, y, colour, 0.5f - d);
        }
}

void Canvas::Flat(const Shape& shape, Rgba colour)
{
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
        {
            const float d = shape(x + 0.5f, y + 0.5f);
            if (d < 1.0f)
                Over(x, y, colour, 0.5f - d);
        }
}

void Canvas::Glow(const Shape& shape, Rgba colour, float radius)
{
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
        {
            const float d = shape(x + 0.5f, y + 0.5f);
            // Full strength inside, then a linear fade: with radius 36, a point 9 pixels out gets
            // 0.75.
            if (d < radius)
                Over(x, y, colour, d <= 0.0f ? 1.0f : 1.0f - d / radius);
        }
}

Canvas Canvas::WithHalo(Rgba colour, int radius) const
{
    // The result keeps this canvas's size, so a halo near the border is cut off. The search visits
    // (2 * radius + 1) squared pixels for each pixel, 441 at radius 10.
    Canvas result(mWidth, mHeight);
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x)
        {
            // The glow's strength: the nearest opaque pixel's distance, fading to the radius.
            float strength = 0.0f;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= mWidth || sy >= mHeight)
                        continue;
                    const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    if (distance > radius)
                        continue;
                    const float alpha = mPixels[static_cast<size_t>(sy) * mWidth + sx].a;
                    // Dividing by radius + 1 leaves the outermost ring faintly visible: at radius
                    // 4, distance 4 still gives 0.2.
                    strength = std::max(strength, alpha * (1.0f - distance / (radius + 1.0f)));
                }
            // The halo goes down first and the image over it, so it shows only where the image is
            // not opaque.
            result.Over(x, y, colour, strength);
            const Rgba& own = mPixels[static_cast<size_t>(y) * mWidth + x];
            result.Over(x, y, own, 1.0f);
        }
    return result;
}

void Canvas::Paste(const Canvas& other, int x, int y)
{
    for (int row = 0; row < other.mHeight; ++row)
        for (int column = 0; column < other.mWidth; ++column)
        {
            const int tx = x + column, ty = y + row;
            if (tx >= 0 && ty >= 0 && tx < mWidth && ty < mHeight)
                mPixels[static_cast<size_t>(ty) * mWidth + tx] = other.mPixels[static_cast<size_t>(row) * other.mWidth + column];
        }
}

bool Canvas::SavePng(const std::string& path) const
{
    std::vector<uint8_t> bytes(mPixels.size() * 4);
    for (size_t i = 0; i < mPixels.size(); ++i)
    {
        const Rgba& p = mPixels[i];
        // Clamping before rounding keeps the value within 0 to 255, which the byte cast needs.
        bytes[4 * i + 0] = static_cast<uint8_t>(std::lround(std::clamp(p.r, 0.0f, 1.0f) * 255.0f));
        bytes[4 * i + 1] = static_cast<uint8_t>(std::lround(std::clamp(p.g, 0.0f, 1.0f) * 255.0f));
        bytes[4 * i + 2] = static_cast<uint8_t>(std::lround(std::clamp(p.b, 0.0f, 1.0f) * 255.0f));
        bytes[4 * i + 3] = static_cast<uint8_t>(std::lround(std::clamp(p.a, 0.0f, 1.0f) * 255.0f));
    }
    return stbi_write_png(path.c_str(), mWidth, mHeight, 4, bytes.data(), mWidth * 4) != 0;
}
