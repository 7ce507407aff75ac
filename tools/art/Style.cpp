#include "tools/art/Style.h"

namespace art
{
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
    Shape lightBand = Subtract(s, Translate(s, depth * 0.6f, depth * 0.7f));
    const float shadow = style.shadow, light = style.light;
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
} // namespace art
