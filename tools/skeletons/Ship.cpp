// The ship: a cut-away paddle steamer in six skeletons drawn in the ship's own coordinates
// around one origin (the centre of the hull, 40 pixels to a unit of the playing field), so
// the ship rig places them all at the same point under "Ship" and they fit together. The
// hull is open on the near side between the upper deck and the hold's floor, so the hold
// reads as the ship's inside: its back wall, boiler and flywheel show through. Each part has
// the skins "default" and "normal" (whole), "broken1" (cracked) and "broken2" (holed,
// patched). The parts share the moves "idle" (bobbing on the swell), "up" and "down"
// (pitching as the wheel steers), "dash_anticip" (gathering back) and "dash" (lunging
// forward); the bow and the jaws also play "shootFlamethrower", and the stern wheel and the
// flywheel turn in "idle".
#include "ShipParts.h"

#include <cmath>
#include <string>

namespace
{
    // The layout the decks and walls of the playing field fix (ship pixels, y up).
    constexpr float DeckTop = 72, DeckUnder = 48, FloorTop = -280, FloorUnder = -302, Keel = -400;
    constexpr float HoldLeft = -480, HoldRight = 480, BowOpening = 400;
    constexpr float ShelfLeft = -460, ShelfRight = -240, ShelfTop = -108;
    // Where the hull parts meet.
    constexpr float SternSeam = -140, BowSeam = 140;
    // The jaws' hinge at the forefoot; the radii of the stern wheel and the flywheel.
    constexpr float HingeX = 470, HingeY = -300;
    constexpr float SternWheel = 110, Flywheel = 56;

    // Each part has a page of its own: a level loads every page a skeleton names.
    std::string PageOf(const Skeleton& s)
    {
        return "Ship_" + s.Name();
    }
    const char* const Skins[] = {"normal", "broken1", "broken2"};
    const Rgba Plating = Hex(0x4A3428);
    const Rgba DeckPlanks = Hex(0xB7864E);
    const Rgba HoldTimber = Hex(0x3A271B);

    void HullMoves(Skeleton& s)
    {
        s.Translate("idle", "root", {{0, 0, 0}, {0.8f, 0, 4}, {1.6f, 0, 0}});
        s.Rotate("idle", "root", {{0, 0}, {0.8f, 0.5f}, {1.6f, 0}});
        s.Rotate("up", "root", {{0, 0}, {0.3f, 1.2f}, {0.6f, 1.2f}});
        s.Rotate("down", "root", {{0, 0}, {0.3f, -1.2f}, {0.6f, -1.2f}});
        s.Translate("dash_anticip", "root", {{0, 0, 0}, {0.3f, -10, 2}});
        s.Scale("dash_anticip", "root", {{0, 1, 1}, {0.3f, 0.99f, 1.01f}});
        s.Translate("dash", "root", {{0, -10, 2}, {0.15f, 16, 0}, {0.5f, 0, 0}});
        s.Scale("dash", "root", {{0, 0.99f, 1.01f}, {0.15f, 1.01f, 0.99f}, {0.5f, 1, 1}});
    }

    // Registers a part in every skin, drawn whole or worn.
    void SkinnedPart(Kit& kit, Skeleton& s, const std::string& slot, const ShipFrame& frame, float pivotX, float pivotY,
                     const std::function<void(Canvas&, const ShipFrame&, Damage)>& painter)
    {
        for (Damage damage = 0; damage < 3; ++damage)
        {
            const std::string name = damage == 0 ? slot : slot + "_" + Skins[damage];
            const Part part = DrawShipPart(kit, s, PageOf(s), name, frame, pivotX, pivotY,
                                           [&](Canvas& c, const ShipFrame& f) { painter(c, f, damage); });
            s.Attach(damage == 0 ? "default" : Skins[damage], slot, slot, part);
            if (damage == 0)
                s.Attach("normal", slot, slot, part);
        }
    }

