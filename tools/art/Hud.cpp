// The heads-up display: the ship's life bar with its frame, fill and red trail, the life
// milestone marker, station warnings with one badge per station, the pointing arrow, the
// help overlay and its dark filter, ammunition, the boss bar, the rush warning stripes, the
// fuel gauge and the death pictures. Fills are drawn pale so the game can tint them.
#include "tools/art/Families.h"
#include "tools/art/Style.h"

#include <cmath>

namespace art
{
namespace
{
// Sizes follow from w and h, so one routine serves both the life bar and the taller boss bar.
Canvas BarFrame(int w, int h, Rgba rim, bool spikes)
{
    Canvas c(w, h);
    const float cx = w / 2.0f, cy = h / 2.0f;
    if (spikes)
        for (int i = 0; i < 9; ++i)
        {
            // Nine spikes share eight gaps between x = 40 and w - 40; at w = 768 that is one every
            // 86 pixels.
            float x = 40 + i * (w - 80) / 8.0f;
            Part(c, Polygon({{x - 9, cy - h * 0.25f}, {x, 2}, {x + 9, cy - h * 0.25f}}), palette::Iron(), {2.0f, 2.0f});
        }
    // Drawn after the spikes so that it covers their bases: at h = 80 they end at y = 20, while
    // the plate starts near y = 14.
    Plate(c, cx, cy, cx - 6, h * 0.32f, h * 0.2f, rim, Solid(Hex(0x1e1418)), 6.0f);
    // The groove the fill runs in: a dark inset with a lit lower lip.
    c.Fill(Box(22, cy - h * 0.16f + 2, w - 22, cy + h * 0.16f - 1), Solid(Hex(0xffffff, 0.06f)));
    return c;
}

Canvas BarFill(int w, int h)
{
    // White at the top fading to a light grey, so a tint keeps a rounded look.
    Canvas c(w, h);
    // RoundedBox takes half sizes, so a 470 by 20 bar gets 234 by 9 and keeps a one-pixel margin
    // all round.
    Shape bar = RoundedBox(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, h * 0.3f);
    c.Fill(bar, VerticalGradient(0, Hex(0xffffff), h, Hex(0xa8a8a8)));
    // The shine covers 15 to 40 percent of the height, y = 3 to 8 on a 20-pixel bar. Intersecting
    // with the bar keeps it from spilling past the rounded ends.
    c.Fill(Intersect(bar, Box(0, h * 0.15f, w, h * 0.4f)), Solid(Hex(0xffffff, 0.6f)), 2.0f);
    return c;
}

Canvas Milestone()
{
    Canvas c(48, 48);
    Shape diamond = Polygon({{24, 3}, {42, 24}, {24, 45}, {6, 24}});
    Part(c, diamond, palette::Brass(), {2.5f, 3.0f});
    Part(c, Heart(24, 23, 8), Hex(0xe04038), {1.5f, 2.0f});
    return c;
}

// A station's badge: its icon on a cream disc in a red ring, as the warning shows it.
using Icon = std::function<Shape(float cx, float cy, float size)>;

// Like the other icons, this places everything as fractions of s around (cx, cy) and returns a
// single shape, which Badge paints in one colour. Only the barrel is tilted, by half a radian; the
// wheel joins afterwards and stays where it is put.
Shape CannonIcon(float cx, float cy, float s)
{
    Shape barrel = Rotate(RoundedBox(cx + s * 0.1f, cy - s * 0.1f, s * 0.42f, s * 0.16f, s * 0.12f), cx, cy, -0.5f);
    return Union(barrel, Circle(cx - s * 0.15f, cy + s * 0.22f, s * 0.22f));
}

Shape ReloadIcon(float cx, float cy, float s)
{
    Shape arrow = Union(Arc(cx, cy, s * 0.4f, s * 0.07f, -Pi * 0.9f, Pi * 0.4f),
                        Polygon({{cx - s * 0.58f, cy - s * 0.12f}, {cx - s * 0.2f, cy - s * 0.12f}, {cx - s * 0.4f, cy + s * 0.15f}}));
    return Union(arrow, Circle(cx + s * 0.05f, cy + s * 0.05f, s * 0.2f));
}

// The blade's left edge shares the post's x, cx - 0.1 s, so the two join without a gap.
Shape RudderIcon(float cx, float cy, float s)
{
    return Union(Capsule(cx - s * 0.1f, cy - s * 0.5f, cx - s * 0.1f, cy + s * 0.45f, s * 0.07f),
                 Polygon({{cx - s * 0.1f, cy - s * 0.2f}, {cx + s * 0.4f, cy - s * 0.1f}, {cx + s * 0.3f, cy + s * 0.45f}, {cx - s * 0.1f, cy + s * 0.45f}}));
}

Shape DashIcon(float cx, float cy, float s)
{
    auto chevron = [&](float x)
    {
        // The last point lies inside the outline and cuts the notch at the back. Each arm is 0.25
        // s wide along a row, and the two copies stand 0.36 s apart, so 0.11 s stays clear between
        // them, nearly 5 pixels at the badge's size of 44.
        return Polygon({{x - s * 0.2f, cy - s * 0.4f}, {x + s * 0.05f, cy - s * 0.4f}, {x + s * 0.3f, cy}, {x + s * 0.05f, cy + s * 0.4f},
                        {x - s * 0.2f, cy + s * 0.4f}, {x + s * 0.05f, cy}});
    };
    return Union(chevron(cx - s * 0.22f), chevron(cx + s * 0.14f));
}

// The tip's base is 0.56 s wide at cy + 0.05 s, almost exactly the circle's width at that height,
// so the outline runs on smoothly from one to the other.
Shape FlameIcon(float cx, float cy, float s)
{
    return Union(Circle(cx, cy + s * 0.15f, s * 0.3f), Polygon({{cx - s * 0.28f, cy + s * 0.05f}, {cx + s * 0.05f, cy - s * 0.55f}, {cx + s * 0.28f, cy + s * 0.05f}}));
}

// Layers go from the outside in, each covering the middle of the one before, which leaves a red
// ring 9 pixels wide. An icon that keeps within 0.6 of its size reaches about 26 pixels from its
// centre and so fits the cream disc of radius 29.
Canvas Badge(const Icon& icon)
{
    Canvas c(96, 96);
    c.Fill(Circle(48, 48, 46), Solid(Hex(0xff3a20, 0.3f)), 10.0f);
    Part(c, Circle(48, 48, 38), Hex(0xd8342a), {3.0f, 4.0f});
    Part(c, Circle(48, 48, 29), palette::Cream(), {2.0f, 3.0f});
    Part(c, icon(48, 49, 44), Hex(0x3a2a2a), {0.0f, 2.0f, 1.5f, 0.3f, 0.5f});
    return c;
}

Canvas WarningTriangle()
{
    Canvas c(96, 96);
    Shape triangle = Grow(Polygon({{48, 10}, {88, 82}, {8, 82}}), 4);
    c.Fill(Grow(triangle, 6), Solid(Hex(0xff3a20, 0.3f)), 10.0f);
    Part(c, triangle, Hex(0xe8b020), {3.0f, 4.0f});
    Part(c, Grow(Polygon({{48, 24}, {76, 74}, {20, 74}}), 1), Hex(0xd8342a), {0.0f, 3.0f});
    // The narrowing stroke and the dot below it make an exclamation mark.
    c.Fill(Tapered(48, 36, 48, 58, 5.0f, 3.0f), Solid(palette::Cream()));
    c.Fill(Circle(48, 67, 4), Solid(palette::Cream()));
    return c;
}

// Points right and is symmetric about y = 48, so any turn given to it counts from that direction.
Canvas Arrow()
{
    Canvas c(128, 96);
    Shape arrow = Polygon({{8, 34}, {70, 34}, {70, 12}, {120, 48}, {70, 84}, {70, 62}, {8, 62}});
    DropShadow(c, arrow, 3, 4, 5);
    Part(c, Grow(arrow, -1), Hex(0xf2c23a), {3.0f, 5.0f});
    return c;
}

Canvas HelpOverlay()
{
    // A card that shows how a station is worked: up and down keys on the left, a hand holding
    // a wrench on the right.
    Canvas c(512, 256);
    Plate(c, 256, 128, 248, 120, 26, palette::Brass(), Parchment(3), 10);
    // The sign of direction flips the triangle about the key's centre: 1 puts the tip 12 above and
    // the base 8 below, -1 the reverse.
    auto arrowKey = [&](float cx, float cy, float direction)
    {
        Shape cap = RoundedBox(cx, cy, 34, 30, 9);
        c.Fill(Translate(cap, 0, 5), Solid(Hex(0x3a2a22)));
        Part(c, cap, Hex(0xe8dcc8), {2.5f, 4.0f});
        c.Fill(Polygon({{cx - 14, cy + 8 * direction}, {cx + 14, cy + 8 * direction}, {cx, cy - 12 * direction}}), Solid(Hex(0x3a2a2a)));
    };
    arrowKey(110, 82, 1);
    arrowKey(110, 170, -1);
    Part(c, Gear(330, 128, 62, 10, 0.35f), palette::Copper(), {3.0f, 5.0f});
    // The jaw slot is turned 0.78 radians, an eighth of a turn, to line up with a handle that
    // rises 90 pixels over a run of 90.
    Part(c, Rotate(Union(Capsule(300, 170, 390, 80, 8), Subtract(Circle(400, 70, 18), Rotate(Box(394, 40, 406, 70), 400, 70, 0.78f))), 345, 125, 0.0f),
         palette::Steel(), {3.0f, 4.0f});
    return c;
}

Canvas OverlayFilter()
{
    Canvas c(256, 256);
    c.Fill(Box(0, 0, 256, 256), [](float x, float y)
           {
               // 181 is the distance from the centre to a corner, so d runs from 0 to 1. Opacity
               // is then 0.35 in the centre, 0.6 at the middle of an edge and 0.85 in the corners.
               float d = std::hypot(x - 128, y - 128) / 181.0f;
               return Hex(0x100810, 0.35f + 0.5f * d * d);
           });
    return c;
}

Canvas AmmoPanel()
{
    Canvas c(192, 80);
    Plate(c, 96, 40, 90, 34, 14, palette::Brass(), VerticalGradient(10, Hex(0x3a2a24), 70, Hex(0x241818)), 6);
    return c;
}

Canvas RushBar()
{
    // Diagonal hazard stripes, seamless left to right.
    Canvas c(512, 64);
    // A red and a dark stripe together span 64 pixels along a row, and 512 holds eight such pairs,
    // so x = 512 would match x = 0. Another width must also be a multiple of 64 to stay seamless.
    c.Fill(Box(0, 0, 512, 64), [](float x, float y) { return int(std::floor((x + y) / 32.0f)) % 2 == 0 ? Hex(0xd8342a) : Hex(0x201818); });
    c.Fill(Box(0, 0, 512, 5), Solid(palette::Ink()));
    c.Fill(Box(0, 59, 512, 64), Solid(palette::Ink()));
    c.Fill(Box(0, 5, 512, 12), Solid(Hex(0xffffff, 0.15f)));
    return c;
}

Canvas FuelGauge()
{
    Canvas c(64, 256);
    Plate(c, 32, 128, 28, 124, 14, palette::Copper(), Solid(Hex(0x1e1418)), 7);
    // Seven marks split the span from y = 16 to 240 into eight parts of 28, the first at 44 and
    // the last at 212; the ends get no mark.
    for (int i = 1; i < 8; ++i)
        c.Fill(Box(12, 16 + i * 28.0f - 1, 20, 16 + i * 28.0f + 1), Solid(palette::Brass()));
    return c;
}

// The death picture: cracked goggles over two crossed wrenches on a dark round plaque.
Canvas DeathPicture(Rgba plaque, Rgba ring)
{
    Canvas c(512, 256);
    c.Fill(Ellipse(256, 128, 190, 90), Solid(Hex(0x200810, 0.7f)), 80.0f);
    Part(c, Circle(256, 128, 110), ring, {4.0f, 6.0f});
    Part(c, Circle(256, 128, 94), plaque, {3.0f, 6.0f});
    for (float turn : {0.7f, -0.7f})
    {
        // Each wrench is built upright on x = 256, open jaw at the top and ring at the bottom,
        // then turned about the plaque's centre. Opposite angles make the two cross there.
        Shape wrench = Union(Capsule(256, 50, 256, 206, 9), Subtract(Circle(256, 44, 22), Box(248, 14, 264, 44)));
        wrench = Union(wrench, Subtract(Circle(256, 212, 20), Circle(256, 216, 9)));
        Part(c, Rotate(wrench, 256, 128, turn), palette::Steel(), {3.0f, 5.0f});
    }
    // The strap comes before the lenses so that their rims lie over it.
    Part(c, Capsule(180, 118, 332, 118, 10), palette::DarkLeather(), {3.0f, 3.0f});
    for (float x : {218.0f, 294.0f})
    {
        Part(c, Circle(x, 118, 30), palette::Brass(), {3.0f, 4.0f});
        c.Fill(Circle(x, 118, 21), RadialGradient(x - 6, 112, 30, Hex(0x7ad0c4), palette::DeepTeal()));
    }
    // The crack across the right lens.
    Shape crack = Union({Capsule(282, 100, 292, 116, 1.6f), Capsule(292, 116, 286, 128, 1.6f), Capsule(292, 116, 306, 122, 1.4f),
                         Capsule(286, 128, 296, 138, 1.4f)});
    c.Fill(crack, Solid(Hex(0xf0ffff, 0.9f)));
    Glint(c, 210, 110, 5, 0.7f);
    return c;
}
} // namespace

void MakeHud(GeneratedFiles& out)
{
    const std::string dir = "Assets/Sprites/HUD/";
    out.Put(dir + "hud_life.png", Milestone().EncodePng());
    out.Put(dir + "LifeBarFrame.png", BarFrame(512, 64, palette::Brass(), false).EncodePng());
    out.Put(dir + "LifeBarFill.png", BarFill(470, 20).EncodePng());
    out.Put(dir + "LifeBarRed.png", BarFill(470, 20).EncodePng());
    out.Put(dir + "Warning.png", WarningTriangle().EncodePng());
    // The name becomes part of the file name, as in Warning_Cannon.png, so changing one renames
    // the asset. Gear and ShipWheel take a radius instead of an icon size, so lambdas scale it:
    // 19.8 and 13.2 pixels at size 44.
    const std::vector<std::pair<const char*, Icon>> badges = {
        {"Cannon", CannonIcon},
        {"Engine", [](float x, float y, float s) { return Gear(x, y, s * 0.45f, 8); }},
        {"Reload", ReloadIcon},
        {"Rudder", RudderIcon},
        {"Dash", DashIcon},
        {"Wheel", [](float x, float y, float s) { return ShipWheel(x, y, s * 0.3f); }},
        {"Flamethrower", FlameIcon},
    };
    for (const auto& [name, icon] : badges)
        out.Put(dir + "Warning_" + name + ".png", Badge(icon).EncodePng());
    out.Put(dir + "Arrow.png", Arrow().EncodePng());
    out.Put(dir + "HelpOverlay.png", HelpOverlay().EncodePng());
    out.Put(dir + "OverlayFilter.png", OverlayFilter().EncodePng());
    Canvas ammo(64, 64);
    // The gradient's centre sits up and left of the ball's, next to the glint, so both suggest the
    // same light.
    PartPaint(ammo, Circle(32, 32, 24), RadialGradient(24, 24, 40, Hex(0x707080), Hex(0x141218)), {2.5f, 5.0f});
    Glint(ammo, 24, 23, 5, 0.7f);
    out.Put(dir + "Ammo.png", ammo.EncodePng());
    out.Put(dir + "AmmoPanel.png", AmmoPanel().EncodePng());
    out.Put(dir + "BossBarFrame.png", BarFrame(768, 80, palette::Iron(), true).EncodePng());
    out.Put(dir + "BossBarFill.png", BarFill(720, 24).EncodePng());
    out.Put(dir + "RushBar.png", RushBar().EncodePng());
    out.Put(dir + "FuelBar.png", FuelGauge().EncodePng());
    // An upright bar from the same routine: the shading still runs from top to bottom, here along
    // the bar's length.
    out.Put(dir + "FuelBarFill.png", BarFill(36, 230).EncodePng());
    out.Put(dir + "YouDied.png", DeathPicture(Hex(0x3a2030), palette::Brass()).EncodePng());
    out.Put("Assets/Sprites/you_died2.png", DeathPicture(Hex(0x5a1a1a), palette::Iron()).EncodePng());
}
} // namespace art
