/*
 * Paints ship parts in image pixels from measurements given in ship coordinates. ShipFrame shifts
 * x, flips y and adds a margin; DrawShipPart takes the image size and the pivot from that same
 * frame and passes the frame on to the painter. The texture helpers expect pixels that are already
 * mapped, and those that take a shape clip their marks to it, so a painter lays down the body
 * first and the wear over it.
 */
#include "ShipParts.h"

#include <algorithm>
#include <cmath>

Shape ShipFrame::Poly(std::vector<float> points) const
{
    for (size_t i = 0; i + 1 < points.size(); i += 2)
    {
        points[i] = X(points[i]);
        points[i + 1] = Y(points[i + 1]);
    }
    return Polygon(points);
}

Shape ShipFrame::Rect(float x0, float y0, float x1, float y1, float radius) const
{
    // Box wants a centre and half sizes, and fabs lets the corners come in either order. With left
    // at -50, x from -50 to -10 maps to 6 and 46: centre 26, half width 20.
    return Box((X(x0) + X(x1)) * 0.5f, (Y(y0) + Y(y1)) * 0.5f, std::fabs(x1 - x0) * 0.5f, std::fabs(y1 - y0) * 0.5f,
               radius);
}

Part DrawShipPart(Kit& kit, const Skeleton& s, const std::string& page, const std::string& name, const ShipFrame& frame,
                  float pivotX, float pivotY, const std::function<void(Canvas&, const ShipFrame&)>& painter)
{
    return kit.Draw(page, s, name, frame.Width(), frame.Height(), frame.X(pivotX), frame.Y(pivotY),
                    [&](Canvas& c) { painter(c, frame); });
}

void Planks(Canvas& c, const Shape& shape, Rgba wood, float top, float bottom)
{
    c.Part(shape, wood);
    const Rgba seam = Scaled(wood, 0.55f);
    // Each seam spans the whole canvas and is cut to the shape. A top of 10 and a bottom of 60
    // give seams at 28 and 46; the next, 64, is past the limit of 56.
    for (float y = top + 18.0f; y < bottom - 4.0f; y += 18.0f)
        c.Flat(Intersect(shape, Box(c.Width() * 0.5f, y, c.Width() * 0.5f, 1.2f)), seam);
}

void Porthole(Canvas& c, float x, float y, float r)
{
    c.Part(Disc(x, y, r), Palette::Brass, 2.5f);
    c.Part(Disc(x, y, r * 0.62f), Hex(0x6FA8B8), 1.5f);
    c.Flat(Oval(x - r * 0.2f, y - r * 0.25f, r * 0.22f, r * 0.14f), Hex(0xE8F4F4, 0.8f));
}

void Rivets(Canvas& c, float x0, float x1, float y, float step)
{
    for (float x = x0; x <= x1; x += step)
        c.Part(Disc(x, y, 2.4f), Palette::Brass, 1.0f);
}

void Wear(Canvas& c, const Shape& shape, Damage damage, float x0, float y0, float x1, float y1, unsigned seed)
{
    if (damage <= 0)
        return;
    // The marks depend only on the seed and the order of the draws, so an extra call to next moves
    // everything drawn after it.
    unsigned state = seed * 2654435761u + 1u;
    const auto next = [&state](float low, float high) {
        state = state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    const Rgba crack = Hex(0x1E1410);
    const int cracks = 3 + damage * 3;
    for (int i = 0; i < cracks; ++i)
    {
        float x = next(x0, x1), y = next(y0, y1);
        for (int j = 0; j < 4; ++j)
        {
            const float nx = x + next(-16.0f, 16.0f), ny = y + next(6.0f, 16.0f);
            c.Flat(Intersect(shape, Capsule(x, y, nx, ny, 1.3f)), crack);
            x = nx;
            y = ny;
        }
    }
    if (damage < 2)
        return;
    for (int i = 0; i < 3; ++i)
    {
        const float x = next(x0 + 20, x1 - 20), y = next(y0 + 10, y1 - 10), r = next(8.0f, 15.0f);
        c.Flat(Intersect(shape, Oval(x, y, r * 1.8f, r * 1.4f)), Hex(0x2A2420, 0.45f));
        c.Flat(Intersect(shape, Polygon({x - r, y, x - r * 0.3f, y - r * 0.9f, x + r * 0.6f, y - r * 0.5f, x + r, y + r * 0.3f,
                                         x + r * 0.2f, y + r * 0.8f, x - r * 0.7f, y + r * 0.6f})),
               crack);
    }
    // A nailed patch board over one hole.
    const float px = next(x0 + 30, x1 - 30), py = next(y0 + 10, y1 - 10);
    c.Part(Intersect(shape, Box(px, py, 22, 7, 2)), Hex(0xA8784A), 2);
}