    // A part that looks the same in every skin.
    void PlainPart(Kit& kit, Skeleton& s, const std::string& slot, const ShipFrame& frame, float pivotX, float pivotY,
                   const std::function<void(Canvas&, const ShipFrame&)>& painter)
    {
        const Part part = DrawShipPart(kit, s, PageOf(s), slot, frame, pivotX, pivotY, painter);
        for (const char* skin : {"default", "normal", "broken1", "broken2"})
            s.Attach(skin, slot, slot, part);
    }

    // The outer hull, bow to stern, with the near side cut away over the hold.
    Shape HullOutline(const ShipFrame& f)
    {
        const Shape outline = f.Poly({-505, 104, -505, -300, -470, -362, -400, Keel, 380, Keel, 470, -352, 515, -220,
                                      530, -40, 548, 124, 506, 124, 486, DeckTop, -480, DeckTop, -490, 104});
        const Shape hold = Union(f.Rect(HoldLeft, FloorTop, HoldRight, DeckUnder), f.Rect(BowOpening, FloorTop, HoldRight, 140));
        return Cut(outline, hold);
    }

    // The hull between two x, planked above the waterline stripe, copper below.
    void HullSection(Canvas& c, const ShipFrame& f, Damage d, float x0, float x1, unsigned seed)
    {
        const Shape band = f.Rect(x0, Keel - 10, x1, 140);
        const Shape hull = Intersect(HullOutline(f), band);
        Planks(c, hull, Plating, f.Y(140), f.Y(Keel));
        c.Flat(Intersect(hull, f.Rect(x0, Keel - 10, x1, -338)), Hex(0xA0552E));
        c.Flat(Intersect(hull, f.Rect(x0, -338, x1, -326)), Palette::Red);
        Rivets(c, f.X(x0 + 10), f.X(x1 - 10), f.Y(-318), 20);
        // The deck in section and the hold's floor, both planked.
        const float deckEnd = std::fmin(x1, BowOpening);
        if (deckEnd > x0)
        {
            c.Part(f.Rect(std::fmax(x0, HoldLeft), DeckUnder, deckEnd, DeckTop), DeckPlanks, 2);
            c.Part(f.Rect(std::fmax(x0, HoldLeft), DeckTop + 30, deckEnd, DeckTop + 36, 2), Palette::Brass, 1.5f);
            for (float x = std::ceil((std::fmax(x0, HoldLeft) + 6) / 40) * 40; x < deckEnd; x += 40)
                c.Part(f.Rect(x - 2, DeckTop, x + 2, DeckTop + 32), Palette::Brass, 1.0f);
        }
        c.Part(f.Rect(std::fmax(x0, HoldLeft), FloorUnder, std::fmin(x1, HoldRight), FloorTop), DeckPlanks, 2);
        // A plate seam with its rivets where this section meets the next.
        c.Flat(Intersect(hull, f.Rect(x1 - 3, Keel, x1, 140)), Hex(0x1E1410));
        Wear(c, hull, d, f.X(x0 + 10), f.Y(-300), f.X(x1 - 10), f.Y(Keel + 10), seed);
    }

    Shape Paddle(float cx, float cy, float angle, float inner, float outer, float half)
    {
        const float ca = std::cos(angle), sa = std::sin(angle), px = -sa * half, py = ca * half;
        return Polygon({cx + ca * inner + px, cy + sa * inner + py, cx + ca * outer + px, cy + sa * outer + py,
                        cx + ca * outer - px, cy + sa * outer - py, cx + ca * inner - px, cy + sa * inner - py});
    }

