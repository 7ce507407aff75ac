/*
 * Paints shapes in a shared shaded style and builds the emblems, letters and panels that use it.
 * Painting goes in layers from back to front, each fill covering part of the one before, so the
 * order of the calls decides what stays visible. The shape builders paint nothing: they combine
 * simple shapes into one, which the caller can then outline and shade as a single part.
 */
#include "tools/art/Style.h"

#include <algorithm>
#include <cmath>

namespace art
{
// Fills the whole grown shape, not just a ring, so it has to come before the part's own fill,
// which leaves only the outer rim showing.
void Outline(Canvas& c, const Shape& s, float width)
{
    if (width > 0.0f)
        c.Fill(Grow(s, width), Solid(palette::Ink()));
}

void PartPaint(Canvas& c, const Shape& s, const Paint& base, const PartStyle& style)
{
    Outline(c, s, style.outline);
    c.Fill(s, base);
    const float depth = style.shade;
    if (depth <= 0.0f)
        return;
    // The band of the shape that its copy moved up-left does not cover lies along the lower
    // right edge, and the other way round for the light.
    Shape shadowBand = Subtract(s, Translate(s, -depth * 0.7f, -depth));
    // The light copy moves less than the shadow copy, so its band is thinner: at depth 3 the
    // shadow is offset by 2.1 and 3 pixels, the light by 1.8 and 2.1.
    Shape lightBand = Subtract(s, Translate(s, depth * 0.6f, depth * 0.7f));
    const float shadow = style.shadow, light = style.light;
    // Both tones are taken from the base paint at the same pixel, so a gradient or texture carries
    // on through the bands.
    c.Fill(shadowBand, [&](float x, float y) { return WithAlpha(Darker(base(x, y), shadow), 0.9f); }, style.soft);
    c.Fill(lightBand, [&](float x, float y) { return WithAlpha(Lighter(base(x, y), light), 0.8f); }, style.soft);
}

void Part(Canvas& c, const Shape& s, Rgba base, const PartStyle& style)
{
    PartPaint(c, s, Solid(base), style);
}

void DropShadow(Canvas& c, const Shape& s, float dx, float dy, float blur, float opacity)
{
    c.Fill(Translate(s, dx, dy), Solid(Hex(0x1a0e14, opacity)), blur);
}

void Glint(Canvas& c, float x, float y, float r, float opacity)
{
    c.Fill(Circle(x, y, r), Solid(Hex(0xffffff, opacity)), r * 0.8f);
}
Paint Parchment(uint32_t seed)
{
    return [seed](float x, float y)
    {
        // At 0.012 per pixel one unit of noise spans about 83 pixels, giving broad blotches; the
        // grain's 0.4 changes every 2.5 pixels. The grain has its own seed so that it does not
        // follow the blotches.
        float blotch = Fbm(x * 0.012f, y * 0.012f, seed, 4);
        float grain = ValueNoise(x * 0.4f, y * 0.4f, seed + 9);
        return Mix(Mix(palette::Cream(), palette::Parchment(), blotch * 1.2f - 0.2f), Hex(0xc8a878), grain * 0.08f);
    };
}

void Plate(Canvas& c, float cx, float cy, float hw, float hh, float radius, Rgba rim, const Paint& face, float rimWidth)
{
    Shape outer = RoundedBox(cx, cy, hw, hh, radius);
    // Taking the rim width off the radius as well keeps the corners concentric and the rim even,
    // until the minimum of 2 takes over.
    Shape inner = RoundedBox(cx, cy, hw - rimWidth, hh - rimWidth, std::max(radius - rimWidth, 2.0f));
    DropShadow(c, outer, 3, 5, 8, 0.35f);
    Part(c, outer, rim, {2.5f, 3.5f, 2.0f});
    // Leaves a dark seam 2 pixels wide round the face, which is why the face is painted with no
    // outline.
    c.Fill(Grow(inner, 2.0f), Solid(Darker(rim, 0.55f)));
    PartPaint(c, inner, face, {0.0f, 4.0f, 4.0f, 0.25f, 0.2f});
    // On the rim, at the middle of each rounded corner.
    const float inset = rimWidth * 0.5f + radius * 0.29f;
    // A rounded corner's arc lies about 0.29 of its radius in from each side at its middle. With
    // radius 20 and rim 8 the inset is 4 + 5.8 = 9.8.
    for (float x : {cx - hw + inset, cx + hw - inset})
        for (float y : {cy - hh + inset, cy + hh - inset})
        {
            Part(c, Circle(x, y, std::max(2.0f, rimWidth * 0.32f)), Lighter(rim, 0.25f), {1.2f, 1.2f});
        }
}

Shape ShipWheel(float cx, float cy, float r)
{
    Shape rim = Ring(cx, cy, r, r * 0.11f);
    Shape hub = Union(Circle(cx, cy, r * 0.26f), Ring(cx, cy, r * 0.5f, r * 0.05f));
    // An empty starting shape for the unions in the loop.
    Shape spokes = Circle(cx, cy, 0);
    for (int i = 0; i < 8; ++i)
    {
        float a = i * Pi / 4;
        float ca = std::cos(a), sa = std::sin(a);
        spokes = Union(spokes, Capsule(cx, cy, cx + ca * r * 1.32f, cy + sa * r * 1.32f, r * 0.055f));
        // The handle starts at 1.2 r, inside the spoke's end at 1.32 r, so the two join.
        spokes = Union(spokes, Capsule(cx + ca * r * 1.2f, cy + sa * r * 1.2f, cx + ca * r * 1.42f, cy + sa * r * 1.42f, r * 0.1f));
    }
    return Union(Union(rim, hub), spokes);
}

Shape Shield(float cx, float top, float halfWidth, float height)
{
    float shoulder = top + height * 0.45f;
    Shape upper = Box(cx - halfWidth, top, cx + halfWidth, shoulder);
    // The lower half narrows to a point along two circular arcs, which meet at the foot.
    float offset = (height * 0.55f * height * 0.55f - halfWidth * halfWidth) / (2 * halfWidth);
    // The offset solves offset² + (0.55 height)² = r², so each arc starts at a shoulder and passes
    // through the foot. For halfWidth 20 and height 100 it is (3025 - 400) / 40 = 65.6, and r is
    // 85.6. The circle centred on the left draws the right edge.
    float r = halfWidth + offset;
    Shape left = Circle(cx - offset, shoulder, r);
    Shape right = Circle(cx + offset, shoulder, r);
    // The box cuts off the circles above the shoulder, overlapping the upper part by a pixel so no
    // seam shows.
    Shape lower = Intersect(Intersect(left, right), Box(cx - halfWidth, shoulder - 1, cx + halfWidth, top + height + 1));
    Shape notch = Circle(cx, top - halfWidth * 0.55f, halfWidth * 0.75f);
    return Subtract(Union(upper, lower), notch);
}

// Teeth span 0.65 r to 1.05 r, so they are rooted in the 0.8 r disc and reach slightly past r.
Shape Gear(float cx, float cy, float r, int teeth, float hole)
{
    std::vector<Shape> parts = {Circle(cx, cy, r * 0.8f)};
    for (int i = 0; i < teeth; ++i)
        parts.push_back(Rotate(RoundedBox(cx, cy - r * 0.85f, r * 0.16f, r * 0.2f, r * 0.05f), cx, cy, i * 2 * Pi / teeth));
    return Subtract(Union(parts), Circle(cx, cy, r * hole));
}

Shape Star(float cx, float cy, float r, float turn)
{
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i)
    {
        // Subtracting a quarter turn puts the first outer point at the top, as y grows downwards.
        float a = turn + i * Pi / 5 - Pi / 2;
        float radius = i % 2 == 0 ? r : r * 0.45f;
        points.push_back({cx + std::cos(a) * radius, cy + std::sin(a) * radius});
    }
    return Polygon(points);
}

