// The menus' parts: parchment panels in brass frames, wooden plank buttons (a lit brass
// version for the selected one), the option ticks and boxes, the mute icons, the volume bar
// and knob, arrows, a padlock for locked levels, the title emblem and the two pictures of
// the controls. No text: the game writes its labels over them.
#include "tools/art/Families.h"
#include "tools/art/Style.h"

#include <cmath>

namespace art
{
namespace
{
// Plate is given a centre and half sizes, so the frame keeps 10 pixels clear at the sides and 12
// at the top and bottom: a 768 by 512 panel has its plate from x 10 to 758 and y 12 to 500. The
// seed picks the parchment's pattern.
Canvas Panel(int w, int h, uint32_t seed)
{
    Canvas c(w, h);
    Plate(c, w / 2.0f, h / 2.0f, w / 2.0f - 10, h / 2.0f - 12, 30, palette::Brass(), Parchment(seed), 14);
    // Filigree gears in two corners.
    Part(c, Gear(44, 46, 26, 9, 0.4f), palette::Copper(), {2.5f, 3.0f});
    // Measured from the right and bottom edges, so the gears keep their size and corner distance
    // at both panel sizes.
    Part(c, Gear(w - 44.0f, h - 48.0f, 26, 9, 0.4f), palette::Copper(), {2.5f, 3.0f});
    return c;
}

// The plain and selected versions share one plate geometry and differ in glow, rim and wood
// colour, so a menu can swap one image for the other without the button shifting.
Canvas Button(int w, int h, bool selected)
{
    Canvas c(w, h);
    const float cx = w / 2.0f, cy = h / 2.0f;
    // The glow goes down before the plate, which covers its middle. The glow box is inset 2 pixels
    // and the plate 10, so a lit border of about 8 pixels is left showing.
    if (selected)
        c.Fill(RoundedBox(cx, cy, cx - 2, cy - 2, 24), Solid(Hex(0xffd060, 0.45f)), 10.0f);
    Rgba rim = selected ? Lighter(palette::Brass(), 0.2f) : palette::Brass();
    Paint wood = [=](float x, float y)
    {
        // The noise changes five times more slowly along x than along y, which draws the streaks
        // out along the plank. The sine repeats about every 12.6 pixels (2 Pi / 0.5) before the
        // noise bends it, and grain stays between 0 and 1, so the darker tone makes up at most 35%
        // of the mix.
        float grain = 0.5f + 0.5f * std::sin(y * 0.5f + 3 * Fbm(x * 0.01f, y * 0.05f, 7, 3));
        Rgba base = selected ? Hex(0xc07a3e) : palette::Wood();
        return Mix(base, Darker(base, 0.3f), grain * 0.35f);
    };
    Plate(c, cx, cy, cx - 10, cy - 10, 18, rim, wood, 7);
    return c;
}

// Same 64-pixel canvas as Tick, whose strokes stay within this plate's 6 to 58, so the two line up
// when drawn at one position.
Canvas TickBox()
{
    Canvas c(64, 64);
    Plate(c, 32, 32, 26, 26, 8, palette::Brass(), Parchment(5), 5);
    return c;
}

// The strokes share the point (27, 47) and are joined before painting, so the outline runs round
// the whole tick and not across the bend.
Canvas Tick()
{
    Canvas c(64, 64);
    Shape tick = Union(Capsule(14, 34, 27, 47, 5.5f), Capsule(27, 47, 52, 15, 5.5f));
    Part(c, tick, Hex(0x3a9a4a), {2.5f, 3.0f});
    return c;
}

// All offsets are fractions of s from (cx, cy). The box ends at -0.2 and the cone starts at -0.22,
// an overlap that leaves no seam between them.
Shape Speaker(float cx, float cy, float s)
{
    return Union(Box(cx - s * 0.45f, cy - s * 0.16f, cx - s * 0.2f, cy + s * 0.16f),
                 Polygon({{cx - s * 0.22f, cy - s * 0.16f}, {cx + s * 0.1f, cy - s * 0.42f}, {cx + s * 0.1f, cy + s * 0.42f}, {cx - s * 0.22f, cy + s * 0.16f}}));
}

// The speaker is the same in both versions. With s = 62 its mouth is at x = 44 + 6.2, about 50,
// which is why the sound arcs are centred on x 50; moving the speaker means moving the arcs and
// the cross too.
Canvas MuteIcon(bool muted)
{
    Canvas c(96, 96);
    Plate(c, 48, 48, 42, 42, 16, palette::Brass(), Parchment(8), 6);
    Part(c, Speaker(44, 48, 62), Hex(0x3a2a2a), {0.0f, 2.0f});
    if (muted)
        Part(c, Union(Capsule(56, 36, 76, 60, 4), Capsule(56, 60, 76, 36, 4)), Hex(0xd8342a), {2.0f, 2.0f});
    else
        for (float r : {12.0f, 22.0f})
            c.Fill(Arc(50, 48, r, 3.0f, -0.8f, 0.8f), Solid(Hex(0x3a2a2a)));
    return c;
}

// The track runs from x 8 to 376, so a tenth of it is 36.8 pixels. The nine marks fall at 44.8,
// 81.6 and so on up to 339.2, and the two ends carry none.
Canvas VolumeBar()
{
    Canvas c(384, 32);
    Shape track = RoundedBox(192, 16, 184, 9, 8);
    Part(c, track, Hex(0x2a1e1e), {2.5f, 2.0f});
    for (int i = 1; i < 10; ++i)
        c.Fill(Box(8 + i * 36.8f - 1, 10, 8 + i * 36.8f + 1, 22), Solid(Hex(0xd9a441, 0.6f)));
    return c;
}

// Only the right-hand arrow is drawn out. The left one is its mirror image about the centre line x
// = 32, which takes the tip from x 44 to x 20.
Canvas ArrowButton(bool right)
{
    Canvas c(64, 64);
    Plate(c, 32, 32, 28, 28, 12, palette::Brass(), Solid(palette::Wood()), 5);
    Shape arrow = Polygon({{24, 18}, {44, 32}, {24, 46}});
    if (!right)
        arrow = MirrorX(arrow, 32);
    Part(c, arrow, palette::Cream(), {2.0f, 2.0f});
    return c;
}

Canvas Padlock()
{
    Canvas c(96, 96);
    // y grows downwards, so Pi to 2 Pi is the upper half circle. Its ends are at 48 - 18 = 30 and
    // 48 + 18 = 66, where the two straight legs continue it. The body is drawn after them and
    // hides the joints.
    Part(c, Arc(48, 40, 18, 5, Pi, 2 * Pi), palette::Steel(), {2.5f, 3.0f});
    Part(c, Capsule(30, 40, 30, 48, 5), palette::Steel(), {2.5f, 2.0f});
    Part(c, Capsule(66, 40, 66, 48, 5), palette::Steel(), {2.5f, 2.0f});
    Part(c, RoundedBox(48, 62, 28, 22, 6), palette::Brass(), {3.0f, 4.0f});
    c.Fill(Union(Circle(48, 58, 5), Box(46, 58, 50, 72)), Solid(palette::Ink()));
    return c;
}

// The title emblem: a big cog behind a ship's wheel, with copper wings and a banner shape
// across it for the title the game writes.
Canvas Title()
{
    Canvas c(768, 384);
    const float cx = 384, cy = 170;
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i)
        {
            // Roots are 30 pixels apart (y 120 to 210) while the reach shrinks from 280 to 160, so
            // the lower feathers are shorter. They start 90 pixels from the centre, inside the
            // cog's radius of 120, and the cog drawn next covers the roots.
            float y = cy - 50 + i * 30;
            float reach = 280 - i * 40;
            Shape feather = Polygon({{cx + side * 90, y}, {cx + side * reach, y - 24 + i * 6}, {cx + side * (reach - 30), y + 18}, {cx + side * 90, y + 26}});
            Part(c, feather, Mix(palette::Copper(), palette::Brass(), i / 4.0f), {3.0f, 5.0f});
        }
    Part(c, Gear(cx, cy, 120, 14, 0.55f), palette::Brass(), {4.0f, 7.0f});
    Part(c, ShipWheel(cx, cy, 58), palette::Wood(), {3.0f, 4.0f});
    Shape banner = Polygon({{cx - 330, cy + 90}, {cx + 330, cy + 90}, {cx + 300, cy + 140}, {cx + 330, cy + 190}, {cx - 330, cy + 190}, {cx - 300, cy + 140}});
    Part(c, banner, palette::Scarlet(), {4.0f, 6.0f});
    c.Fill(Box(cx - 300, cy + 100, cx + 300, cy + 104), Solid(Hex(0xffffff, 0.25f)));
    return c;
}

// hw and hh are half sizes. The dark copy, 6 pixels lower and drawn first, shows below the cap as
// the key's thickness, so leave that much room under a key.
Canvas Key(Canvas& c, float cx, float cy, float hw, float hh)
{
    Shape cap = RoundedBox(cx, cy, hw, hh, 10);
    c.Fill(Translate(cap, 0, 6), Solid(Hex(0x3a2a22)));
    Part(c, cap, Hex(0xe8dcc8), {3.0f, 5.0f});
    return c;
}

Canvas ControlsKeyboard()
{
    Canvas c(768, 384);
    Plate(c, 384, 192, 376, 184, 30, palette::Brass(), Parchment(11), 12);
    // Arrow keys in their usual cross, the space bar, and the interaction key.
    const float ax = 170, ay = 210;
    // Each entry is a key's centre and the turn, in radians, of one upward triangle. Keys are 56
    // by 52 and sit 66 and 62 apart, which leaves 10 pixels between caps both ways.
    const std::vector<std::tuple<float, float, float>> arrows = {{ax, ay - 62, 0}, {ax - 66, ay, -Pi / 2}, {ax, ay, Pi}, {ax + 66, ay, Pi / 2}};
    for (auto [x, y, turn] : arrows)
    {
        Key(c, x, y, 28, 26);
        c.Fill(Rotate(Polygon({{x - 12, y + 7}, {x + 12, y + 7}, {x, y - 11}}), x, y, turn), Solid(Hex(0x3a2a2a)));
    }
    Key(c, 470, 250, 130, 26);
    Key(c, 470, 140, 30, 28);
    c.Fill(Letter('E', 470, 140, 30), Solid(Hex(0x3a2a2a)));
    Key(c, 620, 140, 30, 28);
    c.Fill(Letter('A', 620, 140, 30), Solid(Hex(0x3a2a2a)));
    return c;
}

Canvas ControlsController()
{
    Canvas c(768, 384);
    Plate(c, 384, 192, 376, 184, 30, palette::Brass(), Parchment(12), 12);
    // Body and grips are united first so that one outline surrounds the whole pad. The grips lie
    // 154 pixels either side of x = 384.
    Shape pad = Union({RoundedBox(384, 190, 200, 80, 60), Circle(230, 250, 70), Circle(538, 250, 70)});
    Part(c, pad, Hex(0x4a4452), {4.0f, 8.0f});
    // The cross pad, two sticks and four face buttons.
    Part(c, Union(RoundedBox(240, 190, 40, 13, 4), RoundedBox(240, 190, 13, 40, 4)), Hex(0x2a2630), {2.5f, 3.0f});
    for (float x : {330.0f, 440.0f})
    {
        Part(c, Circle(x, 250, 26), Hex(0x2a2630), {2.5f, 3.0f});
        Part(c, Circle(x, 248, 16), Hex(0x5a5462), {2.0f, 3.0f});
    }
    // A diamond round (528, 190). The letter drawn below repeats the bottom button's position, so
    // the two must be moved together.
    const std::vector<std::tuple<float, float, unsigned>> buttons = {{528, 160, 0xe0b020}, {560, 190, 0xd8342a}, {496, 190, 0x3a7bd5}, {528, 220, 0x3a9a4a}};
    for (auto [x, y, colour] : buttons)
        Part(c, Circle(x, y, 15), Hex(colour), {2.5f, 3.0f});
    c.Fill(Letter('A', 528, 220, 16), Solid(palette::Cream()));
    return c;
}
} // namespace