    // A spoked wheel of radius r centred in a square image; paddles on the rim when given.
    void Wheel(Canvas& c, float r, int spokes, bool paddles, Damage d)
    {
        const float m = r + 6;
        for (int i = 0; i < spokes; ++i)
        {
            const float a = i * 6.2832f / spokes;
            if (d == 2 && i == 2)
                continue;
            c.Part(Capsule(m, m, m + std::cos(a) * (r - 6), m + std::sin(a) * (r - 6), r * 0.05f), Palette::Iron, 1.5f);
            if (paddles)
                c.Part(Paddle(m, m, a, r * 0.55f, r, r * 0.09f), d >= 1 && i % 3 == 1 ? Hex(0x6A4A2E) : Palette::Red, 2);
        }
        c.Part(Cut(Disc(m, m, r * 0.62f), Disc(m, m, r * 0.62f - 7)), Palette::Brass, 2);
        if (!paddles)
            c.Part(Cut(Disc(m, m, r), Disc(m, m, r - 9)), Palette::Iron, 2);
        c.Part(Disc(m, m, r * 0.16f), Palette::Copper, 2);
        c.Flat(Disc(m, m, r * 0.06f), Palette::Soot);
    }
}

DORVEL_SKELETON("BackOfShip")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Slot("hull", "root", "hull");
    SkinnedPart(kit, s, "hull", {-510, Keel - 8, SternSeam, 236}, 0, 0, [](Canvas& c, const ShipFrame& f, Damage d) {
        // The stern cabin on the upper deck, lamps lit.
        const Shape cabin = f.Rect(-480, DeckTop, -300, 204, 4);
        Planks(c, cabin, Hex(0x9A6A3A), f.Y(204), f.Y(DeckTop));
        for (int i = 0; i < 3; ++i)
        {
            const float x = -462 + i * 56.0f;
            c.Part(f.Rect(x, 120, x + 34, 170, 6), Palette::Glow, 2.5f);
            c.Flat(f.Rect(x + 15, 120, x + 19, 170), Palette::Soot);
        }
        c.Part(f.Poly({-494, 200, -286, 200, -300, 226, -480, 226}), Palette::Red, 2.5f);
        HullSection(c, f, d, -510, SternSeam, 3);
        // The stern's shelf in the hold, on its brackets.
        c.Part(f.Rect(ShelfLeft, ShelfTop - 14, ShelfRight, ShelfTop, 2), DeckPlanks, 2);
        for (float x : {ShelfLeft + 30, ShelfRight - 30})
            c.Part(f.Poly({x - 4, ShelfTop - 14, x + 4, ShelfTop - 14, x + 4, ShelfTop - 54}), Palette::Iron, 1.5f);
        Wear(c, cabin, d, f.X(-470), f.Y(200), f.X(-310), f.Y(80), 5);
    });
    HullMoves(s);
}