Shape Heart(float cx, float cy, float s)
{
    return Union({Circle(cx - s * 0.5f, cy - s * 0.2f, s * 0.55f), Circle(cx + s * 0.5f, cy - s * 0.2f, s * 0.55f),
                  Polygon({{cx - s * 1.02f, cy}, {cx + s * 1.02f, cy}, {cx, cy + s * 1.05f}})});
}

// Any character other than 'A' is drawn as an E.
Shape Letter(char letter, float cx, float cy, float size)
{
    const float h = size / 2, stroke = size * 0.09f;
    if (letter == 'A')
        return Union({Capsule(cx - h * 0.62f, cy + h, cx, cy - h, stroke), Capsule(cx, cy - h, cx + h * 0.62f, cy + h, stroke),
                      Capsule(cx - h * 0.33f, cy + h * 0.3f, cx + h * 0.33f, cy + h * 0.3f, stroke * 0.9f)});
    const float left = cx - h * 0.45f, right = cx + h * 0.45f;
    return Union({Capsule(left, cy - h, left, cy + h, stroke), Capsule(left, cy - h, right, cy - h, stroke),
                  Capsule(left, cy, right - h * 0.12f, cy, stroke), Capsule(left, cy + h, right, cy + h, stroke)});
}
} // namespace art