void MakeMenu(GeneratedFiles& out)
{
    const std::string dir = "Assets/Sprites/Menu/";
    out.Put(dir + "Panel.png", Panel(768, 512, 1).EncodePng());
    out.Put(dir + "PanelSmall.png", Panel(384, 256, 2).EncodePng());
    out.Put(dir + "Button.png", Button(320, 96, false).EncodePng());
    out.Put(dir + "ButtonSelected.png", Button(320, 96, true).EncodePng());
    out.Put(dir + "ButtonWide.png", Button(480, 96, false).EncodePng());
    out.Put(dir + "ButtonWideSelected.png", Button(480, 96, true).EncodePng());
    out.Put(dir + "Tick.png", Tick().EncodePng());
    out.Put(dir + "TickBox.png", TickBox().EncodePng());
    // The argument says whether the cross is drawn: MuteOn.png shows the sound arcs and
    // MuteOff.png the cross.
    out.Put(dir + "MuteOn.png", MuteIcon(false).EncodePng());
    out.Put(dir + "MuteOff.png", MuteIcon(true).EncodePng());
    out.Put(dir + "VolumeBar.png", VolumeBar().EncodePng());
    Canvas knob(48, 48);
    Part(knob, Gear(24, 24, 20, 8, 0.25f), palette::Brass(), {2.5f, 3.0f});
    out.Put(dir + "VolumeKnob.png", knob.EncodePng());
    out.Put(dir + "ArrowLeft.png", ArrowButton(false).EncodePng());
    out.Put(dir + "ArrowRight.png", ArrowButton(true).EncodePng());
    out.Put(dir + "Title.png", Title().EncodePng());
    out.Put(dir + "LevelLocked.png", Padlock().EncodePng());
    out.Put(dir + "ControlsKeyboard.png", ControlsKeyboard().EncodePng());
    out.Put(dir + "ControlsController.png", ControlsController().EncodePng());
}
} // namespace art