DORVEL_SKELETON("MidOfShip")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Slot("hold", "root", "hold");
    s.Slot("hull", "root", "hull");
    // The hold's back wall: ribs, portholes, the boiler under the funnel, crates at the bow.
    PlainPart(kit, s, "hold", {HoldLeft - 4, FloorTop - 4, HoldRight + 4, DeckUnder + 4}, 0, 0, [](Canvas& c, const ShipFrame& f) {
        const Shape wall = f.Rect(HoldLeft - 4, FloorTop - 4, HoldRight + 4, DeckUnder + 4);
        Planks(c, wall, HoldTimber, f.Y(DeckUnder), f.Y(FloorTop));
        for (float x = HoldLeft + 40; x < HoldRight; x += 80)
            c.Part(f.Rect(x - 7, FloorTop, x + 7, DeckUnder), Hex(0x2A1C13), 1.5f);
        for (float x : {-380.0f, -200.0f, 260.0f, 380.0f})
            Porthole(c, f.X(x), f.Y(-40), 16);
        for (float x : {-300.0f, 320.0f})
        {
            c.Glow(f.Round(x, -10, 8), Hex(0xFFC060, 0.7f), 26);
            c.Part(f.Round(x, -10, 8), Palette::Glow, 2);
        }
        // The boiler, its gauges and the flue up to the funnel.
        c.Part(f.Rect(120, -40, 160, DeckUnder), Palette::Iron, 2);
        const Shape boiler = f.Rect(40, FloorTop, 240, -60, 40);
        c.Part(boiler, Palette::Copper, 3);
        for (float y : {-120.0f, -200.0f})
            c.Part(f.Rect(40, y - 6, 240, y + 6), Palette::Brass, 1.5f);
        Rivets(c, f.X(56), f.X(224), f.Y(-90), 16);
        c.Part(f.Rect(90, -260, 190, -215, 6), Palette::Soot, 2);
        c.Glow(f.Rect(100, -255, 180, -222, 4), Hex(0xFF7A2A, 0.8f), 10);
        c.Part(f.Rect(100, -255, 180, -222, 4), Palette::Fire, 1);
        c.Part(f.Round(200, -150, 16), Palette::Cream, 2.5f);
        c.Flat(Capsule(f.X(200), f.Y(-150), f.X(208), f.Y(-140), 1.5f), Palette::Soot);
        // The piston from the boiler to the flywheel.
        c.Part(f.Rect(-40, -196, 40, -184, 3), Palette::Steel, 1.5f);
        // Cargo towards the bow.
        c.Part(f.Rect(300, FloorTop, 380, -200, 3), Hex(0x8B6A3E), 2);
        c.Part(f.Rect(320, -200, 370, -150, 3), Hex(0x7A5A34), 2);
        c.Part(f.Rect(-160, FloorTop, -100, -200, 20), Hex(0x6A4A2A), 2);
    });
    SkinnedPart(kit, s, "hull", {SternSeam - 2, Keel - 8, BowSeam, 336}, 0, 0, [](Canvas& c, const ShipFrame& f, Damage d) {
        // The funnel above the deck.
        const Shape funnel = f.Rect(112, DeckTop, 168, 320, 4);
        c.Part(funnel, Palette::Red, 3);
        c.Part(f.Rect(104, 304, 176, 330, 4), Palette::Soot, 2.5f);
        for (float y : {150.0f, 250.0f})
            c.Part(f.Rect(110, y - 5, 170, y + 5, 2), Palette::Brass, 1.5f);
        Wear(c, funnel, d, f.X(114), f.Y(300), f.X(166), f.Y(90), 9);
        HullSection(c, f, d, SternSeam - 2, BowSeam, 7);
    });
    HullMoves(s);
}

DORVEL_SKELETON("FrontOfShip")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("prow", "root", 530, 118);
    s.Slot("hull", "root", "hull");
    s.Slot("figurehead", "prow", "figurehead");
    SkinnedPart(kit, s, "hull", {BowSeam - 2, Keel - 8, 552, 140}, 0, 0, [](Canvas& c, const ShipFrame& f, Damage d) {
        HullSection(c, f, d, BowSeam - 2, 552, 11);
        const Shape stem = Intersect(HullOutline(f), f.Rect(HoldRight, FloorTop, 552, 140));
        c.Part(Intersect(stem, f.Rect(HoldRight, 96, 552, 140)), Palette::Brass, 2);
        Porthole(c, f.X(506), f.Y(-150), 12);
    });
    SkinnedPart(kit, s, "figurehead", {500, 96, 600, 190}, 530, 118, [](Canvas& c, const ShipFrame& f, Damage d) {
        // A brass owl on the prow.
        const Shape bird = Union(f.Poly({520, 104, 566, 112, 592, 148, 574, 178, 536, 170, 520, 132}), f.Round(572, 164, 16));
        c.Part(bird, Palette::Brass);
        c.Flat(f.Round(578, 168, 5), Palette::Soot);
        Wear(c, bird, d, f.X(520), f.Y(176), f.X(588), f.Y(108), 13);
    });
    HullMoves(s);
    s.Translate("shootFlamethrower", "root", {{0, 0, 0}, {0.05f, -4, 0}, {0.1f, 2, 0}, {0.15f, -4, 0}, {0.2f, 2, 0},
                                             {0.25f, -4, 0}, {0.3f, 2, 0}, {0.4f, 0, 0}});
    s.Rotate("shootFlamethrower", "prow", {{0, 0}, {0.1f, 6}, {0.4f, 0}});
}

