// The places the ship stops at: the King's castle, the Dwarf's forge, the harbour city with
// its great arch, the home harbour (workshop house, pier, hangar, lighthouse, training
// dummy) and the hangar and market of the last level. Walls are painted with stones, bricks
// or planks whose every block varies a little in tone, then shaded and outlined like the
// characters, so buildings and people belong to one picture.
#include "tools/art/Families.h"
#include "tools/art/Style.h"

#include <cmath>

namespace art
{
namespace
{
// Courses of blocks with offset joints; each block its own shade of the base colour.
Paint Blocks(float blockWidth, float blockHeight, Rgba base, Rgba joint, uint32_t seed, float jointWidth = 2.0f)
{
    // The lambda captures its settings by value, so the paint stays valid after this function has
    // returned. It is a pure function of the pixel position and keeps no state between pixels.
    return [=](float x, float y)
    {
        // Floor, unlike a plain cast, rounds negative coordinates down, so a row just above zero
        // becomes -1 instead of sharing row 0.
        int row = int(std::floor(y / blockHeight));
        // Odd rows slide by half a block. With 44 by 22 blocks, the point (50, 30) lies in row 1,
        // shifts to 72 and lands in column 1 at u 28, v 8.
        float shifted = x + (row % 2) * blockWidth * 0.5f;
        int column = int(std::floor(shifted / blockWidth));
        float u = shifted - column * blockWidth, v = y - row * blockHeight;
        // Joints are cut from the left and top of a block only. The next block and the next row
        // close the other two sides, so a joint is jointWidth thick, not double.
        if (u < jointWidth || v < jointWidth)
            return joint;
        // Hashing the block's indexes and not the pixel gives one flat shade to the whole block,
        // and the same seed gives the same wall again.
        float tone = Hash01(column, row, seed);
        Rgba block = Mix(Lighter(base, 0.12f), Darker(base, 0.22f), tone);
        // A lit top edge and a dark lower edge on every block.
        if (v < jointWidth + 2)
            return Lighter(block, 0.18f);
        // With the 17 pixel rows of the city houses and a joint of 1, v below 1 is joint, 1 to 3
        // is lit, 15 to 17 is dark and the rest is plain. Very low blocks would lose the plain
        // middle.
        if (v > blockHeight - 2)
            return Darker(block, 0.15f);
        return block;
    };
}

// Boards with a dark gap and a wavy grain. The pattern is fixed to canvas coordinates, not to the
// shape being filled, so moving a shape changes where the gaps fall on it.
Paint Planks(float plankWidth, Rgba base, uint32_t seed, bool vertical = true)
{
    return [=](float x, float y)
    {
        // Swapping the axes here is all that turns upright boards into lying ones; the rest of the
        // paint works only with across and along.
        float across = vertical ? x : y, along = vertical ? y : x;
        int plank = int(std::floor(across / plankWidth));
        float u = across - plank * plankWidth;
        // The gap is 2 pixels whatever the plank width, so on the 8 pixel planks of the house
        // doors it takes a quarter of the board.
        if (u < 2.0f)
            return Darker(base, 0.55f);
        // The grain runs from 0 to 1 and repeats about every 79 pixels along the board. The hash
        // gives a board its own phase, and the slow inner sine makes the spacing uneven so that it
        // doesn't look ruled.
        float grain = 0.5f + 0.5f * std::sin(along * 0.08f + Hash01(plank, 0, seed) * 20 + 2 * std::sin(along * 0.013f + plank));
        Rgba tone = Mix(base, Darker(base, 0.25f), Hash01(plank, 1, seed) * 0.6f);
        return Mix(tone, Darker(tone, 0.2f), grain * 0.5f);
    };
}

// Rows of round-ended roof tiles.
Paint Tiles(float tileWidth, float tileHeight, Rgba base, uint32_t seed)
{
    // Rows are offset as in Blocks, but u is measured from the middle of the tile, so it runs from
    // minus to plus half a tile width, as the round edge needs.
    return [=](float x, float y)
    {
        // The row index also feeds the hash below, so one tile keeps one shade over its whole
        // area.
        int row = int(std::floor(y / tileHeight));
        float shifted = x + (row % 2) * tileWidth * 0.5f;
        int column = int(std::floor(shifted / tileWidth));
        // For a 24 by 16 tile, u goes from -12 to 12 and v from 0 to 16.
        float u = shifted - column * tileWidth - tileWidth / 2, v = y - row * tileHeight;
        Rgba tile = Mix(base, Darker(base, 0.2f), Hash01(column, row, seed));
        // The rounded lower edge of each tile darkens into the row below.
        float edge = tileHeight - std::sqrt(std::max(0.0f, tileWidth * tileWidth / 4 - u * u)) * 0.5f;
        // In a 24 by 16 tile the dark part starts at v 10 in the middle (16 - 12 * 0.5) and only
        // at 16 at the sides, which draws the curve. The max above keeps rounding from handing the
        // root a negative number.
        return v > edge ? Darker(tile, 0.35f) : Mix(Lighter(tile, 0.15f), tile, v / tileHeight);
    };
}

// A window: an arched frame with panes, glowing warm when lit.
void Window(Canvas& c, float cx, float top, float hw, float h, bool lit, Rgba frame = palette::DarkWood())
{
    // The circle is as wide as the box and centred on its upper edge, so the arch peaks exactly at
    // top. For cx 330, top 290, hw 16 and h 60 the box runs from 306 to 350; h must be larger than
    // hw.
    Shape opening = Union(Box(cx - hw, top + hw, cx + hw, top + h), Circle(cx, top + hw, hw));
    // The grown shape goes down first and the glass covers its middle, which leaves a frame 3
    // pixels wide.
    Part(c, Grow(opening, 3), frame, {2.0f, 2.0f});
    c.Fill(opening, lit ? VerticalGradient(top, Hex(0xffe08a), top + h, Hex(0xf0983a)) : VerticalGradient(top, Hex(0x5a7a9a), top + h, Hex(0x2a3a5a)));
    // The bars aren't clipped to the opening. The upright one follows the tallest line of the
    // arch, so it stays inside.
    c.Fill(Box(cx - 1.2f, top, cx + 1.2f, top + h), Solid(frame));
    // The crossbar spans the full width, so it fits only where the sides are straight: 0.55 of h
    // has to be more than hw, as 33 against 16 in the castle keep.
    c.Fill(Box(cx - hw, top + h * 0.55f - 1.2f, cx + hw, top + h * 0.55f + 1.2f), Solid(frame));
    // Dark glass gets a slanted pale reflection. It is clipped to the opening because its upper
    // corner would otherwise stick out beside the arch.
    if (!lit)
        c.Fill(Intersect(opening, Polygon({{cx - hw, top + h * 0.7f}, {cx - hw, top + h * 0.4f}, {cx + hw, top}, {cx + hw, top + h * 0.3f}})),
               Solid(Hex(0xffffff, 0.25f)));
}

// Battlements along the top of a wall from x0 to x1 at height y.
Shape Crenellations(float x0, float x1, float y, float merlon, float height)
{
    // Merlon and gap are equally wide, so the step is twice the merlon. The merlon must be greater
    // than zero or the loop never ends.
    std::vector<Shape> merlons;
    // The half pixel forgives rounding so that a merlon ending right at x1 is kept. From 110 to
    // 660 with merlons of 22 the last starts at 638 and ends at 660; from 270 to 500 with 20 the
    // last ends at 490.
    for (float x = x0; x + merlon <= x1 + 0.5f; x += merlon * 2)
        merlons.push_back(Box(x, y - height, x + merlon, y + 1));
    // The boxes reach 1 pixel below y, so joined with a wall that starts at y they leave no seam.
    return Union(merlons);
}

// Draws a pole 60 pixels long going down from top, with the cloth flying to the right. Callers put
// the foot of the pole on a roof tip: the keep's pole ends at 130 and its roof begins at 120.
void Flag(Canvas& c, float x, float top, float length, Rgba colour)
{
    c.Fill(Capsule(x, top, x, top + 60, 2.0f), Solid(palette::DarkWood()));
    // The function is negative inside the cloth and positive outside. The bounds have to hold the
    // whole wave: the cloth can reach from 4 above top to 32 below it.
    Shape cloth = Custom([=](float px, float py)
                         {
                             float wave = 4 * std::sin((px - x) * 0.12f);
                             float u = px - x;
                             // The half height shrinks from 14 at the pole to about 1.3 at the
                             // free end; dividing by 1.1 times the length keeps it from reaching
                             // zero.
                             float half = 14 * (1 - u / (length * 1.1f));
                             // Taking the largest of the three terms intersects them: within the
                             // wavy band, right of the pole and no further than length.
                             return std::max({std::fabs(py - (top + 14 + wave)) - half, -u, u - length});
                         },
                         {x, top - 6, x + length, top + 36});
    Part(c, cloth, colour, {2.0f, 3.0f});
}

// Layers are painted in order and later ones cover earlier ones, so moving a call changes what
// hides what.
Canvas Castle()
{
    const int w = 768, h = 768;
    Canvas c(w, h);
    const Rgba stone = Hex(0xc8b8a0), joint = Hex(0x6e6256);
    // The rock it stands on, rising out of the sea at the bottom.
    Shape rock = Polygon({{40, 768}, {70, 640}, {150, 600}, {320, 590}, {520, 596}, {650, 610}, {720, 650}, {750, 768}});
    // The rock darkens downwards over about its own height, from 590 to the canvas edge at 768,
    // and the noise breaks up the even gradient.
    PartPaint(c, rock, [](float x, float y) { return Mix(Hex(0x8a7e70), Hex(0x4e4650), (y - 590) / 180 + 0.3f * Fbm(x * 0.02f, y * 0.02f, 3, 3)); },
              {3.0f, 8.0f});
    // Curtain wall with battlements and a gate.
    Shape wall = Union(Box(110, 420, 660, 610), Crenellations(110, 660, 420, 22, 24));
    PartPaint(c, wall, Blocks(44, 22, stone, joint, 1), {3.0f, 7.0f});
    // The arch is half the gate's width in radius, so the opening peaks at 455, which is where the
    // portcullis bars start.
    Shape gate = Union(Box(340, 500, 430, 610), Circle(385, 500, 45));
    Part(c, Grow(gate, 8), Darker(stone, 0.2f), {3.0f, 4.0f});
    c.Fill(gate, Solid(Hex(0x2a1a18)));
    // Bars are clipped to the gate so that the outer ones follow the arch instead of running over
    // the stone.
    for (int i = 0; i < 5; ++i)
        c.Fill(Intersect(gate, Box(348 + i * 18.0f, 455, 352 + i * 18.0f, 610)), Solid(palette::Iron()));
    for (int i = 0; i < 4; ++i)
        c.Fill(Intersect(gate, Box(340, 510 + i * 24.0f, 430, 514 + i * 24.0f)), Solid(palette::Iron()));
    // The keep behind the gate, and two round towers with conical roofs.
    Shape keep = Union(Box(270, 230, 500, 430), Crenellations(270, 500, 230, 20, 22));
    PartPaint(c, keep, Blocks(40, 20, Lighter(stone, 0.05f), joint, 2), {3.0f, 7.0f});
    Window(c, 330, 290, 16, 60, true);
    Window(c, 440, 290, 16, 60, true);
    Part(c, Polygon({{385, 120}, {420, 230}, {350, 230}}), Hex(0x3a5a9a), {3.0f, 5.0f});
    Flag(c, 385, 70, 60, palette::Mustard());
    // The tower's x also serves as the seed for its stones and tiles, so the two towers share a
    // design but not a pattern.
    for (float x : {150.0f, 620.0f})
    {
        Shape tower = Box(x - 62, 260, x + 62, 612);
        // The painter takes x by value and calls Blocks anew for a pixel; the result doesn't
        // change, as the paint keeps no state.
        PartPaint(c, tower, [=](float px, float py)
                  {
                      // Blocks bend round the tower: darker towards its sides.
                      Rgba block = Blocks(36, 22, stone, joint, uint32_t(x))(px, py);
                      // The distance from the axis is 0 in the middle and 1 at the edge. Squaring
                      // it keeps the front flat: halfway out the stone darkens by only 0.11, at
                      // the edge by 0.45.
                      float side = std::fabs(px - x) / 62;
                      return Darker(block, side * side * 0.45f);
                  },
                  {3.0f, 6.0f});
        Part(c, Union(Box(x - 72, 250, x + 72, 272), Crenellations(x - 72, x + 72, 252, 16, 18)), Lighter(stone, 0.08f), {3.0f, 4.0f});
        Shape roof = Polygon({{x - 80, 236}, {x, 70}, {x + 80, 236}});
        PartPaint(c, roof, Tiles(24, 16, Hex(0xc0402e), uint32_t(x) + 7), {3.0f, 6.0f});
        Flag(c, x, 20, 54, Hex(0xc0402e));
        Window(c, x, 330, 14, 54, false);
        Window(c, x, 460, 12, 40, true);
    }
    // Ivy creeping up the left tower.
    Rng rng(9);
    // The generator is local and has a fixed seed, so the leaves don't depend on other pictures.
    for (int i = 0; i < 40; ++i)
    {
        // These two draws happen in the order written, x before y, and swapping them would
        // rearrange the ivy. The ranges cover the left half of the tower, which spans 88 to 212.
        float x = 90 + rng.Range(0, 70), y = 430 + rng.Range(0, 180);
        c.Fill(Circle(x, y, rng.Range(4, 8)), Solid(Mix(Hex(0x4a7a34), Hex(0x6a9a3a), rng.Next())));
    }
    return c;
}

Canvas ForgeBack()
{
    const int w = 640, h = 512;
    Canvas c(w, h);
    // A chimney with smoke, a stone workshop with a tiled roof and a glowing doorway.
    Shape chimney = Box(440, 40, 500, 260);
    // The chimney comes before the body and the roof so that they hide its lower end.
    PartPaint(c, chimney, Blocks(30, 16, Hex(0xa0583e), Hex(0x4a2a22), 4), {3.0f, 6.0f});
    Part(c, Box(430, 30, 510, 50), Darker(palette::Iron(), 0.1f), {3.0f, 3.0f});
    // The puffs drift up and left, growing and fading: the first has radius 14 and opacity 0.45,
    // the fourth radius 29 and opacity 0.21.
    for (int i = 0; i < 4; ++i)
        c.Fill(Circle(470 - i * 22.0f, 20 - i * 4.0f, 14 + i * 5.0f), Solid(Hex(0x9a9098, 0.45f - i * 0.08f)), 8.0f);
    Shape body = Box(60, 220, 580, 500);
    PartPaint(c, body, Blocks(52, 26, Hex(0x9a948a), Hex(0x4a443e), 5), {3.0f, 8.0f});
    Shape roof = Polygon({{30, 232}, {120, 130}, {520, 130}, {610, 232}});
    PartPaint(c, roof, Tiles(28, 18, Hex(0x6a4a5a), 6), {3.0f, 6.0f});
    // The ellipse rises 60 above the box, so the doorway peaks at 270, the point where its
    // gradient begins.
    Shape door = Union(Box(220, 330, 420, 500), Ellipse(320, 330, 100, 60));
    Part(c, Grow(door, 10), Hex(0x6a625a), {3.0f, 4.0f});
    c.Fill(door, VerticalGradient(270, Hex(0x2a1410), 500, Hex(0xd8601a)));
    // The fire glow has to be painted before the anvil, or it would wash over the dark silhouette.
    c.Fill(Ellipse(320, 470, 90, 40), Solid(Hex(0xffa040, 0.6f)), 30.0f);
    // The anvil silhouette inside, against the fire.
    c.Fill(Union(Polygon({{270, 440}, {370, 440}, {360, 456}, {282, 456}}), Box(300, 456, 340, 500)), Solid(Hex(0x1a1014)));
    Window(c, 130, 300, 24, 70, true);
    Window(c, 510, 300, 24, 70, true);
    Part(c, Gear(320, 180, 34, 10, 0.35f), palette::Brass(), {3.0f, 4.0f});
    return c;
}

Canvas ForgeFront()
{
    const int w = 640, h = 512;
    Canvas c(w, h);
    // Foreground of the forge yard: timber posts with a plank awning, a quench barrel and the
    // anvil, with clear space between for the characters.
    for (float x : {40.0f, 600.0f})
        PartPaint(c, Box(x - 14, 150, x + 14, 500), Planks(28, palette::Wood(), uint32_t(x), true), {3.0f, 5.0f});
    // The awning follows the posts because it covers their tops, which start at 150.
    Shape awning = Polygon({{0, 130}, {640, 130}, {620, 180}, {20, 180}});
    PartPaint(c, awning, Planks(40, Darker(palette::Wood(), 0.1f), 8, true), {3.0f, 6.0f});
    // Eight pennants of 75 pixels fill exactly the 600 of the awning's lower edge, from 20 to 620.
    // They start at 178, 2 pixels inside the cloth, so no gap shows.
    for (int i = 0; i < 8; ++i)
        Part(c, Polygon({{20 + i * 75.0f, 178}, {95 + i * 75.0f, 178}, {57 + i * 75.0f, 206}}), i % 2 ? palette::Scarlet() : palette::Cream(),
             {2.0f, 3.0f});
    Shape anvil = Union({Polygon({{200, 400}, {330, 400}, {360, 388}, {330, 420}, {220, 420}}), Box(245, 420, 300, 470), Box(220, 470, 325, 498)});
    PartPaint(c, anvil, VerticalGradient(388, Hex(0x6a6872), 498, Hex(0x24222a)), {3.0f, 6.0f});
    Glint(c, 250, 398, 6, 0.5f);
    // Cutting a tall ellipse off at 390 and 500 gives flat ends with bulging sides.
    Shape barrel = Intersect(Ellipse(470, 440, 52, 70), Box(400, 390, 540, 500));
    PartPaint(c, barrel, Planks(16, palette::Wood(), 9, true), {3.0f, 6.0f});
    // The hoops are slices of the barrel grown by 1 pixel, so they follow its bulge and stand out
    // slightly from the wood.
    for (float y : {404.0f, 484.0f})
        Part(c, Intersect(Grow(barrel, 1), Box(400, y - 4, 540, y + 4)), palette::Iron(), {2.0f, 2.0f});
    c.Fill(Ellipse(470, 392, 46, 8), Solid(Hex(0x3a6a8a)));
    return c;
}

Canvas ForgeFlamethrower()
{
    Canvas c(256, 128);
    Part(c, Box(40, 96, 216, 120), palette::DarkWood(), {2.5f, 4.0f});
    Part(c, Union(Capsule(60, 64, 200, 54, 14), Circle(70, 64, 26)), palette::Copper(), {3.0f, 5.0f});
    Part(c, Polygon({{196, 40}, {240, 32}, {240, 76}, {196, 68}}), palette::Brass(), {3.0f, 4.0f});
    for (float x : {110.0f, 150.0f})
        Part(c, Box(x - 4, 44, x + 4, 74), palette::Brass(), {1.5f, 2.0f});
    // The dial shares its centre with the round end of the tank, and the needle starts from the
    // same point, so the three have to move together.
    Part(c, Circle(70, 64, 12), palette::Cream(), {2.0f, 2.0f});
    c.Fill(Capsule(70, 64, 76, 57, 1.5f), Solid(Hex(0xd8342a)));
    return c;
}

// ---- the city -----------------------------------------------------------------------

Canvas CityBack()
{
    // A hazy skyline of towers, domes and a clock tower, seamless left to right.
    const int w = 1024, h = 512;
    Canvas c(w, h);
    Rng rng(31);
    const Rgba haze = Hex(0x8a86a8);
    for (int i = 0; i < 16; ++i)
    {
        // One generator feeds all the towers, with x, width and top drawn in that order. An extra
        // draw anywhere in the loop changes all the towers after it.
        float x = i * 64.0f + rng.Range(-6, 6), width = rng.Range(26, 44), top = rng.Range(180, 330);
        Shape tower = Box(x - width / 2, top, x + width / 2, h);
        // Towers 0, 3, 6 and so on get a dome as wide as the wall; the others get a spire as high
        // as they are wide, with eaves 4 pixels out on both sides.
        Shape cap = i % 3 == 0 ? Circle(x, top, width / 2) : Polygon({{x - width / 2 - 4, top}, {x, top - width}, {x + width / 2 + 4, top}});
        Shape building = Union(tower, cap);
        c.Fill(building, Solid(Mix(haze, Hex(0x6a6688), rng.Next() * 0.5f)));
        // Window slits start 20 below the roof line and repeat every 34 down to 20 above the
        // bottom, so tall towers get more of them.
        for (float wy = top + 20; wy < h - 20; wy += 34)
            c.Fill(Box(x - 4, wy, x + 4, wy + 12), Solid(Hex(0xf8d890, 0.5f)));
    }
    Shape clock = Union({Box(690, 90, 770, 512), Polygon({{680, 92}, {730, 20}, {780, 92}})});
    c.Fill(clock, Solid(Hex(0x76729a)));
    c.Fill(Circle(730, 140, 26), Solid(Hex(0xf0e0b0, 0.8f)));
    c.Fill(Capsule(730, 140, 730, 122, 2.5f), Solid(Hex(0x4a4668)));
    c.Fill(Capsule(730, 140, 744, 146, 2.5f), Solid(Hex(0x4a4668)));
    // Both ends of the gradient have the same colour and differ only in opacity, so the mist
    // thickens downwards without a visible edge. It is painted last to veil the feet of the clock
    // tower as well.
    c.Fill(Box(0, h * 0.7f, w, h), VerticalGradient(h * 0.7f, Hex(0xb8b0c8, 0.0f), h, Hex(0xb8b0c8, 0.7f)));
    return c;
}

// MarketBack draws this same row into its own picture, so a change here alters both images.
Canvas Houses()
{
    // A row of narrow, colourful houses with tiled roofs; ten across, seamless left to right.
    const int w = 1024, h = 384;
    Canvas c(w, h);
    const unsigned walls[5] = {0xe8c8a0, 0xc8705a, 0x8aa8b8, 0xe0b050, 0xb89ac0};
    for (int i = 0; i < 10; ++i)
    {
        // The remainder runs 0, 2, 4, 1, 3 and repeats, giving tops of 110, 138, 166, 124 and 152.
        // No two neighbours are equally high, not even the last house and the first when the
        // picture repeats.
        float x0 = i * 102.4f, x1 = x0 + 102.4f, top = 110 + (i * 37 % 5) * 14.0f;
        Shape wall = Box(x0, top, x1, h);
        PartPaint(c, wall, Blocks(34, 17, Hex(walls[i % 5]), Darker(Hex(walls[i % 5]), 0.3f), 40 + i, 1.0f), {2.5f, 5.0f});
        Shape roof = Polygon({{x0 - 6, top + 2}, {(x0 + x1) / 2, top - 70}, {x1 + 6, top + 2}});
        // Wall colour and height both repeat after five houses, but the roof colour alternates, so
        // house 0 and house 5 still differ.
        PartPaint(c, roof, Tiles(20, 13, i % 2 ? Hex(0xb0402e) : Hex(0x5a6a8a), 50 + i), {2.5f, 5.0f});
        // A house has its left window lit, its right one lit or neither, in turn, and never both.
        Window(c, (x0 + x1) / 2 - 22, top + 40, 12, 44, (i % 3) == 0);
        Window(c, (x0 + x1) / 2 + 22, top + 40, 12, 44, (i % 3) == 1);
        Shape door = Union(Box((x0 + x1) / 2 - 16, h - 70, (x0 + x1) / 2 + 16, h), Circle((x0 + x1) / 2, h - 70, 16));
        PartPaint(c, door, Planks(8, palette::DarkWood(), 60 + i), {2.5f, 3.0f});
        // The ledge fits between the windows, which end at top + 84, and the door arch, which
        // peaks at 298; on the lowest house it spans 276 to 284.
        Part(c, Box(x0 + 8, top + 110, x1 - 8, top + 118), palette::Wood(), {2.0f, 2.0f});
    }
    return c;
}

Canvas AnchorPiece()
{
    Canvas c(256, 256);
    // With y growing downwards, the angles from 0.15 to 0.85 Pi trace the lower part of the
    // circle. The two flukes are mirrored about x 128 and sit on the ends of that arc.
    Shape anchor = Union({Capsule(128, 40, 128, 210, 10), Capsule(86, 70, 170, 70, 8), Ring(128, 30, 18, 6),
                          Arc(128, 150, 74, 10, Pi * 0.15f, Pi * 0.85f),
                          Polygon({{52, 182}, {40, 150}, {76, 166}}), Polygon({{204, 182}, {216, 150}, {180, 166}})});
    Part(c, anchor, palette::Iron(), {3.5f, 6.0f});
    c.Fill(Capsule(120, 60, 122, 190, 2.0f), Solid(Hex(0xffffff, 0.2f)));
    return c;
}

Canvas Stick()
{
    Canvas c(64, 512);
    // RoundedBox takes a centre and half sizes, so the stick runs from 12 to 508 in height. The
    // cap painted last covers its upper end.
    PartPaint(c, RoundedBox(32, 260, 20, 248, 8), Planks(40, palette::Wood(), 61, true), {3.0f, 5.0f});
    for (float y : {60.0f, 200.0f, 380.0f})
        Part(c, RoundedBox(32, y, 24, 8, 4), Hex(0xc8a870), {2.0f, 2.0f});
    Part(c, Ellipse(32, 16, 24, 10), Darker(palette::Wood(), 0.1f), {3.0f, 3.0f});
    return c;
}

Canvas FrontColumn()
{
    Canvas c(128, 768);
    const Rgba marble = Hex(0xe0d6c4);
    // The shaft is 80 wide and a flute 16, so exactly five fit and both edges end on the same dark
    // phase.
    PartPaint(c, Box(24, 80, 104, 700), [=](float x, float)
              {
                  // Flutes: light and dark bands down the shaft.
                  float flute = 0.5f + 0.5f * std::cos((x - 24) * 2 * Pi / 16);
                  float side = std::fabs(x - 64) / 40;
                  return Darker(Mix(marble, Darker(marble, 0.18f), flute), side * side * 0.4f);
              },
              {3.0f, 4.0f});
    // The tuples hold the height position, half height and half width, while RoundedBox wants the
    // width first. Both slabs overlap the shaft's ends, at 80 and 700, so no seam is left.
    for (auto [y, hh, hw] : {std::tuple{60.0f, 22.0f, 58.0f}, std::tuple{716.0f, 24.0f, 60.0f}})
        Part(c, RoundedBox(64, y, hw, hh, 6), Lighter(marble, 0.05f), {3.0f, 5.0f});
    Part(c, Union(Circle(20, 48, 14), Circle(108, 48, 14)), Lighter(marble, 0.05f), {3.0f, 3.0f});
    return c;
}

Canvas BigArch()
{
    const int w = 1024, h = 768;
    Canvas c(w, h);
    // The circle's radius of 272 matches half the box, 240 to 784. The opening reaches 769, one
    // past the wall, so no sliver of stone stays along the bottom.
    Shape arch = Subtract(Box(40, 80, 984, 768), Union(Box(240, 380, 784, 769), Circle(512, 380, 272)));
    PartPaint(c, arch, Blocks(64, 32, Hex(0xb8a890), Hex(0x5a4e44), 70), {4.0f, 10.0f});
    // Voussoirs: the wedge stones round the opening.
    for (int i = 0; i <= 12; ++i)
    {
        float a = Pi + i * Pi / 12;
        float x0 = 512 + std::cos(a) * 272, y0 = 380 + std::sin(a) * 272;
        float x1 = 512 + std::cos(a) * 330, y1 = 380 + std::sin(a) * 330;
        c.Fill(Capsule(x0, y0, x1, y1, 2.0f), Solid(Hex(0x5a4e44)));
    }
    // The keystone goes over the middle line (i = 6, straight up at x 512), and the cornice then
    // covers part of the keystone.
    Part(c, Polygon({{482, 40}, {542, 40}, {532, 116}, {492, 116}}), Hex(0xd8c8a8), {3.0f, 5.0f});
    Part(c, Box(20, 60, 1004, 92), Lighter(Hex(0xb8a890), 0.1f), {3.0f, 5.0f});
    // The water stain is clipped to the stone so that the opening stays untinted.
    c.Fill(Intersect(arch, Box(0, 690, w, h)), Solid(Hex(0x1e3a48, 0.5f)), 4.0f);
    // Moss and hanging vines under the cornice.
    Rng rng(71);
    for (int i = 0; i < 30; ++i)
    {
        float x = rng.Range(60, 960), length = rng.Range(20, 90);
        // Vines start at 94, just under the cornice, which ends at 92. Clipping to the arch stops
        // them from hanging across the opening.
        c.Fill(Intersect(Capsule(x, 94, x + rng.Range(-6, 6), 94 + length, 3), arch), Solid(Hex(0x5a8a3a, 0.9f)));
    }
    return c;
}

Canvas Floor()
{
    Canvas c(512, 64);
    c.Fill(Box(0, 0, 512, 64), Blocks(64, 30, Hex(0xa89c8a), Hex(0x4e463e), 80));
    // The ink line and the pale strip below it come after the stones, since they mark the upper
    // edge of the floor over the first 8 rows.
    c.Fill(Box(0, 0, 512, 4), Solid(palette::Ink()));
    c.Fill(Box(0, 4, 512, 8), Solid(Hex(0xffffff, 0.25f)));
    return c;
}

Canvas BrokenDash()
{
    Canvas c(256, 192);
    Shape engine = Union({Capsule(50, 100, 190, 90, 40), Polygon({{180, 60}, {246, 40}, {246, 150}, {180, 124}})});
    Part(c, engine, palette::Copper(), {3.0f, 7.0f});
    for (float x : {90.0f, 140.0f})
        Part(c, Box(x - 6, 52, x + 6, 140), palette::Brass(), {2.0f, 3.0f});
    // A torn hole with bent edges, and a crack.
    Shape hole = Polygon({{100, 80}, {130, 66}, {150, 84}, {138, 112}, {108, 108}});
    Part(c, Grow(hole, 4), Darker(palette::Copper(), 0.3f), {2.0f, 2.0f});
    c.Fill(hole, Solid(Hex(0x140a0a)));
    // The crack begins at (150, 84), a corner of the hole, so both have to move together.
    c.Fill(Union(Capsule(150, 84, 176, 70, 1.6f), Capsule(176, 70, 186, 82, 1.4f)), Solid(palette::Ink()));
    // The loose bar turns about (225, 155), its own centre, so it tilts without shifting.
    Part(c, Rotate(Box(200, 150, 250, 160), 225, 155, 0.4f), palette::Iron(), {2.0f, 2.0f});
    return c;
}

// ---- the home harbour ---------------------------------------------------------------

Canvas House()
{
    const int w = 512, h = 512;
    Canvas c(w, h);
    Shape walls = Box(70, 200, 450, 500);
    PartPaint(c, walls, Planks(30, Hex(0x6a8aa0), 90, true), {3.0f, 8.0f});
    // The stone footing covers the lowest 80 pixels of the planks; the door comes later because it
    // cuts through both.
    PartPaint(c, Box(70, 420, 450, 500), Blocks(46, 24, Hex(0xa89c8a), Hex(0x4e463e), 91), {3.0f, 5.0f});
    Shape roof = Polygon({{40, 214}, {256, 40}, {472, 214}});
    PartPaint(c, roof, Tiles(30, 20, Hex(0xb0402e), 92), {3.0f, 8.0f});
    Window(c, 150, 250, 26, 90, true);
    Window(c, 370, 250, 26, 90, false);
    Shape door = Union(Box(220, 350, 292, 500), Circle(256, 350, 36));
    PartPaint(c, door, Planks(12, palette::DarkWood(), 93), {3.0f, 4.0f});
    Part(c, Circle(278, 430, 5), palette::Brass(), {1.5f, 1.5f});
    // The workshop sign: a cog on a bracket.
    Part(c, Capsule(440, 230, 500, 230, 4), palette::Iron(), {2.0f, 2.0f});
    Part(c, Gear(484, 270, 26, 9, 0.35f), palette::Brass(), {3.0f, 4.0f});
    // This chimney is painted after the roof and stands in front of its slope, unlike the forge's,
    // which rises from behind.
    PartPaint(c, Box(340, 110, 380, 180), Blocks(20, 12, Hex(0xa0583e), Hex(0x4a2a22), 94), {3.0f, 4.0f});
    return c;
}

Canvas Dock()
{
    // A wooden pier seamless left to right: deck planks over posts standing in the water.
    const int w = 1024, h = 192;
    Canvas c(w, h);
    for (int i = 0; i < 8; ++i)
    {
        // Posts stand 64 in from both ends and 128 apart, so the spacing carries on unbroken where
        // two copies meet.
        float x = 64 + i * 128.0f;
        PartPaint(c, Box(x - 14, 40, x + 14, 192), Planks(28, Darker(palette::Wood(), 0.2f), uint32_t(100 + i)), {3.0f, 5.0f});
        c.Fill(Box(x - 14, 150, x + 14, 192), Solid(Hex(0x1e3a48, 0.5f)));
    }
    // The deck hides the tops of the posts, so it has to follow them. Sixteen planks of 64 fill
    // the width exactly.
    c.Fill(Box(0, 14, w, 48), Planks(64, palette::Wood(), 110, true));
    c.Fill(Box(0, 10, w, 14), Solid(palette::Ink()));
    c.Fill(Box(0, 48, w, 52), Solid(palette::Ink()));
    c.Fill(Box(0, 14, w, 18), Solid(Hex(0xffffff, 0.2f)));
    // One nail per plank, in its middle: planks start at multiples of 64 and nails sit 32 further
    // on.
    for (int i = 0; i < 16; ++i)
        c.Fill(Circle(32 + i * 64.0f, 30, 2.0f), Solid(palette::Iron()));
    return c;
}

Canvas Hangar()
{
    const int w = 1024, h = 768;
    Canvas c(w, h);
    Shape shed = Union(Box(40, 240, 984, 768), Ellipse(512, 250, 472, 180));
    shed = Intersect(shed, Box(40, 60, 984, 768));
    PartPaint(c, shed, Planks(48, Hex(0x8a5a3a), 120, true), {4.0f, 12.0f});
    // Curved roof ribs, and the great doorway the ship sails through.
    for (int i = 1; i < 6; ++i)
        c.Fill(Intersect(Intersect(Ring(512, 250, 472 - i * 10.0f, 2.0f), Box(40, 60, 984, 250)), shed), Solid(Hex(0x3a2418, 0.5f)));
    // The ellipse is as wide as the box and rises 120 above 370, so the doorway peaks at 250,
    // where its gradient starts.
    Shape door = Union(Box(220, 360, 804, 768), Ellipse(512, 370, 292, 120));
    Part(c, Grow(door, 14), palette::Iron(), {4.0f, 6.0f});
    c.Fill(door, VerticalGradient(250, Hex(0x1a1018), 768, Hex(0x3a2a24)));
    // The half step in the sine makes the row of studs symmetrical: the outer ones sit near 358
    // and the middle ones near 263.
    for (int i = 0; i < 12; ++i)
        c.Fill(Circle(240 + i * 49.0f, 372 - 110 * std::sin(Pi * (i + 0.5f) / 12), 4), Solid(palette::Brass()));
    Window(c, 120, 400, 30, 100, true);
    Window(c, 904, 400, 30, 100, true);
    Part(c, Gear(512, 170, 50, 12, 0.4f), palette::Brass(), {3.0f, 5.0f});
    return c;
}

Canvas Lighthouse()
{
    const int w = 256, h = 768;
    Canvas c(w, h);
    Shape tower = Polygon({{60, 740}, {90, 200}, {166, 200}, {196, 740}});
    PartPaint(c, tower, [](float x, float y)
              {
                  // Bands are 90 high and counted from the canvas top, not from the tower: it
                  // starts at 200 inside band 2, which is cream, and band 3 from 270 is red.
                  Rgba band = int(y / 90) % 2 ? Hex(0xd8402e) : palette::Cream();
                  // The shading uses a fixed width of 120, so the wide foot gets darker at its
                  // edge (68 / 120) than the narrow top (38 / 120).
                  return Darker(band, std::fabs(x - 128) / 120);
              },
              {3.0f, 8.0f});
    Part(c, Box(70, 176, 186, 204), palette::Iron(), {3.0f, 4.0f});
    Part(c, Box(92, 110, 164, 176), Hex(0xffe8a0), {3.0f, 3.0f});
    // The glow goes over the lantern but before the bars and the roof, which keeps those crisp.
    c.Fill(Circle(128, 143, 60), Solid(Hex(0xfff0b0, 0.4f)), 50.0f);
    for (float x : {110.0f, 128.0f, 146.0f})
        c.Fill(Box(x - 1.5f, 110, x + 1.5f, 176), Solid(palette::Iron()));
    Part(c, Polygon({{84, 112}, {128, 60}, {172, 112}}), Hex(0x3a3a4a), {3.0f, 4.0f});
    Part(c, Box(40, 730, 216, 768), Hex(0x8a8070), {3.0f, 4.0f});
    Window(c, 128, 320, 14, 40, true);
    Window(c, 128, 520, 14, 40, false);
    return c;
}

Canvas Door()
{
    Canvas c(128, 256);
    // The circle's radius is half the width of the box, so the arch meets the sides without a step
    // and peaks at 10.
    Shape door = Union(Box(14, 60, 114, 250), Circle(64, 60, 50));
    PartPaint(c, door, Planks(20, palette::Wood(), 130), {3.0f, 6.0f});
    for (float y : {90.0f, 200.0f})
        Part(c, Box(14, y - 6, 114, y + 6), palette::Iron(), {2.0f, 2.0f});
    Part(c, Ring(96, 150, 8, 2), palette::Brass(), {1.5f, 1.5f});
    return c;
}

// The body has no head; DummyHead paints that on a canvas of its own.
Canvas Dummy()
{
    Canvas c(128, 192);
    Part(c, Capsule(64, 60, 64, 186, 6), palette::DarkWood(), {2.5f, 3.0f});
    Part(c, Capsule(24, 90, 104, 90, 5), palette::DarkWood(), {2.5f, 3.0f});
    Shape sack = Ellipse(64, 120, 34, 44);
    // Mixing x and y in the sine slants the stripes, which reads as coarse sackcloth.
    PartPaint(c, sack, [](float x, float y) { return Mix(Hex(0xd8b870), Hex(0xb89050), 0.5f + 0.5f * std::sin(x * 0.6f + y * 0.2f)); },
              {3.0f, 6.0f});
    for (float y : {96.0f, 146.0f})
        c.Fill(Intersect(sack, Box(0, y - 3, 128, y + 3)), Solid(Hex(0x8a5a3a)));
    // Straw poking out at the bottom.
    for (int i = 0; i < 7; ++i)
        c.Fill(Capsule(50 + i * 5.0f, 160, 46 + i * 6.0f, 172, 1.2f), Solid(Hex(0xe8c860)));
    return c;
}

Canvas DummyHead()
{
    Canvas c(96, 96);
    Part(c, Circle(48, 50, 36), Hex(0xd8b870), {3.0f, 6.0f});
    // A painted target on the face.
    c.Fill(Ring(48, 50, 20, 4), Solid(Hex(0xd8342a)));
    c.Fill(Circle(48, 50, 8), Solid(Hex(0xd8342a)));
    c.Fill(Capsule(20, 18, 40, 26, 4), Solid(Hex(0xe8c860)));
    return c;
}

// ---- the last level -----------------------------------------------------------------

Canvas HangarBack()
{
    const int w = 1024, h = 512;
    Canvas c(w, h);
    c.Fill(Box(0, 0, w, h), Planks(56, Hex(0x6a4630), 140, true));
    for (float x : {128.0f, 512.0f, 896.0f})
        Part(c, Box(x - 20, 0, x + 20, h), Darker(palette::Wood(), 0.15f), {3.0f, 5.0f});
    Part(c, Box(0, 40, w, 70), Darker(palette::Wood(), 0.1f), {3.0f, 5.0f});
    // Lamps hanging from the beam, tools on the wall.
    for (float x : {320.0f, 704.0f})
    {
        c.Fill(Capsule(x, 70, x, 130, 1.5f), Solid(palette::Ink()));
        // The halo is painted before the shade and the bulb, so it lies behind them.
        c.Fill(Circle(x, 150, 70), Solid(Hex(0xffd080, 0.3f)), 60.0f);
        Part(c, Polygon({{x - 26, 150}, {x - 12, 128}, {x + 12, 128}, {x + 26, 150}}), palette::Brass(), {2.5f, 3.0f});
        c.Fill(Ellipse(x, 154, 10, 6), Solid(Hex(0xfff0b0)));
    }
    Part(c, Gear(240, 300, 44, 10, 0.35f), palette::Brass(), {3.0f, 5.0f});
    Part(c, Gear(300, 350, 28, 8, 0.35f), palette::Copper(), {3.0f, 4.0f});
    // Cutting a slot from the top of the circle leaves two jaws, which makes a spanner; the handle
    // starts inside the circle so that the two join.
    Part(c, Union(Capsule(760, 250, 760, 380, 6), Subtract(Circle(760, 240, 20), Box(752, 210, 768, 240))), palette::Steel(), {3.0f, 4.0f});
    Part(c, Union(Capsule(820, 250, 820, 380, 6), Box(800, 240, 840, 262)), palette::Steel(), {3.0f, 4.0f});
    // The floor shadow comes last, so it darkens the posts as well as the wall.
    c.Fill(Box(0, 440, w, h), Solid(Hex(0x2a1a14, 0.5f)));
    return c;
}

Canvas Stall()
{
    Canvas c(384, 384);
    for (float x : {40.0f, 344.0f})
        Part(c, Box(x - 8, 100, x + 8, 372), palette::Wood(), {2.5f, 3.0f});
    Shape awning = Polygon({{12, 110}, {60, 40}, {324, 40}, {372, 110}});
    PartPaint(c, awning, [](float x, float) { return int(std::floor(x / 36)) % 2 ? palette::Scarlet() : palette::Cream(); }, {3.0f, 6.0f});
    // Scallops are 36 wide and the first begins at 12, so ten of them end at 372, exactly the
    // lower edge of the awning.
    for (int i = 0; i < 10; ++i)
        Part(c, Circle(30 + i * 36.0f, 112, 18), i % 2 ? palette::Scarlet() : palette::Cream(), {2.5f, 3.0f});
    PartPaint(c, Box(30, 250, 354, 372), Planks(40, palette::Wood(), 150, true), {3.0f, 6.0f});
    Part(c, Box(20, 236, 364, 256), Darker(palette::Wood(), 0.1f), {3.0f, 3.0f});
    // Crates of fruit on the counter.
    const unsigned fruit[3] = {0xe8402a, 0xf0a020, 0x7ab83a};
    for (int k = 0; k < 3; ++k)
    {
        float x = 90 + k * 102.0f;
        // Each crate has its own generator, so changing one heap leaves the others as they are.
        Rng rng(160 + k);
        for (int i = 0; i < 9; ++i)
            Part(c, Circle(x - 30 + (i % 3) * 30 + rng.Range(-4, 4), 214 - (i / 3) * 12.0f, 13), Hex(fruit[k]), {2.0f, 3.0f});
        // The crate follows its fruit and hides the lower part of the bottom layer, so the heap
        // seems to lie inside. The false lays its planks flat.
        PartPaint(c, Box(x - 44, 216, x + 44, 240), Planks(22, Hex(0xc89a5a), 170 + k, false), {2.5f, 3.0f});
    }
    return c;
}

Canvas MarketBack()
{
    const int w = 1024, h = 512;
    Canvas c = Houses();
    Canvas back(w, h);
    // The houses are 384 high, so they are drawn 128 down. Their feet meet the bottom edge and the
    // space above is left for the bunting.
    back.Draw(c, 0, h - c.Height());
    // Bunting strung across the square.
    for (int string = 0; string < 2; ++string)
    {
        float y0 = 60 + string * 60.0f;
        for (int i = 0; i < 24; ++i)
        {
            // The sag is a half wave over 512 pixels: 0 at the ends and the middle of the picture,
            // 20 at 256 and 768. That makes two swags which also meet when the picture repeats.
            float x = i * w / 24.0f + 20, sag = 20 * std::sin(Pi * std::fmod(x, 512.0f) / 512.0f);
            Part(back, Polygon({{x - 14, y0 + sag}, {x + 14, y0 + sag}, {x, y0 + sag + 26}}), i % 3 == 0 ? palette::Scarlet() : i % 3 == 1 ? palette::Mustard() : palette::Teal(),
                 {2.0f, 2.0f});
        }
        // The cord repeats the sag formula of the pennants, so a change to one needs the same
        // change in the other. It is 2.4 thick, and the bounds leave room for its lowest point at
        // y0 + 21.2.
        back.Fill(Custom([=](float x, float y) { return std::fabs(y - y0 - 20 * std::sin(Pi * std::fmod(x, 512.0f) / 512.0f)) - 1.2f; }, {0, y0 - 4, float(w), y0 + 26}),
                  Solid(palette::Ink()));
    }
    return back;
}
} // namespace

// Paints the pictures one after another and hands each over as PNG data under its path. The
// painters share no random state, so the order of these calls doesn't affect the images.
void MakeBuildings(GeneratedFiles& out)
{
    const std::string dir = "Assets/Sprites/Scenery/";
    out.Put(dir + "Castle.png", Castle().EncodePng());
    out.Put(dir + "Forge_back.png", ForgeBack().EncodePng());
    out.Put(dir + "Forge_front.png", ForgeFront().EncodePng());
    out.Put(dir + "Forge_flamethrower.png", ForgeFlamethrower().EncodePng());
    out.Put(dir + "City/CityBack.png", CityBack().EncodePng());
    out.Put(dir + "City/Houses.png", Houses().EncodePng());
    out.Put(dir + "City/Anchor.png", AnchorPiece().EncodePng());
    out.Put(dir + "City/Stick.png", Stick().EncodePng());
    out.Put(dir + "City/FrontColumn.png", FrontColumn().EncodePng());
    out.Put(dir + "City/BigArch.png", BigArch().EncodePng());
    out.Put(dir + "City/Floor.png", Floor().EncodePng());
    out.Put(dir + "City/BrokenDash.png", BrokenDash().EncodePng());
    out.Put(dir + "Hub/House.png", House().EncodePng());
    out.Put(dir + "Hub/Dock.png", Dock().EncodePng());
    out.Put(dir + "Hub/Hangar.png", Hangar().EncodePng());
    out.Put(dir + "Hub/Lighthouse.png", Lighthouse().EncodePng());
    out.Put(dir + "Hub/Door.png", Door().EncodePng());
    out.Put(dir + "Hub/Dummy.png", Dummy().EncodePng());
    out.Put(dir + "Hub/DummyHead.png", DummyHead().EncodePng());
    out.Put(dir + "Hangar/HangarBack.png", HangarBack().EncodePng());
    out.Put(dir + "Market/Stall.png", Stall().EncodePng());
    out.Put(dir + "Market/MarketBack.png", MarketBack().EncodePng());
}
} // namespace art
