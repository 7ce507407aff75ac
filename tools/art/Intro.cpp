// The intro's story panels, composed from images drawn earlier in the same run (skies, sea,
// buildings and Dezira's own frames, read back from their PNG bytes) plus a few things of
// their own: the sea dragon that starts the story and a storybook frame round each panel.
#include "tools/art/Families.h"
#include "tools/art/Style.h"

#include <cmath>

namespace art
{
namespace
{
constexpr int Width = 1024, Height = 576;

// An image drawn earlier in this run; an empty canvas (and a problem) when it is missing.
Canvas Drawn(GeneratedFiles& out, const std::string& path)
{
    const std::string* bytes = out.Bytes(path);
    if (bytes == nullptr)
    {
        out.Problem("intro panel needs an image not drawn before it: " + path);
        return Canvas(1, 1);
    }
    return DecodePng(*bytes);
}

// One cell of Dezira's sheet (eight 128-pixel cells to a row).
Canvas DeziraCell(const Canvas& sheet, int index)
{
    return sheet.Cropped((index % 8) * 128, (index / 8) * 128, 128, 128);
}

// Places a picture with its bottom centre at (x, bottom), scaled.
void Place(Canvas& panel, const Canvas& picture, float x, float bottom, float scale)
{
    Canvas scaled = picture.Resized(int(picture.Width() * scale), int(picture.Height() * scale));
    panel.Draw(scaled, int(x - scaled.Width() / 2.0f), int(bottom - scaled.Height()));
}

// The storybook finish: a soft dark vignette and an inked, brass-cornered frame.
void Frame(Canvas& panel)
{
    panel.Fill(Subtract(Box(0, 0, Width, Height), RoundedBox(Width / 2.0f, Height / 2.0f, Width / 2.0f - 40, Height / 2.0f - 40, 60)),
               Solid(Hex(0x140a10, 0.45f)), 90.0f);
    panel.Fill(Subtract(Box(0, 0, Width, Height), Box(10, 10, Width - 10, Height - 10)), Solid(palette::Ink()));
    panel.Fill(Subtract(Box(10, 10, Width - 10, Height - 10), Box(16, 16, Width - 16, Height - 16)), Solid(palette::Brass()));
    for (float x : {13.0f, Width - 13.0f})
        for (float y : {13.0f, Height - 13.0f})
            Part(panel, Gear(x, y, 22, 8, 0.35f), palette::Brass(), {2.5f, 3.0f});
}

Canvas Backdrop(GeneratedFiles& out, const std::string& sky, const std::string& land, const std::string& sea, float horizon)
{
    // The sky keeps its shape (a round sun stays round): scaled to the panel's width, its
    // lower edge a little below the horizon.
    Canvas panel(Width, Height);
    Canvas skyImage = Drawn(out, sky);
    Canvas scaledSky = skyImage.Resized(Width, skyImage.Height() * Width / skyImage.Width());
    panel.Draw(scaledSky, 0, int(horizon + 40 - scaledSky.Height()));
    if (!land.empty())
    {
        Canvas strip = Drawn(out, land);
        panel.Draw(strip.Resized(Width, int(strip.Height() * 0.8f)), 0, int(horizon - strip.Height() * 0.8f + 30));
    }
    Canvas water = Drawn(out, sea);
    panel.Draw(water.Resized(Width, int(Height - horizon + 20)), 0, int(horizon - 20));
    return panel;
}

// The sea dragon rising from the waves: coils behind, a horned head with glowing eyes.
void Dragon(Canvas& c)
{
    const Rgba scales = Hex(0x3a2a4a);
    for (auto [x, y, r] : {std::tuple{230.0f, 430.0f, 70.0f}, std::tuple{400.0f, 440.0f, 60.0f}})
    {
        Shape coil = Intersect(Ring(x, y, r, 22), Box(x - r - 30, y - r - 30, x + r + 30, y + 10));
        Part(c, coil, scales, {4.0f, 8.0f});
    }
    Shape neck = Tapered(640, 470, 700, 200, 70, 44);
    Part(c, neck, scales, {4.0f, 10.0f});
    for (int i = 0; i < 6; ++i)
    {
        float t = i / 6.0f, x = 640 + 60 * t, y = 470 - 270 * t;
        Part(c, Polygon({{x - 50 + 6 * t, y}, {x - 84 + 10 * t, y - 26}, {x - 44 + 6 * t, y - 22}}), Hex(0x8a3a3a), {3.0f, 3.0f});
    }
    Shape head = Union({Ellipse(730, 180, 90, 56), Polygon({{770, 150}, {900, 190}, {880, 226}, {760, 222}})});
    Part(c, head, scales, {4.0f, 10.0f});
    Part(c, Polygon({{700, 140}, {640, 60}, {728, 128}}), Hex(0xd8c8a0), {3.0f, 4.0f});
    Part(c, Polygon({{740, 134}, {720, 50}, {768, 130}}), Hex(0xd8c8a0), {3.0f, 4.0f});
    c.Fill(Polygon({{790, 214}, {880, 222}, {868, 232}, {796, 226}}), Solid(Hex(0x1a0a10)));
    for (int i = 0; i < 5; ++i)
        c.Fill(Polygon({{800 + i * 16.0f, 214}, {808 + i * 16.0f, 214}, {804 + i * 16.0f, 224}}), Solid(palette::Cream()));
    c.Fill(Circle(760, 170, 26), Solid(Hex(0xffb020, 0.5f)), 20.0f);
    Part(c, Ellipse(760, 170, 13, 9), Hex(0xffd040), {2.5f, 2.0f});
    c.Fill(Ellipse(762, 170, 3, 8), Solid(palette::Ink()));
    // Lightning behind it all would hide it; a flash of light on the clouds instead.
    c.Fill(Circle(860, 80, 160), Solid(Hex(0xc8d0ff, 0.18f)), 140.0f);
}
} // namespace

void MakeIntro(GeneratedFiles& out)
{
    const std::string scenery = "Assets/Sprites/Scenery/";
    const Canvas sheet = Drawn(out, "Assets/Sprites/Dezira/Dezira.png");
    const std::string dir = "Assets/Sprites/Intro/";

    // Home: the harbour at morning, Dezira on the pier by her workshop.
    Canvas home = Backdrop(out, scenery + "Sky_Sea.png", scenery + "Hills_Far.png", scenery + "Sea.png", 380);
    home.Draw(Drawn(out, scenery + "Cloud1.png"), 520, 20);
    home.Draw(Drawn(out, scenery + "Cloud3.png"), 80, 40);
    Place(home, Drawn(out, scenery + "Hub/Lighthouse.png"), 860, 420, 0.55f);
    Canvas dock = Drawn(out, scenery + "Hub/Dock.png");
    home.Draw(dock.Resized(Width, 150), 0, 400);
    Place(home, Drawn(out, scenery + "Hub/House.png"), 250, 420, 0.72f);
    Place(home, DeziraCell(sheet, 0), 520, 426, 1.5f);
    Frame(home);
    out.Put(dir + "Intro1.png", home.EncodePng());

    // The storm: the sea dragon rises.
    Canvas storm = Backdrop(out, scenery + "Sky_Storm.png", scenery + "Cliffs_Storm.png", scenery + "SeaStorm.png", 420);
    Canvas cloud = Drawn(out, scenery + "CloudStorm.png");
    storm.Draw(cloud, 40, 30);
    storm.Draw(cloud.FlippedX(), 560, 10);
    Dragon(storm);
    Canvas front = Drawn(out, scenery + "SeaFront.png");
    storm.Draw(front.Resized(Width, 120), 0, Height - 110);
    Frame(storm);
    out.Put(dir + "Intro2.png", storm.EncodePng());

    // The workshop: Dezira mends the ship's engine through the night.
    Canvas workshop(Width, Height);
    workshop.Draw(Drawn(out, scenery + "Hangar/HangarBack.png").Resized(Width, Height), 0, 0);
    Place(workshop, Drawn(out, scenery + "City/BrokenDash.png"), 640, 500, 1.4f);
    Place(workshop, Drawn(out, "Assets/Sprites/Props/Crate.png"), 170, 520, 1.0f);
    Place(workshop, Drawn(out, "Assets/Sprites/Props/Barrel.png"), 900, 520, 1.0f);
    Place(workshop, DeziraCell(sheet, 12), 420, 530, 2.2f);
    Frame(workshop);
    out.Put(dir + "Intro3.png", workshop.EncodePng());

    // Setting sail at dusk, the King's castle on the far coast.
    Canvas sail = Backdrop(out, scenery + "Sky_Dusk.png", scenery + "Coast.png", scenery + "Sea.png", 400);
    Place(sail, Drawn(out, scenery + "Castle.png"), 790, 420, 0.34f);
    sail.Draw(dock.Resized(Width / 2, 130), 0, 430);
    Place(sail, DeziraCell(sheet, 41), 300, 456, 1.6f);
    Frame(sail);
    out.Put(dir + "Intro4.png", sail.EncodePng());
}
} // namespace art
