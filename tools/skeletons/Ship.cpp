// The ship: six skeletons drawn in the ship's own coordinates around one origin (the centre
// of the hull on the waterline), so the ship rig places them all at the same point under
// "Ship" and they fit together. Each has the skins "default" and "normal" (whole),
// "broken1" (cracked) and "broken2" (holed, patched). The hull parts share the moves
// "idle" (bobbing on the swell), "up" and "down" (pitching as the wheel steers),
// "dash_anticip" (gathering back) and "dash" (lunging forward); the bow and the jaws also
// play "shootFlamethrower", and the propellers spin in "idle".
#include "ShipParts.h"

#include <cmath>
#include <string>

namespace
{
    // Each part has a page of its own: a level loads every page a skeleton names.
    std::string PageOf(const Skeleton& s)
    {
        return "Ship_" + s.Name();
    }
    const char* const Skins[] = {"normal", "broken1", "broken2"};

    void HullMoves(Skeleton& s)
    {
        s.Translate("idle", "root", {{0, 0, 0}, {0.8f, 0, 4}, {1.6f, 0, 0}});
        s.Rotate("idle", "root", {{0, 0}, {0.8f, 0.6f}, {1.6f, 0}});
        s.Rotate("up", "root", {{0, 0}, {0.3f, 3}, {0.6f, 3}});
        s.Rotate("down", "root", {{0, 0}, {0.3f, -3}, {0.6f, -3}});
        s.Translate("dash_anticip", "root", {{0, 0, 0}, {0.3f, -16, 2}});
        s.Scale("dash_anticip", "root", {{0, 1, 1}, {0.3f, 0.97f, 1.02f}});
        s.Translate("dash", "root", {{0, -16, 2}, {0.15f, 26, 0}, {0.5f, 0, 0}});
        s.Scale("dash", "root", {{0, 0.97f, 1.02f}, {0.15f, 1.04f, 0.98f}, {0.5f, 1, 1}});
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

    void Rail(Canvas& c, const ShipFrame& f, float x0, float x1, float deck)
    {
        c.Part(f.Rect(x0, deck + 28, x1, deck + 34, 2), Palette::Brass, 2);
        for (float x = x0 + 10; x < x1; x += 26)
            c.Part(f.Rect(x - 2, deck, x + 2, deck + 30), Palette::Brass, 1.5f);
    }
}

DORVEL_SKELETON("BackOfShip")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("rudder", "root", -470, -10);
    s.Slot("hull", "root", "hull");
    s.Slot("rudder", "rudder", "rudder");
    SkinnedPart(kit, s, "hull", {-515, -80, -140, 230}, 0, 0, [](Canvas& c, const ShipFrame& f, Damage d) {
        const Shape hull = f.Poly({-140, 112, -140, -72, -400, -62, -480, -10, -505, 60, -510, 150, -440, 140, -300, 118});
        Planks(c, hull, Palette::Wood, f.Y(150), f.Y(-72));
        c.Part(f.Poly({-140, 112, -300, 118, -440, 140, -510, 150, -510, 160, -440, 152, -300, 128, -140, 122}), Palette::Brass, 2.5f);
        c.Part(f.Poly({-140, -40, -420, -40, -470, -10, -470, 0, -420, -28, -140, -28}), Palette::Copper, 2);
        Porthole(c, f.X(-230), f.Y(50), 13);
        Porthole(c, f.X(-330), f.Y(56), 13);
        // The stern cabin with its lit windows.
        c.Part(f.Rect(-450, 140, -260, 212, 4), Hex(0x9A6A3A));
        c.Part(f.Poly({-462, 212, -248, 212, -270, 228, -440, 228}), Palette::Red, 2.5f);
        for (int i = 0; i < 3; ++i)
            c.Part(f.Rect(-430 + i * 60.0f, 160, -395 + i * 60.0f, 195, 3), Palette::Glow, 2.5f);
        Rail(c, f, -260, -150, 118);
        Wear(c, hull, d, f.X(-480), f.Y(100), f.X(-160), f.Y(-50), 3);
    });
    SkinnedPart(kit, s, "rudder", {-520, -90, -440, 30}, -470, -10, [](Canvas& c, const ShipFrame& f, Damage d) {
        const Shape rudder = f.Poly({-470, 20, -455, 20, -455, -70, -500, -85, -510, -40});
        c.Part(rudder, Palette::DarkWood);
        Wear(c, rudder, d, f.X(-505), f.Y(10), f.X(-460), f.Y(-80), 5);
    });
    HullMoves(s);
    s.Rotate("up", "rudder", {{0, 0}, {0.3f, -12}, {0.6f, -12}});
    s.Rotate("down", "rudder", {{0, 0}, {0.3f, 12}, {0.6f, 12}});
}