DORVEL_SKELETON("JawsBackShip")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("jawUpper", "root", HingeX, HingeY + 10);
    s.Bone("jawLower", "root", HingeX, HingeY - 10);
    s.Slot("jawLower", "jawLower", "jawLower");
    s.Slot("jawUpper", "jawUpper", "jawUpper");
    // An iron ram at the forefoot; both jaws are drawn in the ship's frame and hinge at their bones.
    const auto jaw = [&](const std::string& slot, bool upper) {
        const float y = upper ? HingeY + 10 : HingeY - 10, sign = upper ? 1.0f : -1.0f;
        SkinnedPart(kit, s, slot, {HingeX - 10, upper ? y - 24 : y - 60, 600, upper ? y + 60 : y + 24}, HingeX, y,
                    [y, sign, upper](Canvas& c, const ShipFrame& f, Damage d) {
                        const Shape plate = f.Poly({HingeX, y, 596, y - sign * 2, 560, y + sign * 40, HingeX, y + sign * 54});
                        c.Part(plate, Palette::Iron);
                        for (int i = 0; i < 5; ++i)
                        {
                            const float x = 492 + i * 20.0f;
                            c.Part(f.Poly({x, y, x + 14, y, x + 7, y - sign * 16}), Palette::Cream, 2);
                        }
                        Rivets(c, f.X(HingeX + 10), f.X(550), f.Y(y + sign * 30), 18);
                        Wear(c, plate, d, f.X(HingeX + 10), f.Y(y + sign * 45), f.X(570), f.Y(y), upper ? 17u : 19u);
                    });
    };
    jaw("jawLower", false);
    jaw("jawUpper", true);
    HullMoves(s);
    s.Rotate("shootFlamethrower", "jawUpper", {{0, 0}, {0.1f, 16}, {0.3f, 14}, {0.45f, 0}});
    s.Rotate("shootFlamethrower", "jawLower", {{0, 0}, {0.1f, -16}, {0.3f, -14}, {0.45f, 0}});
}

DORVEL_SKELETON("HelixesShip")
{
    // helix1 is the stern paddle wheel, helix2 the engine's flywheel seen in the hold.
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("helix1", "root", -560, -262);
    s.Bone("helix2", "root", -90, -190);
    s.Slot("helix1", "helix1", "helix");
    s.Slot("helix2", "helix2", "flywheel");
    s.Slot("wheelArms", "root", "wheelArms");
    for (Damage damage = 0; damage < 3; ++damage)
    {
        const std::string suffix = damage == 0 ? "" : std::string("_") + Skins[damage];
        const int wheelSize = static_cast<int>(2 * (SternWheel + 6)), flySize = static_cast<int>(2 * (Flywheel + 6));
        const Part wheel = kit.Draw(PageOf(s), s, "helix" + suffix, wheelSize, wheelSize, wheelSize * 0.5f, wheelSize * 0.5f,
                                    [damage](Canvas& c) { Wheel(c, SternWheel, 8, true, damage); });
        const Part fly = kit.Draw(PageOf(s), s, "flywheel" + suffix, flySize, flySize, flySize * 0.5f, flySize * 0.5f,
                                  [damage](Canvas& c) { Wheel(c, Flywheel, 6, false, damage); });
        for (const char* skin : damage == 0 ? std::vector<const char*>{"default", "normal"} : std::vector<const char*>{Skins[damage]})
        {
            s.Attach(skin, "helix1", "helix", wheel);
            s.Attach(skin, "helix2", "flywheel", fly);
        }
    }
    // The iron arms that carry the wheel's axle off the stern.
    PlainPart(kit, s, "wheelArms", {-576, -280, -490, -170}, 0, 0, [](Canvas& c, const ShipFrame& f) {
        c.Part(Capsule(f.X(-566), f.Y(-262), f.X(-496), f.Y(-180), 7), Palette::Iron, 2);
        c.Part(Capsule(f.X(-566), f.Y(-262), f.X(-496), f.Y(-262), 6), Palette::Iron, 2);
        c.Part(f.Round(-560, -262, 10), Palette::Brass, 2);
    });
    HullMoves(s);
    s.Rotate("idle", "helix1", {{0, 0}, {0.4f, -90}, {0.8f, -180}, {1.2f, -270}, {1.6f, -360}});
    s.Rotate("idle", "helix2", {{0, 0}, {0.2f, -90}, {0.4f, -180}, {0.6f, -270}, {0.8f, -360}, {1.0f, -450},
                                {1.2f, -540}, {1.4f, -630}, {1.6f, -720}});
}

