// The engine's built-in images: the plain white rectangle and circle that sprites tint, the
// editor's toolbar icons, the studio logo and the loading screen's background and boat. The
// boat is drawn at a low resolution with hard edges and enlarged without filtering, for its
// pixel-art look.
#include "tools/art/Families.h"
#include "tools/art/Raster.h"
#include "tools/art/Style.h"
#include "tools/art/Text.h"

#include <cmath>
#include <tuple>
#include <vector>

namespace art
{
namespace
{
using Sdf = Shape;

// ---- plain built-ins ----------------------------------------------------------------

// Sprites tint this image, so it must stay pure white.
Canvas WhiteRect()
{
    Canvas c(64, 64);
    c.Fill(Box(-1, -1, 65, 65), Solid(Hex(0xffffff)));
    return c;
}

Canvas WhiteCircle()
{
    Canvas c(128, 128);
    c.Fill(Circle(64, 64, 63), Solid(Hex(0xffffff)));
    return c;
}

// ---- toolbar icons ------------------------------------------------------------------

// A glossy rounded button with a white symbol, for the editor's play controls.
Canvas Icon(unsigned baseColour, const Sdf& glyph)
{
    Canvas c(64, 64);
    Rgba base = Hex(baseColour);
    Rgba light = Mix(base, Hex(0xffffff), 0.35f);
    Rgba dark = Mix(base, Hex(0x000000), 0.45f);
    c.Fill(RoundedBox(32, 34, 29, 28, 12), Solid(Hex(0x000000, 0.35f)), 3.0f);
    c.Fill(RoundedBox(32, 32, 29, 29, 12), Solid(Mix(dark, Hex(0x000000), 0.4f)));
    c.Fill(RoundedBox(32, 32, 26, 26, 10), VerticalGradient(6, light, 58, dark));
    c.Fill(Intersect(RoundedBox(32, 32, 23, 23, 8), Ellipse(32, 10, 30, 18)), Solid(Hex(0xffffff, 0.25f)));
    c.Fill(Translate(glyph, 1.5f, 2.0f), Solid(Hex(0x000000, 0.45f)), 2.0f);
    c.Fill(glyph, VerticalGradient(16, Hex(0xffffff), 48, Hex(0xe4e8ee)));
    return c;
}

Sdf PlayGlyph() { return Grow(Polygon({{24, 18}, {46, 32}, {24, 46}}), 2.0f); }

Sdf PauseGlyph() { return Union(RoundedBox(25, 32, 4.5f, 13, 2), RoundedBox(39, 32, 4.5f, 13, 2)); }

Sdf StopGlyph() { return RoundedBox(32, 32, 12, 12, 3); }

// A floppy disk: the body with a cut corner, the shutter and the label left open.
Sdf SaveGlyph()
{
    Sdf body = Subtract(RoundedBox(32, 32, 14, 14, 2), Polygon({{39, 16}, {48, 16}, {48, 25}}));
    return Subtract(Subtract(body, Box(24, 19, 37, 27)), Box(23, 35, 41, 44));
}

Sdf ReplayGlyph()
{
    // Three quarters of a ring with an arrow head at its open end.
    Sdf arc = Subtract(Ring(32, 33, 12, 3.5f), Polygon({{32, 33}, {50, 8}, {58, 33}}));
    Sdf head = Polygon({{38, 14}, {50, 22}, {36, 28}});
    return Union(arc, head);
}

// ---- studio logo --------------------------------------------------------------------

Canvas Logo()
{
    const int w = 1376, h = 400;
    Canvas c(w, h);
    const float cx = 215, top = 34, halfWidth = 140, height = 330;
    Sdf shield = Shield(cx, top, halfWidth, height);

    c.Fill(Grow(shield, 6), Solid(Hex(0x000000, 0.5f)), 14.0f);
    c.Fill(Grow(shield, 10), Solid(Hex(0x2b2b2b)));
    c.Fill(Grow(shield, 4), VerticalGradient(top, Hex(0xd8d8d8), top + height, Hex(0x8e8e8e)));
    c.Fill(Grow(shield, -4), VerticalGradient(top, Hex(0x6e6e6e), top + height, Hex(0x3c3c3c)));
    c.Fill(Subtract(Grow(shield, -12), Grow(shield, -16)), Solid(Hex(0xbdbdbd, 0.8f)));
    // A sheen over the upper left of the field.
    c.Fill(Intersect(Grow(shield, -16), Ellipse(cx - 60, top + 60, 150, 110)), Solid(Hex(0xffffff, 0.08f)), 30.0f);

    // Waves across the foot of the shield.
    Sdf field = Grow(shield, -16);
    for (int i = 0; i < 3; ++i)
    {
        float baseY = top + height * 0.70f + i * 22;
        Sdf wave = Custom([=](float x, float y) { return std::fabs(y - (baseY + 6 * std::sin((x - cx) * 0.07f + i))) - 4.5f; }, {});
        c.Fill(Intersect(field, wave), Solid(Mix(Hex(0xcfcfcf), Hex(0x9a9a9a), i / 2.0f)));
    }

    const float wheelY = top + height * 0.38f;
    Sdf wheel = ShipWheel(cx, wheelY, 70);
    c.Fill(Translate(wheel, 4, 5), Solid(Hex(0x000000, 0.45f)), 3.0f);
    c.Fill(Grow(wheel, 3), Solid(Hex(0x1e1e1e)));
    c.Fill(wheel, VerticalGradient(wheelY - 100, Hex(0xf4f4f4), wheelY + 100, Hex(0xa6a6a6)));

    // A ribbon across the bottom point.
    const float ribbonY = top + height - 62;
    Sdf ribbon = Polygon({{cx - 185, ribbonY - 22}, {cx + 185, ribbonY - 22}, {cx + 165, ribbonY}, {cx + 185, ribbonY + 22},
                          {cx - 185, ribbonY + 22}, {cx - 165, ribbonY}});
    c.Fill(Grow(ribbon, 6), Solid(Hex(0x1e1e1e)));
    c.Fill(ribbon, VerticalGradient(ribbonY - 22, Hex(0xe6e6e6), ribbonY + 22, Hex(0x9c9c9c)));
    TextMask motto(SerifBold, "EST. ON THE TIDE", 24, 3.0f);
    motto.Draw(c, cx, ribbonY + 1, Solid(Hex(0x2b2b2b)), Hex(0, 0), 0);

    // The studio name and its sub-line to the right of the crest.
    const float textX = 890;
    TextMask name(SerifBold, "HALVARD", 172, 6.0f);
    name.Draw(c, textX + 5, 165 + 6, Solid(Hex(0x000000, 0.5f)), Hex(0x000000, 0.35f), 6);
    name.Draw(c, textX, 165, VerticalGradient(90, Hex(0xf2f2f2), 240, Hex(0x9a9a9a)), Hex(0x242424), 5);
    c.Fill(Capsule(textX - 380, 282, textX + 380, 282, 3.5f), Solid(Hex(0xa8a8a8)));
    c.Fill(Circle(textX, 282, 9), Solid(Hex(0xd0d0d0)));
    c.Fill(Ring(textX, 282, 9, 2), Solid(Hex(0x2a2a2a)));
    TextMask sub(SansBold, "QOR-KELVOR  GAME STUDIO", 44, 9.0f);
    sub.Draw(c, textX, 332, Solid(Hex(0xbfbfbf)), Hex(0x1c1c1c), 3);
    return c;
}

// ---- loading screen background ------------------------------------------------------

// World units of the loading screen's camera to pixels of the 1280 x 720 image.
struct WorldToImage
{
    float width, height, worldWidth, worldHeight;
    float X(float wx) const { return (wx / worldWidth + 0.5f) * width; }
    float Y(float wy) const { return (0.5f - wy / worldHeight) * height; }
    float Len(float wl) const { return wl / worldHeight * height; }
};

Sdf Cloud(float cx, float cy, float size)
{
    Sdf s = Ellipse(cx, cy + size * 0.15f, size * 1.6f, size * 0.45f);
    s = Union(s, Circle(cx - size * 0.7f, cy, size * 0.55f));
    s = Union(s, Circle(cx + size * 0.1f, cy - size * 0.3f, size * 0.75f));
    s = Union(s, Circle(cx + size * 0.85f, cy, size * 0.5f));
    return Intersect(s, Box(cx - size * 3, cy - size * 3, cx + size * 3, cy + size * 0.55f));
}

Canvas LoadingBackground()
{
    const int w = 1280, h = 720;
    Canvas c(w, h);
    WorldToImage map{float(w), float(h), 3.552f, 1.998f};
    const float horizon = h * 0.56f;

    // Dusk sky.
    c.Fill(Box(-2, -2, w + 2, horizon + 2),
           [&](float, float y)
           {
               float t = y / horizon;
               Rgba high = Hex(0x1c2f5a), mid = Hex(0x5b5e8c), low = Hex(0xf0a868);
               return t < 0.6f ? Mix(high, mid, t / 0.6f) : Mix(mid, low, (t - 0.6f) / 0.4f);
           });
    const float sunX = w * 0.66f, sunY = horizon - 40;
    c.Fill(Circle(sunX, sunY, 150), Solid(Hex(0xffd79a, 0.35f)), 160.0f);
    c.Fill(Circle(sunX, sunY, 54), VerticalGradient(sunY - 54, Hex(0xfff4d0), sunY + 54, Hex(0xffb864)));

    for (auto [x, y, s] : std::vector<std::tuple<float, float, float>>{{190, 130, 48}, {560, 84, 34}, {1010, 150, 56}, {820, 250, 28}})
    {
        Sdf cloud = Cloud(x, y, s);
        c.Fill(Grow(cloud, 2), Solid(Hex(0x3a3560, 0.55f)), 3.0f);
        c.Fill(cloud, VerticalGradient(y - s, Hex(0xffe6cc), y + s * 0.6f, Hex(0xc78a8e)));
        c.Fill(Intersect(cloud, Ellipse(x - s * 0.3f, y - s * 0.5f, s * 1.2f, s * 0.5f)), Solid(Hex(0xffffff, 0.35f)), 8.0f);
    }

    // Far islands in the haze, then a nearer headland with a lighthouse.
    Sdf farHills = Custom([&](float x, float y)
                          { return (horizon - 30 - 28 * std::sin(x * 0.011f) - 18 * std::sin(x * 0.027f + 1.3f)) - y; },
                          {});
    c.Fill(Intersect(farHills, Box(-2, 0, w + 2, horizon + 1)), Solid(Hex(0x7a6d8e)));
    Sdf headland = Polygon({{860, horizon + 2}, {960, horizon - 70}, {1050, horizon - 96}, {1130, horizon - 92},
                            {1210, horizon - 120}, {1290, horizon - 126}, {1290, horizon + 2}});
    c.Fill(Grow(headland, 3), Solid(Hex(0x241c30)));
    c.Fill(headland, VerticalGradient(horizon - 126, Hex(0x4e3f5c), horizon, Hex(0x33283f)));
    const float lhX = 1180, lhBase = horizon - 112;
    Sdf tower = Polygon({{lhX - 16, lhBase}, {lhX - 10, lhBase - 120}, {lhX + 10, lhBase - 120}, {lhX + 16, lhBase}});
    c.Fill(Grow(tower, 3), Solid(Hex(0x1e1826)));
    c.Fill(tower, [&](float, float y) { return int((lhBase - y) / 30) % 2 ? Hex(0xb9454a) : Hex(0xeee2d6); });
    c.Fill(Grow(Box(lhX - 14, lhBase - 146, lhX + 14, lhBase - 120), 2), Solid(Hex(0x1e1826)));
    c.Fill(Box(lhX - 12, lhBase - 144, lhX + 12, lhBase - 122), Solid(Hex(0xffe9a0)));
    c.Fill(Polygon({{lhX - 18, lhBase - 146}, {lhX, lhBase - 166}, {lhX + 18, lhBase - 146}}), Solid(Hex(0x3b2a30)));
    c.Fill(Circle(lhX, lhBase - 133, 70), Solid(Hex(0xfff1b0, 0.35f)), 70.0f);

    // The sea: darker with depth, wave highlights, and the sun's glitter path.
    c.Fill(Box(-2, horizon, w + 2, h + 2), VerticalGradient(horizon, Hex(0x4a6a92), h, Hex(0x0f2440)));
    for (int row = 0; row < 26; ++row)
    {
        float depth = row / 25.0f;
        float y = horizon + 6 + depth * depth * (h - horizon);
        float amplitude = 1.5f + depth * 5.0f, thickness = 0.8f + depth * 2.2f;
        Sdf crest = Custom([=](float x, float py)
                           { return std::fabs(py - (y + amplitude * std::sin(x * (0.05f - depth * 0.03f) + row * 1.7f))) - thickness; },
                           {});
        Sdf broken = Custom([=](float x, float) { return std::sin(x * (0.021f - depth * 0.01f) + row * 2.3f) > 0.15f ? -1.0f : 1.0f; }, {});
        c.Fill(Intersect(crest, broken), Solid(Hex(0xbfd8f0, 0.18f + 0.25f * (1 - depth))));
    }
    c.Fill(Intersect(Box(sunX - 60, horizon, sunX + 60, h * 0.8f),
                     Custom([&](float x, float y) { return std::fabs(std::sin(y * 0.35f + std::sin(x * 0.1f))) > 0.75f ? -1.0f : 1.0f; }, {})),
           [&](float x, float y)
           {
               float fade = 1 - (y - horizon) / (h * 0.8f - horizon);
               float across = 1 - std::fabs(x - sunX) / 60;
               return Hex(0xffd8a0, 0.55f * fade * across);
           });

    // The track on which the progress bar grows and the little boat sails.
    const float trackLeft = map.X(-0.70f), trackRight = map.X(0.50f), trackY = map.Y(-0.5f);
    const float trackHalf = map.Len(0.13f);
    Sdf panel = RoundedBox((trackLeft + trackRight) / 2, trackY, (trackRight - trackLeft) / 2, trackHalf, 14);
    c.Fill(Grow(panel, 4), Solid(Hex(0x000000, 0.4f)), 10.0f);
    c.Fill(Grow(panel, 4), Solid(Hex(0x2a1a10)));
    c.Fill(panel, [&](float x, float y)
           {
               // Planks: a wood tone with a darker seam every 48 pixels.
               Rgba wood = Mix(Hex(0xc89a62), Hex(0x8a5a32), (y - (trackY - trackHalf)) / (2 * trackHalf));
               float seam = std::fmod(x - trackLeft, 48.0f);
               return seam < 2.0f ? Mix(wood, Hex(0x3a2414), 0.6f) : wood;
           });
    c.Fill(Intersect(panel, Box(0, trackY - trackHalf, w, trackY - trackHalf + 5)), Solid(Hex(0xffffff, 0.25f)));
    // A pale groove inside the frame, so the dark bar reads clearly as it grows.
    Sdf groove = RoundedBox((trackLeft + trackRight) / 2, trackY, (trackRight - trackLeft) / 2 - 10, map.Len(0.1f) + 2, 6);
    c.Fill(Grow(groove, 2), Solid(Hex(0x3a2414, 0.8f)));
    c.Fill(groove, VerticalGradient(trackY - map.Len(0.1f), Hex(0xf6e9cc), trackY + map.Len(0.1f), Hex(0xd9c096)));

    // The title over the sky.
    TextMask title(SerifBold, "DORVELHAVEN", 118, 6.0f);
    title.Draw(c, w / 2.0f + 4, 122 + 6, Solid(Hex(0x000000, 0.45f)), Hex(0x000000, 0.3f), 7);
    title.Draw(c, w / 2.0f, 122, VerticalGradient(70, Hex(0xfff2c8), 175, Hex(0xe0963c)), Hex(0x2b1408), 6);
    TextMask loading(SansBold, "LOADING", 38, 8.0f);
    loading.Draw(c, (trackLeft + trackRight) / 2, trackY + trackHalf + 40, Solid(Hex(0xf5e6cc)), Hex(0x1a0e06), 3);
    return c;
}

// ---- the loading screen's boat ------------------------------------------------------

// A paddle steamer facing right, in 64 x 32 art pixels, enlarged four times.
Canvas PixBoat()
{
    Canvas c(64, 32);
    Rgba outline = Hex(0x1c1410);

    // Smoke drifting back from the funnel.
    c.FillHard(Circle(22.5f, 4.5f, 3.2f), Solid(Hex(0x9a9aa6)));
    c.FillHard(Circle(16.5f, 3.5f, 2.4f), Solid(Hex(0xb8b8c4)));
    c.FillHard(Circle(11.5f, 3.0f, 1.6f), Solid(Hex(0xd6d6e0)));
    c.FillHard(Circle(21.5f, 3.5f, 1.4f), Solid(Hex(0xc6c6d2)));

    // Flag pole and pennant at the stern.
    c.FillHard(Box(5, 7, 6, 19), Solid(Hex(0x6a4a30)));
    c.FillHard(Polygon({{6, 7}, {12, 8.5f}, {6, 10}}), Solid(Hex(0xe0b040)));

    // Funnel with a red band, rising from the cabin roof.
    c.FillHard(Box(27, 6, 32, 12), [](float x, float y)
               { return y < 8 ? Hex(0xc0392b) : (x < 28.5f ? Hex(0x4a4a52) : Hex(0x2a2a30)); });
    c.FillHard(Box(26, 5, 33, 6), Solid(Hex(0x2a2a30)));

    // Cabin: cream walls with a dark red roof and round windows.
    c.FillHard(Box(11, 12, 37, 13), Solid(Hex(0x8e2a22)));
    c.FillHard(Box(13, 13, 35, 19), [](float, float y) { return y < 14 ? Hex(0xcdbb98) : Hex(0xf2e6c8); });
    for (int i = 0; i < 4; ++i)
        c.FillHard(Box(15.0f + i * 5, 15, 17.0f + i * 5, 17), [](float x, float) { return x < 16.0f ? Hex(0x9fd4f0) : Hex(0x3a6a9a); });

    // Hull: red above the water line, darker below, a light stripe along the deck.
    Sdf hull = Polygon({{3, 19}, {58, 19}, {62, 16}, {56, 27}, {9, 27}});
    c.FillHard(hull, [](float, float y)
               {
                   if (y < 20.5f)
                       return Hex(0xf0d8a8);
                   return y < 24 ? Hex(0xb8402e) : Hex(0x7a2a22);
               });
    c.FillHard(Box(10, 22, 54, 23), Solid(Hex(0xd85a40)));

    // Paddle box: a half wheel over the hull with sunburst slats.
    const float px = 45.5f, py = 20.0f;
    c.FillHard(Intersect(Circle(px, py, 8.0f), Box(36, 10, 56, 20)), [=](float x, float y)
               {
                   float a = std::atan2(y - py, x - px);
                   bool slat = int(std::floor(a / (Pi / 6))) % 2 == 0;
                   return slat ? Hex(0xd85a40) : Hex(0xa8362a);
               });
    c.FillHard(Intersect(Ring(px, py, 7.5f, 0.6f), Box(36, 10, 56, 20)), Solid(Hex(0xf0d8a8)));
    c.FillHard(Box(44, 18, 47, 21), Solid(Hex(0x5a3a2a)));

    c.OutlineHard(outline);

    // Water around the keel, drawn after the outline so the hull sits in it.
    for (int x = 0; x < 64; ++x)
        for (int y = 27; y < 32; ++y)
        {
            bool crest = y == 27 + int(1.5f + 1.5f * std::sin(x * 0.6f));
            Rgba& p = c.At(x, y);
            if (crest)
                p = Hex(0xe8f6ff);
            else if (y > 27 + int(1.5f + 1.5f * std::sin(x * 0.6f)))
                p = Mix(Hex(0x5aa0d8), Hex(0x2a6aa8), (y - 27) / 4.0f);
        }
    return c.Enlarged(4);
}

} // namespace

void MakeBuiltins(GeneratedFiles& out)
{
    out.Put("Assets/Sprites/WhiteRect.png", WhiteRect().EncodePng());
    out.Put("Assets/Sprites/WhiteCircle.png", WhiteCircle().EncodePng());
    out.Put("Assets/Sprites/PlayPause/Play.png", Icon(0x3fae49, PlayGlyph()).EncodePng());
    out.Put("Assets/Sprites/PlayPause/Pause.png", Icon(0xe0a030, PauseGlyph()).EncodePng());
    out.Put("Assets/Sprites/PlayPause/Replay.png", Icon(0x3a7bd5, ReplayGlyph()).EncodePng());
    out.Put("Assets/Sprites/PlayPause/Stop.png", Icon(0xd04040, StopGlyph()).EncodePng());
    out.Put("Assets/Sprites/PlayPause/Save.png", Icon(0x6a5acd, SaveGlyph()).EncodePng());
    out.Put("Assets/Sprites/Logos/Halvard_QOR-KELVOR_WEB_GRAY.png", Logo().EncodePng());
    out.Put("Assets/Sprites/Temp/LoadingScreen.png", LoadingBackground().EncodePng());
    out.Put("Assets/Sprites/Temp/PixBoat.png", PixBoat().EncodePng());
    // The starter level's boat is a file of its own: the loading screen unloads its boat
    // texture when a load ends, and a level must not lose an image it shows.
    out.Put("Assets/Sprites/Harbour/Steamer.png", PixBoat().EncodePng());
}
} // namespace art