DORVEL_SKELETON("MidOfShip")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Slot("hull", "root", "hull");
    SkinnedPart(kit, s, "hull", {-175, -80, 175, 350}, 0, 0, [](Canvas& c, const ShipFrame& f, Damage d) {
        // The funnel behind the deck, then the hull in front of it.
        c.Part(f.Rect(-30, 110, 40, 320, 6), Palette::Red);
        c.Part(f.Rect(-38, 300, 48, 320, 4), Palette::Soot, 2.5f);
        c.Part(f.Rect(-34, 200, 44, 214, 2), Palette::Brass, 2);
        const Shape hull = f.Rect(-170, -72, 170, 112, 6);
        Planks(c, hull, Palette::Wood, f.Y(112), f.Y(-72));
        c.Part(f.Rect(-170, 110, 170, 122, 2), Palette::Brass, 2.5f);
        c.Part(f.Rect(-170, -40, 170, -28), Palette::Copper, 2);
        for (int i = 0; i < 4; ++i)
            Porthole(c, f.X(-120 + i * 80.0f), f.Y(52), 13);
        Rivets(c, f.X(-160), f.X(160), f.Y(-34), 16);
        Rail(c, f, -170, 170, 120);
        Wear(c, hull, d, f.X(-150), f.Y(100), f.X(150), f.Y(-50), 7);
    });
    HullMoves(s);
}

