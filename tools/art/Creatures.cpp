// The small animated creatures: the harbour chicken (walking and pecking) and the sonar's
// little brass deck-hand who runs out along the deck and back, plus the sonar device he
// belongs to and its aura. Like Dezira they are drawn from poses, one per frame.
#include "tools/art/Families.h"
#include "tools/art/Sheet.h"
#include "tools/art/Style.h"

#include <cmath>

namespace art
{
namespace
{
PartStyle Small()
{
    return {1.3f, 1.8f, 1.2f};
}

// A chicken facing right in a 64 x 64 cell: bob lifts the body, peck lowers the head, the
// legs swing by their angles (from straight down).
Canvas Chicken(float bob, float peck, float nearLeg, float farLeg, float wing)
{
    Canvas c(64, 64);
    const float bx = 30, by = 38 - bob;
    auto leg = [&](float angle, float tint)
    {
        float hx = bx + 2, hy = by + 8;
        float fx = hx + std::sin(angle) * 12, fy = hy + std::cos(angle) * 12;
        Rgba orange = Darker(Hex(0xf0a020), tint);
        c.Fill(Capsule(hx, hy, fx, fy, 1.5f), Solid(orange));
        c.Fill(Capsule(fx, fy, fx + 5, fy, 1.3f), Solid(orange));
        c.Fill(Capsule(fx, fy, fx - 3, fy + 0.5f, 1.1f), Solid(orange));
    };
    leg(farLeg, 0.3f);
    // Tail feathers, body, then the neck and head.
    Part(c, Polygon({{bx - 10, by - 2}, {bx - 20, by - 14}, {bx - 16, by - 2}, {bx - 21, by - 6}, {bx - 12, by + 4}}), Hex(0xe8e0d0), Small());
    Part(c, Ellipse(bx, by, 14, 10.5f), Hex(0xfaf4e8), Small());
    Part(c, Rotate(Ellipse(bx - 1, by + 1, 8, 5), bx - 1, by + 1, -0.3f - wing), Hex(0xe6dcc8), Small());
    const float hx = bx + 11 + peck * 6, hy = by - 12 + peck * 14;
    Part(c, Tapered(bx + 7, by - 3, hx, hy, 6.0f, 5.0f), Hex(0xfaf4e8), Small());
    Part(c, Union({Circle(hx - 1, hy - 6, 2.4f), Circle(hx + 2, hy - 6.5f, 2.6f), Circle(hx + 4.5f, hy - 5, 2.0f)}), Hex(0xd8342a), Small());
    Part(c, Polygon({{hx + 4, hy - 1.5f}, {hx + 10, hy + 0.5f}, {hx + 4, hy + 2}}), Hex(0xf0b020), Small());
    Part(c, Ellipse(hx + 3, hy + 4.5f, 1.5f, 2.4f), Hex(0xd8342a), Small());
    c.Fill(Circle(hx + 1.5f, hy - 1.5f, 1.3f), Solid(palette::Ink()));
    leg(nearLeg, 0.0f);
    return c;
}

// The deck-hand: a barrel-bodied brass automaton with one glowing eye and a little funnel.
Canvas DeckHand(float phase)
{
    Canvas c(64, 64);
    const float swing = std::sin(phase), bob = std::fabs(std::cos(phase)) * 2.0f;
    const float hx = 30, hy = 40 - bob;
    auto leg = [&](float angle, float tint)
    {
        float kx = hx + std::sin(angle) * 8, ky = hy + std::cos(angle) * 8;
        float knee = 0.2f + 0.9f * std::max(0.0f, std::cos(phase + (tint > 0 ? Pi : 0)));
        float fx = kx + std::sin(angle - knee) * 8, fy = ky + std::cos(angle - knee) * 8;
        Rgba metal = Darker(palette::Iron(), tint);
        Part(c, Capsule(hx, hy, kx, ky, 2.4f), metal, Small());
        Part(c, Capsule(kx, ky, fx, fy, 2.2f), metal, Small());
        Part(c, Capsule(fx - 1, fy + 1, fx + 4, fy + 1, 2.2f), Darker(palette::Copper(), tint), Small());
    };
    leg(-0.7f * swing, 0.3f);
    Part(c, Capsule(hx - 2, hy - 16, hx - 10 + swing * 6, hy - 6, 2.2f), Darker(palette::Iron(), 0.3f), Small());
    // The body: a riveted brass barrel leaning into the run.
    Shape body = Rotate(RoundedBox(hx, hy - 12, 9, 11, 5), hx, hy - 12, 0.2f);
    Part(c, body, palette::Brass(), Small());
    c.Fill(Intersect(body, Box(0, hy - 13, 64, hy - 11)), Solid(Darker(palette::Brass(), 0.4f)));
    Part(c, Capsule(hx + 6, hy - 24, hx + 7, hy - 30, 2.0f), palette::Iron(), Small());
    const float headX = hx + 3, headY = hy - 28;
    Part(c, Circle(headX, headY, 8), palette::Copper(), Small());
    c.Fill(Circle(headX + 4, headY, 5), Solid(Hex(0x7ae0f0, 0.35f)), 4.0f);
    Part(c, Circle(headX + 4, headY, 3), Hex(0x7ae0f0), Small());
    Glint(c, headX + 3, headY - 1, 1.0f, 0.9f);
    leg(0.7f * swing, 0.0f);
    Part(c, Capsule(hx + 2, hy - 16, hx + 8 - swing * 6, hy - 6, 2.2f), palette::Iron(), Small());
    return c;
}

Canvas SonarDevice()
{
    Canvas c(128, 128);
    Part(c, RoundedBox(64, 96, 44, 24, 8), palette::Wood(), {2.5f, 4.0f});
    Part(c, Capsule(64, 72, 64, 48, 5), palette::Iron(), {2.5f, 3.0f});
    // The dish, and a round screen with a sweep line and a blip.
    Part(c, Subtract(Circle(64, 36, 30), Circle(64, 18, 30)), palette::Brass(), {2.5f, 4.0f});
    Part(c, Circle(64, 96, 17), palette::Brass(), {2.0f, 3.0f});
    c.Fill(Circle(64, 96, 13), RadialGradient(64, 96, 14, Hex(0x3aff9a), Hex(0x0a3a2a)));
    c.Fill(Ring(64, 96, 7, 0.7f), Solid(Hex(0xbaffd8, 0.6f)));
    c.Fill(Capsule(64, 96, 73, 88, 1.0f), Solid(Hex(0xeaffee)));
    c.Fill(Circle(70, 101, 1.8f), Solid(Hex(0xeaffee)));
    for (float x : {26.0f, 102.0f})
        Part(c, Circle(x, 96, 4), palette::Brass(), {1.5f, 1.5f});
    return c;
}

Canvas SonarAura()
{
    Canvas c(256, 256);
    c.Fill(Ring(128, 128, 100, 10), Solid(Hex(0xffffff, 0.7f)), 14.0f);
    c.Fill(Ring(128, 128, 100, 3), Solid(palette::White()));
    c.Fill(Circle(128, 128, 90), Solid(Hex(0xffffff, 0.15f)), 40.0f);
    return c;
}
} // namespace

void MakeCreatures(GeneratedFiles& out)
{
    SheetBuilder chickens("Assets/Sprites/Creatures/Chicken.png", 64, 64, 8);
    std::vector<std::string> walk, idle;
    for (int i = 0; i < 6; ++i)
    {
        float phase = i * 2 * Pi / 6;
        walk.push_back("chicken_walk_" + std::to_string(i));
        chickens.AddFrame(walk.back(), Chicken(1.5f * std::fabs(std::sin(phase)), 0.1f * std::sin(phase * 2), 0.6f * std::sin(phase),
                                               -0.6f * std::sin(phase), 0.15f * std::sin(phase)));
    }
    for (int i = 0; i < 2; ++i)
    {
        idle.push_back("chicken_idle_" + std::to_string(i));
        chickens.AddFrame(idle.back(), Chicken(0, i == 0 ? 0.2f : 1.0f, 0.1f, -0.1f, 0));
    }
    chickens.AddAnimation("a_chicken_walk", walk, 0.09f);
    chickens.AddAnimation("a_chicken_idle", idle, 0.3f);
    chickens.Write(out);

    SheetBuilder figure("Assets/Sprites/Ship/SonarFigure.png", 64, 64, 6);
    std::vector<std::string> run;
    for (int i = 0; i < 6; ++i)
    {
        run.push_back("sonar_run_" + std::to_string(i));
        figure.AddFrame(run.back(), DeckHand(i * 2 * Pi / 6));
    }
    figure.AddAnimation("a_sonar_run", run, 0.07f);
    figure.Write(out);

    out.Put("Assets/Sprites/Ship/Sonar.png", SonarDevice().EncodePng());
    out.Put("Assets/Sprites/Ship/SonarAura.png", SonarAura().EncodePng());
}
} // namespace art
