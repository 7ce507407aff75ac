// Things in the ship's way and in the air: sea rocks and the pieces they break into, the
// floating mine and its balloon, power-ups, bullets, bombs and the small particle images.
// Rocks are irregular polygons from a seeded generator, faceted by darker cracks and topped
// with moss above a darker, wet water line.
#include "tools/art/Families.h"
#include "tools/art/Style.h"

#include <cmath>

namespace art
{
namespace
{
// An irregular blob of the given radii: points round an ellipse pushed in and out.
std::vector<Point> Lumpy(float cx, float cy, float rx, float ry, int points, float roughness, uint32_t seed, float flattenBelow)
{
    // The generator is local and seeded, so the same arguments give the same outline on each run.
    Rng rng(seed);
    std::vector<Point> out;
    for (int i = 0; i < points; ++i)
    {
        float a = i * 2 * Pi / points;
        // One factor scales both x and y, so a point moves only along its own ray from the centre.
        // With roughness below 1 the points keep their order round the centre and the outline
        // doesn't cross itself.
        float k = 1.0f + rng.Range(-roughness, roughness);
        float x = cx + std::cos(a) * rx * k, y = cy + std::sin(a) * ry * k;
        // Points below the limit are pulled up to it, which gives the shape a flat base. A limit
        // below the lowest possible point switches this off.
        out.push_back({x, std::min(y, flattenBelow)});
    }
    return out;
}

// The outline is made first, narrowed, and only then turned into a shape; every later layer is cut
// from that shape. Layers go from the outline and stone up to the foam, each over the ones before,
// so their order matters.
Canvas Rock(int w, int h, uint32_t seed, float tall)
{
    Canvas c(w, h);
    const float cx = w / 2.0f, cy = h * 0.55f;
    const float rx = w * 0.44f, ry = h * 0.45f;
    std::vector<Point> outline = Lumpy(cx, cy, rx, ry, 13, 0.18f, seed, h - 6.0f);
    // A taller rock narrows towards its top.
    for (auto& [x, y] : outline)
        if (y < cy)
            x = cx + (x - cx) * (1.0f - tall * (cy - y) / ry);
    // Built after the narrowing loop, which leaves width alone at cy and scales it by 1 - tall at
    // a height of ry above it: with tall 0.45 the top keeps 55% of its width.
    Shape rock = Polygon(outline);
    Outline(c, rock, 3.0f);
    // The noise mottles the stone between two tones. Below the middle a darker tone is blended in,
    // from nothing at cy to 70% at cy + ry, and the clamp holds it there for points further out.
    c.Fill(rock, [=](float x, float y)
           {
               float n = Fbm(x * 0.03f, y * 0.03f, seed, 3);
               Rgba stone = Mix(Hex(0xb0a593), Hex(0x7c7268), n);
               return Mix(stone, Hex(0x4e4650), std::clamp((y - cy) / ry, 0.0f, 1.0f) * 0.7f);
           });
    // Facets: a few cracks from the rim inwards, each with a lit edge beside it.
    Rng rng(seed + 1);
    for (int i = 0; i < 7; ++i)
    {
        // The 0.01 keeps the index below the point count: with 13 points the largest value is
        // 12.99, which truncates to 12.
        const Point& from = outline[size_t(rng.Range(0, float(outline.size()) - 0.01f))];
        float tx = cx + rng.Range(-rx, rx) * 0.4f, ty = cy + rng.Range(-ry, ry) * 0.3f;
        // The rock shrunk by 3 pixels clips the crack, so it stops short of the inked rim.
        Shape crack = Intersect(Capsule(from.first, from.second, tx, ty, 1.6f), Grow(rock, -3));
        // The light copy goes first, shifted right and down, so the dark crack covers it where
        // they overlap and leaves a lit edge on one side.
        c.Fill(Translate(crack, 2, 1), Solid(Hex(0xe8dcc4, 0.35f)));
        c.Fill(crack, Solid(Hex(0x3c3238, 0.75f)));
    }
    // Taking away a copy moved up and left leaves a band along the lower right, which is shaded.
    // The next line moves the copy the other way and lightens the upper left, so the light seems
    // to come from there.
    c.Fill(Subtract(rock, Translate(rock, -10, -12)), Solid(Hex(0x2a1f2e, 0.35f)), 6.0f);
    c.Fill(Subtract(rock, Translate(rock, 8, 10)), Solid(Hex(0xfff0d0, 0.3f)), 5.0f);
    // Moss on the top, the wet dark band at the water line with a foam ring.
    Shape moss = Intersect(rock, Custom([=](float x, float y) { return y - (cy - ry * 0.55f + 10 * std::sin(x * 0.07f + seed)); }, {0, 0, float(w), float(h)}));
    // Two limits meet here: above a wavy line near cy - 0.55 ry, and within 14 pixels below the
    // rock's upper edge. For the 320-pixel-high rock the line lies near y 97, give or take 10, so
    // moss stays a thin cap and doesn't run down the sides.
    c.Fill(Intersect(moss, Subtract(rock, Translate(rock, 0, 14))), Solid(Hex(0x7a9a3a, 0.9f)), 2.0f);
    // The water line is at 82% of the image height, y 262 for the 320-pixel rock. The foam below
    // uses the same fraction, so change both together.
    Shape wet = Intersect(rock, Box(0, h * 0.82f, w, h));
    c.Fill(wet, Solid(Hex(0x1e3a48, 0.55f)), 3.0f);
    // The rock is grown by 2 pixels here so the foam spills a little past the outline.
    c.Fill(Intersect(Grow(rock, 2), Box(0, h * 0.82f - 2, w, h * 0.82f + 3)), Solid(Hex(0xf0fbff, 0.85f)), 1.5f);
    return c;
}

// Six points and a roughness of 0.3 make a more angular shape than the rocks' thirteen. The lowest
// possible point is at 0.5 + 0.32 * 1.3 = 0.916 of the size, so the flattening limit, set to the
// full size, has no effect.
Canvas RockPiece(int size, uint32_t seed)
{
    Canvas c(size, size);
    Shape piece = Polygon(Lumpy(size / 2.0f, size / 2.0f, size * 0.4f, size * 0.32f, 6, 0.3f, seed, float(size)));
    Part(c, piece, Hex(0x988e80), {2.0f, 4.0f, 2.0f});
    return c;
}

Canvas Mine()
{
    const int s = 160;
    Canvas c(s, s);
    const float cx = 80, cy = 84, r = 48;
    // Horns first, so the sphere's outline lies over their roots.
    for (int i = 0; i < 8; ++i)
    {
        // The extra Pi / 8 puts the horns at 22.5 degrees, 67.5 and so on, so none points straight
        // up, where the warning light sits.
        float a = i * Pi / 4 + Pi / 8;
        // The root is 4 pixels inside the sphere's edge, so the sphere painted afterwards hides it
        // and no gap shows.
        float bx = cx + std::cos(a) * (r - 4), by = cy + std::sin(a) * (r - 4);
        float tx = cx + std::cos(a) * (r + 18), ty = cy + std::sin(a) * (r + 18);
        Part(c, Tapered(bx, by, tx, ty, 7.0f, 4.0f), palette::Iron(), {2.0f, 2.5f});
        Part(c, Circle(tx, ty, 4.5f), palette::Brass(), {2.0f, 2.0f});
    }
    Shape sphere = Circle(cx, cy, r);
    PartPaint(c, sphere, RadialGradient(cx - 16, cy - 18, r * 1.6f, Hex(0x6a6670), Hex(0x1e1c24)), {3.0f, 6.0f, 4.0f});
    c.Fill(Intersect(sphere, Box(cx - r, cy - 5, cx + r, cy + 5)), Solid(Hex(0x8a6a3a)));
    // The rivets run from x 40 to 124 along the belt, inside the sphere's 32 to 128.
    for (int i = 0; i < 9; ++i)
        c.Fill(Circle(cx - r + 8 + i * 10.5f, cy, 2.2f), Solid(palette::Brass()));
    Glint(c, cx - 18, cy - 22, 9, 0.5f);
    // The warning light on top.
    c.Fill(Circle(cx, cy - r + 2, 16), Solid(Hex(0xff3020, 0.35f)), 14.0f);
    Part(c, Circle(cx, cy - r + 2, 8), Hex(0xff4a30), {2.0f, 2.0f});
    Glint(c, cx - 2.5f, cy - r - 0.5f, 2.5f);
    return c;
}

Canvas Balloon()
{
    Canvas c(128, 192);
    const float cx = 64, cy = 66;
    Shape envelope = Union(Ellipse(cx, cy, 48, 56), Polygon({{cx - 20, cy + 44}, {cx + 20, cy + 44}, {cx, cy + 66}}));
    Outline(c, envelope, 3.0f);
    c.Fill(envelope, [=](float x, float)
           {
               // Red and cream gores, curving with the envelope.
               float u = (x - cx) / 48.0f;
               // The arcsine turns the position across the balloon into an angle round it. Times 4
               // / Pi it runs from -2 to 2, and plus 8 from 6 to 10; even whole parts give cream
               // and odd ones red. Stripes therefore change at x 30, 64 and 98, narrower towards
               // the sides as on a round body. The clamp keeps the arcsine defined for points
               // outside the ellipse.
               return int(std::floor(std::asin(std::clamp(u, -1.0f, 1.0f)) * 4.0f / Pi + 8)) % 2 ? Hex(0xd8402e) : palette::Cream();
           });
    c.Fill(Subtract(envelope, Translate(envelope, -8, -6)), Solid(Hex(0x3a1620, 0.35f)), 5.0f);
    Glint(c, cx - 20, cy - 28, 10, 0.55f);
    // The rope down to the mine, with a brass ring.
    c.Fill(Capsule(cx, cy + 64, cx, 190, 1.6f), Solid(palette::DarkWood()));
    Part(c, Ring(cx, cy + 70, 5, 1.8f), palette::Brass(), {1.5f, 1.0f});
    return c;
}

// A power-up: a glowing brass ring round an emblem.
Canvas PowerUp(const std::function<void(Canvas&, float, float)>& emblem, Rgba glow)
{
    // emblem is called with the canvas and the centre once the badge is painted, and must hold a
    // function, since calling an empty one throws. Its drawing should stay inside the inner disc's
    // radius of 36; the rivets sit at 40, midway across the brass ring.
    Canvas c(128, 128);
    const float cx = 64, cy = 64;
    c.Fill(Circle(cx, cy, 58), Solid(WithAlpha(glow, 0.35f)), 18.0f);
    Part(c, Circle(cx, cy, 44), palette::Brass(), {3.0f, 4.0f});
    c.Fill(Circle(cx, cy, 36), RadialGradient(cx - 10, cy - 10, 50, Lighter(glow, 0.5f), Darker(glow, 0.3f)));
    c.Fill(Ring(cx, cy, 36, 1.5f), Solid(palette::Ink()));
    for (int i = 0; i < 8; ++i)
    {
        float a = i * Pi / 4;
        c.Fill(Circle(cx + std::cos(a) * 40, cy + std::sin(a) * 40, 2.2f), Solid(Darker(palette::Brass(), 0.4f)));
    }
    emblem(c, cx, cy);
    Glint(c, cx - 18, cy - 20, 7, 0.6f);
    return c;
}

// Measurements scale with size, except that the outline is never thinner than 1.5 pixels: 48 / 24
// gives 2, and the floor takes over below a size of 36.
Canvas Cannonball(int size)
{
    Canvas c(size, size);
    float r = size * 0.4f, m = size / 2.0f;
    PartPaint(c, Circle(m, m, r), RadialGradient(m - r * 0.4f, m - r * 0.4f, r * 1.8f, Hex(0x6a6a74), Hex(0x141218)),
              {std::max(1.5f, size / 24.0f), r * 0.25f});
    Glint(c, m - r * 0.35f, m - r * 0.4f, r * 0.22f, 0.7f);
    return c;
}

Canvas EnemyArrow()
{
    Canvas c(96, 24);
    Part(c, Capsule(14, 12, 80, 12, 2.0f), palette::Wood(), {1.5f, 1.5f});
    Part(c, Polygon({{78, 4}, {95, 12}, {78, 20}, {82, 12}}), palette::Iron(), {1.5f, 2.0f});
    // Both feathers come from one polygon. Its inner edge stays on the shaft's line, y 12, and
    // only the outer edge changes sides.
    for (float y : {6.0f, 18.0f})
        Part(c, Polygon({{2, y}, {18, 12}, {24, 12}, {10, y}}), Hex(0xd04030), {1.5f, 1.5f});
    return c;
}

Canvas Bomb()
{
    Canvas c(96, 96);
    const float cx = 46, cy = 56, r = 32;
    Part(c, Box(cx - 10, cy - r - 8, cx + 10, cy - r + 6), palette::Brass(), {2.0f, 2.0f});
    c.Fill(Capsule(cx, cy - r - 8, cx + 10, cy - r - 20, 2.0f), Solid(Hex(0x8a6a48)));
    c.Fill(Circle(cx + 12, cy - r - 22, 7), Solid(Hex(0xffc040, 0.6f)), 6.0f);
    Part(c, Star(cx + 12, cy - r - 22, 5), palette::Glow(), {1.0f, 0.0f});
    // The ball is painted after the neck, whose lower edge reaches 6 pixels below the top of the
    // ball, so the ball covers the join.
    PartPaint(c, Circle(cx, cy, r), RadialGradient(cx - 12, cy - 12, r * 1.8f, Hex(0x505060), Hex(0x101018)), {2.5f, 5.0f});
    Glint(c, cx - 12, cy - 12, 6, 0.6f);
    return c;
}

Canvas Shard(uint32_t seed)
{
    Canvas c(48, 48);
    Rng rng(seed);
    std::vector<Point> points;
    for (int i = 0; i < 4; ++i)
    {
        // The jitter of 0.5 is less than half a quarter turn, so the four angles stay in order
        // round the centre.
        float a = i * Pi / 2 + rng.Range(-0.5f, 0.5f);
        // Each corner reads the generator for its angle, then x, then y, and the braces fix that
        // order. Changing the order or adding a read gives different shards for the same seeds.
        points.push_back({24 + std::cos(a) * rng.Range(10, 20), 24 + std::sin(a) * rng.Range(8, 16)});
    }
    Part(c, Polygon(points), Hex(0x3a3a46), {2.0f, 3.0f});
    return c;
}

// The solid radius is 70% of the half size, and edge sets the softness as a fraction of that half
// size. At 64 and 0.5 that is a radius of 22.4 and a softness of 16.
Canvas SoftDisc(int size, float edge)
{
    Canvas c(size, size);
    float m = size / 2.0f;
    c.Fill(Circle(m, m, m * 0.7f), Solid(palette::White()), m * edge);
    return c;
}

Canvas SmokePuff()
{
    Canvas c(64, 64);
    // The circles are united before filling so that the half-transparent paint doesn't build up
    // where they overlap.
    Shape puff = Union({Circle(26, 36, 17), Circle(40, 34, 15), Circle(33, 24, 15)});
    c.Fill(puff, Solid(Hex(0xffffff, 0.9f)), 8.0f);
    c.Fill(Translate(puff, 4, 5), Solid(Hex(0xc8c8d0, 0.5f)), 10.0f);
    return c;
}

Canvas Crate()
{
    Canvas c(128, 128);
    Shape box = RoundedBox(64, 64, 56, 56, 4);
    Part(c, box, palette::Wood(), {3.0f, 5.0f});
    for (float y : {34.0f, 64.0f, 94.0f})
        c.Fill(Box(10, y - 0.8f, 118, y + 0.8f), Solid(Hex(0x5a3a22, 0.6f)));
    Part(c, Capsule(18, 18, 110, 110, 6), Darker(palette::Wood(), 0.15f), {2.0f, 2.0f});
    // The frame is the 12 pixels between the box and its 20 to 108 opening. It comes after the
    // diagonal brace so that it covers the brace's ends, and the rivets come last, on top of both.
    Part(c, Subtract(box, Grow(Box(20, 20, 108, 108), 0)), Darker(palette::Wood(), 0.2f), {2.0f, 3.0f});
    for (float x : {18.0f, 110.0f})
        for (float y : {18.0f, 110.0f})
            Part(c, Circle(x, y, 3.5f), palette::Brass(), {1.5f, 1.5f});
    return c;
}

Canvas Barrel()
{
    Canvas c(112, 144);
    Shape body = Ellipse(56, 72, 46, 66);
    // The ellipse spans y 6 to 138; cutting it at 10 and 134 gives the barrel flat ends.
    body = Intersect(body, Box(0, 10, 112, 134));
    PartPaint(c, body, HorizontalGradient(10, Darker(palette::Wood(), 0.2f), 102, Darker(palette::Wood(), 0.3f)), {3.0f, 6.0f});
    c.Fill(Intersect(body, Box(40, 0, 70, 144)), Solid(Hex(0xffffff, 0.12f)), 10.0f);
    // The hoops are slices of the body grown by 1 pixel, so they follow its bulge and stand out
    // slightly at the sides.
    for (float y : {30.0f, 114.0f})
        Part(c, Intersect(Grow(body, 1), Box(0, y - 5, 112, y + 5)), palette::Iron(), {2.0f, 2.0f});
    return c;
}
} // namespace

// MakeIntro reads Crate.png and Barrel.png back from the same GeneratedFiles by path, so this has
// to run before it. Otherwise the intro reports a problem and gets a 1 by 1 canvas instead.
void MakeProps(GeneratedFiles& out)
{
    const std::string dir = "Assets/Sprites/Props/";
    out.Put(dir + "Rock_Big.png", Rock(384, 320, 11, 0.2f).EncodePng());
    out.Put(dir + "Rock_Tall.png", Rock(256, 384, 12, 0.45f).EncodePng());
    out.Put(dir + "Rock_Small.png", Rock(192, 160, 13, 0.1f).EncodePng());
    // The pieces grow with the number in their name: 60, 72, 84 and 96 pixels, with seeds 21 to
    // 24.
    for (int i = 1; i <= 4; ++i)
        out.Put(dir + "RockPiece" + std::to_string(i) + ".png", RockPiece(48 + i * 12, 20 + i).EncodePng());
    out.Put(dir + "Mine.png", Mine().EncodePng());
    out.Put(dir + "MineBalloon.png", Balloon().EncodePng());
    out.Put(dir + "PowerUp_Health.png", PowerUp([](Canvas& c, float x, float y) { Part(c, Heart(x, y - 2, 18), Hex(0xe8403a), {2.5f, 3.0f}); },
                                                Hex(0xff8a80))
                                            .EncodePng());
    // Two balls side by side and a third above, drawn last so that it overlaps them.
    out.Put(dir + "PowerUp_Ammo.png", PowerUp([](Canvas& c, float x, float y)
                                              {
                                                  for (auto [dx, dy] : {std::pair{-10.0f, 8.0f}, std::pair{10.0f, 8.0f}, std::pair{0.0f, -9.0f}})
                                                  {
                                                      PartPaint(c, Circle(x + dx, y + dy, 10), RadialGradient(x + dx - 4, y + dy - 4, 18, Hex(0x707080), Hex(0x18161c)),
                                                                {2.0f, 2.5f});
                                                      Glint(c, x + dx - 4, y + dy - 4, 2.5f, 0.7f);
                                                  }
                                              },
                                              Hex(0xffd070))
                                          .EncodePng());
    out.Put(dir + "PowerUp_Fuel.png", PowerUp([](Canvas& c, float x, float y)
                                              {
                                                  // The triangle's base lies 4 pixels above the
                                                  // circle's centre, where the circle is about 11.3
                                                  // wide to each side; a half base of 11 therefore
                                                  // joins it without a step. The inner flame is built
                                                  // the same way.
                                                  Shape flame = Union(Circle(x, y + 6, 12), Polygon({{x - 11, y + 2}, {x, y - 22}, {x + 11, y + 2}}));
                                                  Part(c, flame, palette::Fire(), {2.5f, 3.0f});
                                                  c.Fill(Union(Circle(x, y + 9, 6), Polygon({{x - 5, y + 7}, {x, y - 6}, {x + 5, y + 7}})), Solid(palette::Glow()));
                                              },
                                              Hex(0xffa040))
                                          .EncodePng());
    out.Put(dir + "Cannonball.png", Cannonball(48).EncodePng());
    out.Put(dir + "EnemyArrow.png", EnemyArrow().EncodePng());
    out.Put(dir + "Bomb.png", Bomb().EncodePng());
    for (int i = 1; i <= 3; ++i)
        out.Put(dir + "BombPiece" + std::to_string(i) + ".png", Shard(40 + i).EncodePng());
    out.Put(dir + "Flame.png", SoftDisc(64, 0.5f).EncodePng());
    out.Put(dir + "Crate.png", Crate().EncodePng());
    out.Put(dir + "Barrel.png", Barrel().EncodePng());

    const std::string particles = "Assets/Sprites/Particles/";
    out.Put(particles + "Smoke.png", SmokePuff().EncodePng());
    out.Put(particles + "Spark.png", SoftDisc(32, 0.6f).EncodePng());
    Canvas splinter(32, 12);
    Part(splinter, Polygon({{1, 6}, {10, 2}, {31, 5}, {24, 8}, {8, 10}}), palette::Wood(), {1.0f, 1.5f});
    out.Put(particles + "Splinter.png", splinter.EncodePng());
    Canvas confetti(16, 10);
    confetti.Fill(RoundedBox(8, 5, 7, 4, 1.5f), Solid(palette::White()));
    out.Put(particles + "Confetti.png", confetti.EncodePng());
    Canvas bubble(32, 32);
    bubble.Fill(Ring(16, 16, 13, 1.5f), Solid(palette::White()));
    bubble.Fill(Circle(16, 16, 13), Solid(Hex(0xffffff, 0.2f)));
    Glint(bubble, 11, 11, 3, 0.9f);
    out.Put(particles + "Bubble.png", bubble.EncodePng());
}
} // namespace art