DORVEL_SKELETON("RearSailsShip")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("mast", "root", -390, 200);
    s.Bone("sail", "mast", 0, 136);
    s.Bone("flag", "mast", 0, 160);
    s.Bone("foremast", "root", 380, DeckTop);
    s.Slot("mast", "mast", "mast");
    s.Slot("sail", "sail", "sail");
    s.Slot("flag", "flag", "flag");
    s.Slot("foremast", "foremast", "foremast");
    SkinnedPart(kit, s, "mast", {-400, 196, -380, 366}, -390, 200, [](Canvas& c, const ShipFrame& f, Damage d) {
        const Shape mast = f.Rect(-398, 196, -382, 362, 4);
        c.Part(mast, Palette::DarkWood);
        c.Part(f.Rect(-402, 300, -378, 310, 3), Palette::Brass, 2);
        Wear(c, mast, d, f.X(-398), f.Y(350), f.X(-382), f.Y(210), 23);
    });
    // A gaff sail from the yard near the masthead down to its boom over the cabin.
    SkinnedPart(kit, s, "sail", {-500, 226, -270, 346}, -390, 336, [](Canvas& c, const ShipFrame& f, Damage d) {
        c.Part(f.Rect(-490, 332, -300, 342, 4), Palette::DarkWood, 2.5f);
        const Shape sail = f.Poly({-480, 332, -310, 332, -280, 240, -490, 240});
        c.Part(sail, Palette::Cream);
        c.Part(f.Rect(-486, 280, -292, 290), Palette::Red, 2);
        c.Part(f.Rect(-500, 232, -276, 240, 3), Palette::DarkWood, 2);
        if (d >= 2)
            c.Flat(Intersect(sail, f.Poly({-400, 260, -380, 280, -366, 250, -388, 244})), Hex(0x2A2420, 0.9f));
        Wear(c, sail, d, f.X(-470), f.Y(325), f.X(-300), f.Y(248), 29);
    });
    SkinnedPart(kit, s, "flag", {-392, 330, -316, 376}, -390, 360, [](Canvas& c, const ShipFrame& f, Damage d) {
        const Shape flag = f.Poly({-388, 372, -320, 364, -334, 352, -320, 340, -388, 342});
        c.Part(flag, Palette::Teal, 2);
        Wear(c, flag, d, f.X(-380), f.Y(368), f.X(-330), f.Y(346), 31);
    });
    // The foremast at the bow with its jib down to the stem.
    SkinnedPart(kit, s, "foremast", {360, DeckTop - 2, 552, 316}, 380, DeckTop, [](Canvas& c, const ShipFrame& f, Damage d) {
        c.Part(f.Rect(372, DeckTop, 388, 310, 4), Palette::DarkWood);
        const Shape jib = f.Poly({392, 296, 540, 130, 392, 130});
        c.Part(jib, Palette::Cream);
        c.Flat(Capsule(f.X(388), f.Y(306), f.X(546), f.Y(124), 1.2f), Palette::Soot);
        Wear(c, jib, d, f.X(400), f.Y(280), f.X(500), f.Y(140), 37);
    });
    HullMoves(s);
    s.Scale("idle", "sail", {{0, 1, 1}, {0.8f, 1.04f, 0.98f}, {1.6f, 1, 1}});
    s.Rotate("idle", "flag", {{0, 0}, {0.4f, 6}, {0.8f, -2}, {1.2f, 6}, {1.6f, 0}});
    s.Scale("dash", "sail", {{0, 1, 1}, {0.15f, 1.12f, 0.96f}, {0.5f, 1, 1}});
    s.Rotate("dash", "flag", {{0, 0}, {0.15f, -12}, {0.5f, 0}});
}