DORVEL_SKELETON("FrontOfShip")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("prow", "root", 480, 120);
    s.Slot("hull", "root", "hull");
    s.Slot("figurehead", "prow", "figurehead");
    SkinnedPart(kit, s, "hull", {140, -80, 530, 180}, 0, 0, [](Canvas& c, const ShipFrame& f, Damage d) {
        const Shape hull = f.Poly({140, 112, 140, -72, 360, -64, 450, -20, 500, 60, 525, 160, 420, 140, 300, 118});
        Planks(c, hull, Palette::Wood, f.Y(160), f.Y(-72));
        c.Part(f.Poly({140, 112, 300, 118, 420, 140, 525, 160, 525, 170, 420, 152, 300, 128, 140, 122}), Palette::Brass, 2.5f);
        c.Part(f.Poly({140, -40, 390, -40, 440, -10, 440, 0, 390, -28, 140, -28}), Palette::Copper, 2);
        Porthole(c, f.X(230), f.Y(50), 13);
        Porthole(c, f.X(320), f.Y(56), 13);
        Rail(c, f, 150, 300, 118);
        Wear(c, hull, d, f.X(160), f.Y(100), f.X(460), f.Y(-50), 11);
    });
    SkinnedPart(kit, s, "figurehead", {440, 90, 560, 190}, 480, 120, [](Canvas& c, const ShipFrame& f, Damage d) {
        // A brass owl on the prow.
        const Shape bird = Union(f.Poly({470, 100, 520, 110, 550, 150, 530, 180, 490, 170, 470, 130}), f.Round(530, 165, 16));
        c.Part(bird, Palette::Brass);
        c.Flat(f.Round(536, 168, 5), Palette::Soot);
        Wear(c, bird, d, f.X(470), f.Y(180), f.X(545), f.Y(105), 13);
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
    s.Bone("jawUpper", "root", 440, 40);
    s.Bone("jawLower", "root", 440, 20);
    s.Slot("jawLower", "jawLower", "jawLower");
    s.Slot("jawUpper", "jawUpper", "jawUpper");
    // Both jaws are drawn in the ship's frame and hinge at their bones.
    const auto jaw = [&](const std::string& slot, bool upper) {
        SkinnedPart(kit, s, slot, {420, upper ? 20.0f : -50.0f, 580, upper ? 110.0f : 40.0f}, 440, upper ? 40.0f : 20.0f,
                    [upper](Canvas& c, const ShipFrame& f, Damage d) {
                        const float y = upper ? 40.0f : 20.0f, sign = upper ? 1.0f : -1.0f;
                        const Shape plate = f.Poly({430, y, 570, y - sign * 4, 540, y + sign * 40, 430, y + sign * 52});
                        c.Part(plate, Palette::Iron);
                        for (int i = 0; i < 5; ++i)
                        {
                            const float x = 450 + i * 24.0f;
                            c.Part(f.Poly({x, y, x + 16, y, x + 8, y - sign * 18}), Palette::Cream, 2);
                        }
                        Rivets(c, f.X(440), f.X(530), f.Y(y + sign * 30), 18);
                        Wear(c, plate, d, f.X(440), f.Y(y + sign * 45), f.X(550), f.Y(y), upper ? 17u : 19u);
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
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("helix1", "root", -455, -45);
    s.Bone("helix2", "root", -395, -55);
    s.Slot("helix2", "helix2", "helix");
    s.Slot("helix1", "helix1", "helix");
    for (Damage damage = 0; damage < 3; ++damage)
    {
        const std::string name = damage == 0 ? "helix" : std::string("helix_") + Skins[damage];
        const Part part = kit.Draw(PageOf(s), s, name, 76, 76, 38, 38, [damage](Canvas& c) {
            for (int i = 0; i < 3; ++i)
            {
                const float a = i * 2.0944f + (damage == 2 && i == 1 ? 0.5f : 0.0f);
                const float reach = damage == 2 && i == 2 ? 20.0f : 32.0f;
                c.Part(Capsule(38, 38, 38 + reach * std::cos(a), 38 + reach * std::sin(a), 8), Palette::Brass, 2.5f);
            }
            c.Part(Disc(38, 38, 9), Palette::Copper, 2.5f);
            if (damage >= 1)
                c.Flat(Capsule(30, 30, 44, 40, 1.2f), Hex(0x1E1410));
        });
        for (const char* slot : {"helix1", "helix2"})
        {
            s.Attach(damage == 0 ? "default" : Skins[damage], slot, "helix", part);
            if (damage == 0)
                s.Attach("normal", slot, "helix", part);
        }
    }
    for (const char* bone : {"helix1", "helix2"})
        s.Rotate("idle", bone, {{0, 0}, {0.1f, -90}, {0.2f, -180}, {0.3f, -270}, {0.4f, -360}});
}

DORVEL_SKELETON("RearSailsShip")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("mast", "root", -330, 120);
    s.Bone("sail", "mast", 0, 250);
    s.Bone("flag", "mast", 0, 330);
    s.Slot("mast", "mast", "mast");
    s.Slot("sail", "sail", "sail");
    s.Slot("flag", "flag", "flag");
    SkinnedPart(kit, s, "mast", {-350, 110, -310, 460}, -330, 120, [](Canvas& c, const ShipFrame& f, Damage d) {
        const Shape mast = f.Rect(-338, 118, -322, 450, 4);
        c.Part(mast, Palette::DarkWood);
        c.Part(f.Rect(-346, 360, -314, 372, 3), Palette::Brass, 2);
        Wear(c, mast, d, f.X(-338), f.Y(420), f.X(-322), f.Y(140), 23);
    });
    // The sail hangs from its yard.
    SkinnedPart(kit, s, "sail", {-430, 210, -230, 380}, -330, 370, [](Canvas& c, const ShipFrame& f, Damage d) {
        c.Part(f.Rect(-430, 362, -230, 374, 4), Palette::DarkWood, 2.5f);
        const Shape sail = f.Poly({-415, 362, -245, 362, -235, 290, -250, 220, -410, 220, -425, 290});
        c.Part(sail, Palette::Cream);
        c.Part(f.Rect(-420, 300, -240, 312), Hex(0xB5392E), 2);
        if (d >= 2)
            c.Flat(Intersect(sail, f.Poly({-300, 250, -280, 270, -270, 240, -290, 232})), Hex(0x2A2420, 0.9f));
        Wear(c, sail, d, f.X(-400), f.Y(350), f.X(-250), f.Y(230), 29);
    });
    SkinnedPart(kit, s, "flag", {-330, 440, -250, 490}, -330, 450, [](Canvas& c, const ShipFrame& f, Damage d) {
        const Shape flag = f.Poly({-328, 482, -260, 474, -272, 462, -258, 450, -328, 452});
        c.Part(flag, Palette::Teal, 2);
        Wear(c, flag, d, f.X(-320), f.Y(478), f.X(-270), f.Y(456), 31);
    });
    HullMoves(s);
    s.Scale("idle", "sail", {{0, 1, 1}, {0.8f, 1.04f, 0.98f}, {1.6f, 1, 1}});
    s.Rotate("idle", "flag", {{0, 0}, {0.4f, 6}, {0.8f, -2}, {1.2f, 6}, {1.6f, 0}});
    s.Scale("dash", "sail", {{0, 1, 1}, {0.15f, 1.12f, 0.96f}, {0.5f, 1, 1}});
    s.Rotate("dash", "flag", {{0, 0}, {0.15f, -12}, {0.5f, 0}});
}
