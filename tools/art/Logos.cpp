// The three marks the logo screen shows before the game: our studio's crest, the crest of
// our in-house level tools and the mark of our sound engine. Each is a drawn emblem with its
// name set beside it, on a clear background, readable over light or dark.
#include "tools/art/Families.h"
#include "tools/art/Style.h"
#include "tools/art/Text.h"

#include <cmath>

namespace art
{
namespace
{
// The studio: a shield with a ship's wheel, "HV" across a ribbon, and the name below.
Canvas StudioLogo()
{
    Canvas c(1024, 512);
    const float cx = 512, top = 30;
    Shape shield = Shield(cx, top, 130, 300);
    DropShadow(c, shield, 6, 8, 14, 0.5f);
    Part(c, Grow(shield, 8), palette::Brass(), {5.0f, 8.0f});
    PartPaint(c, shield, VerticalGradient(top, Hex(0x2f6a8a), top + 300, Hex(0x163248)), {0.0f, 10.0f, 8.0f});
    Part(c, ShipWheel(cx, top + 120, 62), palette::Brass(), {3.0f, 5.0f});
    Shape ribbon = Polygon({{cx - 230, top + 215}, {cx + 230, top + 215}, {cx + 205, top + 250}, {cx + 230, top + 285}, {cx - 230, top + 285}, {cx - 205, top + 250}});
    Part(c, ribbon, palette::Scarlet(), {4.0f, 6.0f});
    TextMask monogram(SerifBold, "HV", 62, 4.0f);
    monogram.Draw(c, cx, top + 250, Solid(palette::Cream()), palette::Ink(), 3);
    TextMask name(SerifBold, "HALVARD GAMES", 70, 8.0f);
    name.Draw(c, cx + 3, 455 + 4, Solid(Hex(0x000000, 0.4f)), Hex(0x000000, 0.3f), 5);
    name.Draw(c, cx, 455, VerticalGradient(420, Hex(0xfff2c8), 490, Hex(0xd9a441)), palette::Ink(), 4);
    return c;
}

// The level tools: a quill crossed with a bramble stem bearing berries, in a round frame.
Canvas ToolsLogo()
{
    Canvas c(1024, 512);
    const float cx = 250, cy = 250;
    DropShadow(c, Circle(cx, cy, 200), 6, 8, 14, 0.5f);
    Part(c, Circle(cx, cy, 200), palette::Copper(), {5.0f, 8.0f});
    PartPaint(c, Circle(cx, cy, 182), Parchment(41), {0.0f, 8.0f, 6.0f});
    // The bramble: a curving stem with thorns, leaves and a cluster of berries.
    const std::vector<Point> stemPoints = {{cx - 130, cy + 120}, {cx - 60, cy + 20}, {cx + 10, cy - 60}, {cx + 70, cy - 120}};
    std::vector<Shape> stem;
    for (size_t i = 0; i + 1 < stemPoints.size(); ++i)
    {
        auto [x0, y0] = stemPoints[i];
        auto [x1, y1] = stemPoints[i + 1];
        stem.push_back(Capsule(x0, y0, x1, y1, 7));
        float mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        stem.push_back(Polygon({{mx - 6, my - 2}, {mx + 6, my + 2}, {mx - 12, my - 16}}));
        stem.push_back(Polygon({{mx - 2, my + 6}, {mx + 2, my - 6}, {mx + 16, my + 10}}));
    }
    Part(c, Union(stem), Hex(0x5a3a2a), {3.0f, 3.0f});
    for (auto [x, y, turn] : {std::tuple{130.0f, 300.0f, -0.9f}, std::tuple{230.0f, 160.0f, 0.5f}, std::tuple{175.0f, 250.0f, 1.1f}})
    {
        Shape leaf = Rotate(Intersect(Circle(x, y - 16, 30), Circle(x, y + 16, 30)), x, y, turn);
        Part(c, leaf, palette::Moss(), {3.0f, 5.0f});
        c.Fill(Rotate(Capsule(x, y - 22, x, y + 22, 1.2f), x, y, turn), Solid(Darker(palette::Moss(), 0.4f)));
    }
    for (auto [x, y] : {std::pair{324.0f, 120.0f}, std::pair{346.0f, 134.0f}, std::pair{330.0f, 146.0f}, std::pair{352.0f, 110.0f}, std::pair{308.0f, 138.0f}})
    {
        Part(c, Circle(x, y, 14), Hex(0x4a2a6a), {2.5f, 4.0f});
        Glint(c, x - 4, y - 4, 3, 0.7f);
    }
    // The quill, from lower left to upper right over the bramble.
    Shape vane = Rotate(Union(Ellipse(cx + 20, cy - 10, 40, 150), Polygon({{cx + 20, cy + 130}, {cx + 8, cy + 190}, {cx + 32, cy + 130}})), cx + 20, cy, 0.6f);
    Part(c, vane, palette::Cream(), {4.0f, 8.0f});
    c.Fill(Rotate(Capsule(cx + 20, cy - 150, cx + 20, cy + 180, 3.0f), cx + 20, cy, 0.6f), Solid(Hex(0x8a7a6a)));
    for (int i = 0; i < 7; ++i)
    {
        float y = cy - 120 + i * 32.0f;
        c.Fill(Rotate(Capsule(cx + 20, y, cx - 10, y - 16, 1.2f), cx + 20, cy, 0.6f), Solid(Hex(0xc8b8a0)));
    }
    TextMask name(SerifBold, "QUILLBRAMBLE", 62, 4.0f);
    name.Draw(c, 730, 230, VerticalGradient(190, Hex(0xfff2c8), 270, Hex(0xc0653a)), palette::Ink(), 4);
    TextMask sub(SansBold, "LEVEL TOOLS", 38, 10.0f);
    sub.Draw(c, 730, 300, Solid(palette::Cream()), palette::Ink(), 3);
    return c;
}

// The sound engine: a brass gramophone horn sending out rings of sound.
Canvas SoundLogo()
{
    Canvas c(1024, 512);
    const float cx = 230, cy = 260;
    for (int i = 0; i < 3; ++i)
        Part(c, Arc(cx + 70, cy, 70 + i * 38.0f, 8, -0.7f, 0.7f), palette::Teal(), {3.0f, 3.0f});
    Shape horn = Polygon({{cx - 150, cy - 18}, {cx + 20, cy - 130}, {cx + 60, cy - 140}, {cx + 60, cy + 140}, {cx + 20, cy + 130}, {cx - 150, cy + 18}});
    DropShadow(c, horn, 6, 8, 14, 0.5f);
    PartPaint(c, horn, LinearGradient(cx - 150, cy, Darker(palette::Brass(), 0.3f), cx + 60, cy, Lighter(palette::Brass(), 0.2f)), {4.0f, 10.0f});
    Part(c, Ellipse(cx + 60, cy, 26, 142), Darker(palette::Brass(), 0.45f), {4.0f, 6.0f});
    for (int i = 1; i < 5; ++i)
    {
        float x = cx - 150 + i * 45.0f;
        c.Fill(Intersect(horn, Box(x - 1.5f, 0, x + 1.5f, 512)), Solid(Hex(0x5a3a1a, 0.5f)));
    }
    Part(c, Circle(cx - 160, cy, 30), palette::Copper(), {4.0f, 6.0f});
    Part(c, Gear(cx - 160, cy, 18, 8, 0.3f), palette::Brass(), {2.0f, 2.0f});
    TextMask name(SerifBold, "SONORWICK", 76, 5.0f);
    name.Draw(c, 750, 225, VerticalGradient(180, Hex(0xe8fff8), 270, Hex(0x5ab8b0)), palette::Ink(), 4);
    TextMask sub(SansBold, "SOUND ENGINE", 38, 12.0f);
    sub.Draw(c, 750, 300, Solid(palette::Cream()), palette::Ink(), 3);
    return c;
}
} // namespace

void MakeLogos(GeneratedFiles& out)
{
    out.Put("Assets/Sprites/Logos/HV_Logo.png", StudioLogo().EncodePng());
    out.Put("Assets/Sprites/Logos/Quillbramble_Logo.png", ToolsLogo().EncodePng());
    out.Put("Assets/Sprites/Logos/Sound_Logo.png", SoundLogo().EncodePng());
}
} // namespace art
