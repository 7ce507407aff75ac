// The levels' backdrops: skies for each time of day, the sea in two layers, clouds and
// parallax strips of hills, coast and storm cliffs. Strips and sea repeat seamlessly left to
// right: every wave and hill is a sum of sines with a whole number of periods across the
// image.
#include "tools/art/Families.h"
#include "tools/art/Style.h"

#include <cmath>

namespace art
{
namespace
{
// A sine with a whole number of periods over the width, so the strip tiles.
float Wave(float x, float width, int periods, float phase)
{
    return std::sin(x * 2 * Pi * periods / width + phase);
}

Canvas Sky(std::vector<std::pair<float, Rgba>> stops, float sunX, float sunY, Rgba sunColour, float sunRadius, bool stars)
{
    const int w = 512, h = 512;
    Canvas c(w, h);
    c.Fill(Box(0, 0, w, h), VerticalStops(std::move(stops)));
    if (stars)
    {
        Rng rng(41);
        for (int i = 0; i < 140; ++i)
        {
            float x = rng.Range(0, w), y = rng.Range(0, h * 0.7f), r = rng.Range(0.6f, 1.8f);
            c.Fill(Circle(x, y, r), Solid(Hex(0xfff6e0, rng.Range(0.4f, 0.95f))), 1.2f);
        }
    }
    if (sunRadius > 0)
    {
        c.Fill(Circle(sunX, sunY, sunRadius * 4), Solid(WithAlpha(sunColour, 0.25f)), sunRadius * 4);
        c.Fill(Circle(sunX, sunY, sunRadius * 1.8f), Solid(WithAlpha(sunColour, 0.35f)), sunRadius * 1.5f);
        c.Fill(Circle(sunX, sunY, sunRadius), RadialGradient(sunX, sunY - sunRadius * 0.3f, sunRadius * 1.2f, Hex(0xfffbe8), sunColour));
    }
    return c;
}

struct SeaColours
{
    Rgba surface, deep, foam, line;
};

// A strip of sea: a wavy top edge with foam crests, bands of lighter and darker water, and
// glints. Everything above the top edge is clear.
Canvas Sea(int w, int h, const SeaColours& colours, float amplitude, uint32_t seed)
{
    Canvas c(w, h);
    auto top = [=](float x)
    { return amplitude * 1.5f + amplitude * (0.6f * Wave(x, w, 6, 0.3f) + 0.3f * Wave(x, w, 13, 1.1f) + 0.1f * Wave(x, w, 29, 2.0f)); };
    Shape water = BelowCurve(top, -1, w + 1, h + 1);
    c.Fill(water, VerticalGradient(0, colours.surface, h, colours.deep));
    // Long bands of darker water under each crest and lighter ones between.
    for (int band = 0; band < 7; ++band)
    {
        float y0 = amplitude * 3 + band * (h - amplitude * 3) / 7.0f;
        float thickness = 2.0f + band * 1.2f;
        Shape line = Custom([=](float x, float y)
                            {
                                float centre = y0 + 3.0f * Wave(x, w, 5 + band * 2, band * 1.7f);
                                float broken = Wave(x, w, 3 + band, band * 2.3f + 0.5f);
                                return std::max(std::fabs(y - centre) - thickness * 0.5f, (0.1f - broken) * 20.0f);
                            },
                            {0, y0 - 8, float(w), y0 + 8});
        c.Fill(Intersect(line, water), Solid(WithAlpha(colours.line, 0.35f - band * 0.03f)), 1.5f);
    }
    // Foam along the crest line, thicker at the peaks.
    Shape foam = Custom([=](float x, float y)
                        {
                            float t = top(x);
                            float peak = std::max(0.0f, -Wave(x, w, 6, 0.3f));
                            return std::fabs(y - t - 1.5f) - (1.5f + 3.5f * peak);
                        },
                        {0, 0, float(w), amplitude * 4});
    c.Fill(foam, Solid(colours.foam), 1.2f);
    c.Fill(Translate(foam, 0, 3), Solid(WithAlpha(colours.foam, 0.35f)), 3.0f);
    Rng rng(seed);
    for (int i = 0; i < w / 24; ++i)
    {
        float x = rng.Range(8, w - 8), y = rng.Range(amplitude * 4, h * 0.8f), length = rng.Range(6, 18);
        c.Fill(Capsule(x - length, y, x + length, y, 0.9f), Solid(WithAlpha(colours.foam, 0.5f)));
    }
    // The top line in ink, so the sea reads as a drawn part of the scene.
    Shape rim = Custom([=](float x, float y) { return std::fabs(y - top(x) + 0.5f) - 0.9f; }, {0, 0, float(w), amplitude * 4});
    c.Fill(rim, Solid(WithAlpha(palette::Ink(), 0.7f)));
    return c;
}

Shape CloudShape(float cx, float cy, float size, uint32_t seed)
{
    Rng rng(seed);
    std::vector<Shape> puffs = {Ellipse(cx, cy + size * 0.2f, size * 1.7f, size * 0.42f)};
    for (int i = 0; i < 6; ++i)
    {
        float t = (i + 0.5f) / 6.0f;
        float x = cx - size * 1.3f + t * size * 2.6f;
        float r = size * (0.35f + 0.45f * std::sin(t * Pi)) * rng.Range(0.8f, 1.1f);
        puffs.push_back(Circle(x, cy + size * 0.25f - r * 0.8f, r));
    }
    return Intersect(Union(puffs), Box(cx - size * 3, cy - size * 3, cx + size * 3, cy + size * 0.62f));
}

Canvas Cloud(int w, int h, float size, uint32_t seed, Rgba lit, Rgba shade)
{
    Canvas c(w, h);
    Shape cloud = CloudShape(w / 2.0f, h * 0.56f, size, seed);
    c.Fill(Grow(cloud, 2.5f), Solid(WithAlpha(Darker(shade, 0.3f), 0.6f)), 2.5f);
    c.Fill(cloud, VerticalGradient(h * 0.56f - size, lit, h * 0.56f + size * 0.6f, shade));
    c.Fill(Subtract(cloud, Translate(cloud, 6, 8)), Solid(Hex(0xffffff, 0.45f)), 6.0f);
    c.Fill(Subtract(cloud, Translate(cloud, -4, -7)), Solid(WithAlpha(Darker(shade, 0.2f), 0.5f)), 5.0f);
    return c;
}

// A strip of land whose top follows the given height (in pixels from the top), with the
// given fill; light along the ridge and a darker foot.
Canvas Ridge(int w, int h, const std::function<float(float)>& top, Rgba colour, Rgba ridgeLight, float ink)
{
    Canvas c(w, h);
    Shape land = BelowCurve(top, -1, w + 1, h + 1);
    if (ink > 0)
        c.Fill(Grow(land, ink), Solid(palette::Ink()));
    c.Fill(land, VerticalGradient(0, colour, h, Darker(colour, 0.35f)));
    c.Fill(Subtract(land, Translate(land, 0, 10)), Solid(WithAlpha(ridgeLight, 0.55f)), 4.0f);
    return c;
}

Canvas HillsFar()
{
    const int w = 1024, h = 320;
    auto top = [=](float x) { return 150 - 60 * Wave(x, w, 2, 0.4f) - 30 * Wave(x, w, 5, 1.9f) - 10 * Wave(x, w, 11, 0.2f); };
    Canvas c = Ridge(w, h, top, Hex(0x8fa3b8), Hex(0xe8eef2), 0);
    // Haze over the lower part, so the strip melts into the sea line.
    c.Fill(Box(0, h * 0.55f, w, h), VerticalGradient(h * 0.55f, Hex(0xc8d8e4, 0.0f), h, Hex(0xc8d8e4, 0.6f)));
    return c;
}

Canvas HillsNear()
{
    const int w = 1024, h = 384;
    auto top = [=](float x) { return 190 - 70 * Wave(x, w, 3, 1.0f) - 25 * Wave(x, w, 7, 0.3f) - 8 * Wave(x, w, 17, 2.2f); };
    Canvas c = Ridge(w, h, top, Hex(0x6f9a4a), Hex(0xd8e89a), 2.5f);
    // Tufts of trees along the ridge, a few fields and farm roofs.
    Rng rng(5);
    for (int i = 0; i < 34; ++i)
    {
        float x = i * w / 34.0f + rng.Range(-8, 8);
        float y = top(x) + rng.Range(8, 40);
        float r = rng.Range(9, 16);
        Shape tree = Union(Circle(x, y - r, r), Circle(x + r * 0.6f, y - r * 0.6f, r * 0.7f));
        Part(c, tree, Hex(0x4d7a3a), {2.0f, 4.0f, 3.0f});
        c.Fill(Box(x - 1.5f, y - 2, x + 1.5f, y + 6), Solid(palette::DarkWood()));
    }
    for (int i = 0; i < 5; ++i)
    {
        float x = 90 + i * 205.0f, y = top(x) + 70;
        Shape wall = Box(x - 16, y - 12, x + 16, y + 8);
        Part(c, wall, palette::Cream(), {1.5f, 3.0f});
        Part(c, Polygon({{x - 20, y - 11}, {x, y - 26}, {x + 20, y - 11}}), palette::Rust(), {1.5f, 3.0f});
        c.Fill(Box(x - 4, y - 4, x + 3, y + 8), Solid(palette::DarkWood()));
    }
    return c;
}

Canvas Coast()
{
    const int w = 1024, h = 384;
    // Cliffs of warm sandstone with a grassy top, falling into the water line.
    auto top = [=](float x)
    {
        float base = 150 - 50 * Wave(x, w, 2, 2.0f) - 20 * Wave(x, w, 6, 0.7f);
        float step = 14 * std::round(Wave(x, w, 9, 1.3f) * 1.5f);   // terraces
        return base + step;
    };
    Canvas c(w, h);
    Shape land = BelowCurve(top, -1, w + 1, h + 1);
    c.Fill(Grow(land, 2.5f), Solid(palette::Ink()));
    c.Fill(land, [=](float x, float y)
           {
               float strata = 0.5f + 0.5f * std::sin(y * 0.18f + 2 * Wave(x, w, 4, 0.0f));
               Rgba rock = Mix(Hex(0xc9955e), Hex(0xa87048), strata * 0.6f);
               return Mix(rock, Hex(0x6e4634), (y - top(x)) / 260.0f);
           });
    c.Fill(Subtract(land, Translate(land, 0, 14)), Solid(Hex(0x7aa23e)));
    c.Fill(Subtract(land, Translate(land, 0, 5)), Solid(Hex(0xb8d870, 0.8f)), 2.0f);
    // Cracks down the cliff face.
    Rng rng(17);
    for (int i = 0; i < 26; ++i)
    {
        float x = rng.Range(0, w), y = top(x) + rng.Range(30, 120), length = rng.Range(20, 60);
        c.Fill(Intersect(Capsule(x, y, x + rng.Range(-10, 10), y + length, 1.2f), Grow(land, -4)), Solid(Hex(0x5a3626, 0.6f)));
    }
    return c;
}

Canvas StormCliffs()
{
    const int w = 1024, h = 384;
    auto top = [=](float x)
    {
        float jag = std::fabs(Wave(x, w, 7, 0.5f));
        return 130 - 70 * Wave(x, w, 2, 0.9f) + 40 * jag - 15 * Wave(x, w, 19, 0.1f);
    };
    Canvas c = Ridge(w, h, top, Hex(0x4a4658), Hex(0x9aa0b8), 2.5f);
    Rng rng(23);
    for (int i = 0; i < 40; ++i)
    {
        float x = rng.Range(0, w), y = top(x) + rng.Range(20, 150), length = rng.Range(20, 50);
        c.Fill(Capsule(x, y, x + rng.Range(-12, 12), y + length, 1.3f), Solid(Hex(0x24202e, 0.5f)));
    }
    return c;
}
} // namespace

void MakeScenery(GeneratedFiles& out)
{
    const std::string dir = "Assets/Sprites/Scenery/";
    out.Put(dir + "Sky_Sea.png",
            Sky({{0, Hex(0x3f86c8)}, {300, Hex(0x8cc4e8)}, {470, Hex(0xf4e2bc)}, {512, Hex(0xf8d8a8)}}, 380, 150, Hex(0xffe9a8), 34, false)
                .EncodePng());
    out.Put(dir + "Sky_Dusk.png",
            Sky({{0, Hex(0x2c2a5a)}, {220, Hex(0x7a4f86)}, {400, Hex(0xe8845a)}, {512, Hex(0xffc070)}}, 300, 430, Hex(0xffb060), 44, false)
                .EncodePng());
    out.Put(dir + "Sky_Storm.png",
            Sky({{0, Hex(0x1c1c2a)}, {260, Hex(0x3a3a50)}, {440, Hex(0x6a5a5a)}, {512, Hex(0x8a6048)}}, 0, 0, Hex(0), 0, false).EncodePng());
    out.Put(dir + "Sky_Night.png",
            Sky({{0, Hex(0x0c1030)}, {300, Hex(0x223066)}, {470, Hex(0x4a4a7a)}, {512, Hex(0x6a5a80)}}, 400, 110, Hex(0xeae6d0), 22, true)
                .EncodePng());

    out.Put(dir + "Sea.png", Sea(1024, 256, {Hex(0x3aa0b0), Hex(0x12405a), Hex(0xf4fbf8), Hex(0x9ce0e0)}, 8, 3).EncodePng());
    out.Put(dir + "SeaFront.png", Sea(1024, 160, {Hex(0x2a8aa0), Hex(0x0e3450), Hex(0xffffff), Hex(0x7ad0d8)}, 12, 4).EncodePng());
    out.Put(dir + "SeaStorm.png", Sea(1024, 256, {Hex(0x3a5a68), Hex(0x101c2a), Hex(0xd8e0e4), Hex(0x7a98a8)}, 14, 5).EncodePng());

    out.Put(dir + "Cloud1.png", Cloud(512, 256, 90, 1, Hex(0xffffff), Hex(0xc8d4ec)).EncodePng());
    out.Put(dir + "Cloud2.png", Cloud(384, 192, 64, 2, Hex(0xfffaf0), Hex(0xd8c8dc)).EncodePng());
    out.Put(dir + "Cloud3.png", Cloud(256, 128, 44, 3, Hex(0xffffff), Hex(0xc0cce4)).EncodePng());
    out.Put(dir + "CloudStorm.png", Cloud(512, 256, 96, 4, Hex(0x8a8aa0), Hex(0x3a3a4e)).EncodePng());

    out.Put(dir + "Hills_Far.png", HillsFar().EncodePng());
    out.Put(dir + "Hills_Near.png", HillsNear().EncodePng());
    out.Put(dir + "Coast.png", Coast().EncodePng());
    out.Put(dir + "Cliffs_Storm.png", StormCliffs().EncodePng());
}
} // namespace art
