// The two-legged characters: the enemy crew (grunt, bomber, archer, the scared one), the
// King, the Dwarf and the city folk, each a look on the shared figure rig with the moves
// its name asks for. Animation names are the ones the game's scripts play, spelled so.
#include "Humanoid.h"

namespace
{
    const Rgba GoblinSkin = Hex(0x8DAF5A);

    // Holds what the crew have in common; fields not set here keep the HumanoidLook defaults. It
    // returns a copy, so a caller can still change it before building, as Bomber does when it
    // replaces the size 0.9 with 1.0.
    HumanoidLook Crew(Rgba shirt, Headwear headwear, Rgba hat)
    {
        HumanoidLook look;
        look.skin = GoblinSkin;
        look.shirt = shirt;
        look.trousers = Hex(0x6A5A44);
        look.pointedEars = true;
        look.headwear = headwear;
        look.headwearColour = hat;
        look.size = 0.9f;
        return look;
    }

    // The grip point (12, 8) is the centre of the leather handle, and the blade runs down the
    // canvas from there to y 62.
    void Blade(Kit& kit, Skeleton& s)
    {
        HoldInHand(kit, s, "weapon", 24, 64, 12, 8, [](Canvas& c) {
            c.Part(Box(12, 8, 5, 6, 2), Palette::Leather, 2);
            c.Part(Polygon({8, 14, 16, 14, 15, 54, 12, 62, 9, 54}), Palette::Steel, 2.5f);
        });
    }
}

DORVEL_SKELETON("Grunt")
{
    HumanoidLook look = Crew(Hex(0x8E4A3A), Headwear::Cap, Hex(0x5A3A2A));
    // The look has to be complete before BuildHumanoid receives it; the held item and the moves
    // are then added to the skeleton that was built.
    look.jetpack = true;
    BuildHumanoid(kit, skeleton, look);
    Blade(kit, skeleton);
    Moves::Walk(skeleton, "walking Cycle");
    Moves::Land(skeleton, "Landing");
    Moves::Hover(skeleton, "flying_Idle");
    Moves::Swing(skeleton, "First atack");
    Moves::Tumble(skeleton, "Dead While Flying");
    Moves::Fall(skeleton, "Dead Walk");
    Moves::Idle(skeleton, "Idle");
}

DORVEL_SKELETON("Bomber")
{
    HumanoidLook look = Crew(Hex(0x5D6A3A), Headwear::Helmet, Palette::Iron);
    look.belly = true;
    look.size = 1.0f;
    BuildHumanoid(kit, skeleton, look);
    // The bomb is held at (20, 10), the centre of its brass neck, so the round body lies below the
    // hand on the canvas.
    HoldInHand(kit, skeleton, "bomb", 40, 48, 20, 10, [](Canvas& c) {
        c.Part(Disc(20, 28, 16), Palette::Soot);
        c.Part(Box(20, 10, 5, 4, 1), Palette::Brass, 2);
        c.Flat(Capsule(20, 6, 26, 1, 1.5f), Palette::Cream);
    });
    Moves::Walk(skeleton, "Walk", 0.9f, 20.0f);
    Moves::Idle(skeleton, "Idle");
    Moves::Throw(skeleton, "Attack");
    // The 0.9 given here is also the time of the last root key below, where the 12-unit dip
    // returns to zero. Keep the two equal if either changes.
    Moves::Throw(skeleton, "Attack Inside Boat", 0.9f);
    // Inside the boat only the upper body shows the throw: it leans over the rail.
    skeleton.Translate("Attack Inside Boat", "root", {{0, 0, 0}, {0.4f, 0, -12}, {0.9f, 0, 0}});
    Moves::Fall(skeleton, "Death");
}

DORVEL_SKELETON("Archer")
{
    BuildHumanoid(kit, skeleton, Crew(Hex(0x3E5A6A), Headwear::Hood, Hex(0x2E4A3A)));
    HoldInHand(kit, skeleton, "bow", 40, 96, 10, 48, [](Canvas& c) {
        // Both disc centres lie left of the canvas, so only the right-hand arc is seen. At
        // mid-height the wood runs from x 26 (-10 + 36) to 38 (-4 + 42), and the string at x 9
        // ends on the arc's two limbs.
        c.Part(Cut(Disc(-4, 48, 42), Disc(-10, 48, 36)), Palette::Wood, 2.5f);
        c.Flat(Capsule(9, 10, 9, 86, 1.0f), Palette::Cream);
    });
    Moves::Throw(skeleton, "Attack", 0.8f);
    Moves::Idle(skeleton, "Idle");
    Moves::Fall(skeleton, "Death");
    Moves::LieStill(skeleton, "Death Loop");
}

DORVEL_SKELETON("ScaredGrunt")
{
    // Crew has no default hat colour, so one is passed even though the headwear is None. This
    // figure gets no held item.
    BuildHumanoid(kit, skeleton, Crew(Hex(0x9A6A3A), Headwear::None, Palette::Iron));
    Moves::Cower(skeleton, "Idle");
    Moves::Growl(skeleton, "Growl");
    Moves::Fall(skeleton, "Death");
}

DORVEL_SKELETON("King")
{
    HumanoidLook look;
    look.shirt = Hex(0x8A2E3A);
    look.trousers = Hex(0x5A2A30);
    look.beard = Hex(0xE8E2D0);
    look.headwear = Headwear::Crown;
    look.robe = true;
    look.size = 1.05f;
    BuildHumanoid(kit, skeleton, look);
    // The grip at (10, 30) is on the rod below the knob, which is painted second to cover the
    // rod's upper end.
    HoldInHand(kit, skeleton, "sceptre", 20, 80, 10, 30, [](Canvas& c) {
        c.Part(Capsule(10, 14, 10, 76, 3.5f), Palette::Brass, 2);
        c.Part(Disc(10, 10, 7), Palette::Red, 2);
    });
    // Lower case here, unlike the crew's "Idle"; the two spellings are different names and must
    // not be merged.
    Moves::Idle(skeleton, "idle");
    Moves::Talk(skeleton, "talk");
}

DORVEL_SKELETON("Dwarf")
{
    HumanoidLook look;
    look.skin = Hex(0xD99A78);
    look.shirt = Hex(0x6A4A8A);
    look.trousers = Palette::Leather;
    look.beard = Hex(0xC0602A);
    look.headwear = Headwear::Helmet;
    look.headwearColour = Palette::Copper;
    look.belly = true;
    look.size = 0.85f;
    BuildHumanoid(kit, skeleton, look);
    // The grip at (20, 40) is near the middle of the handle. The iron head is painted last and
    // hides the handle's top.
    HoldInHand(kit, skeleton, "hammer", 40, 70, 20, 40, [](Canvas& c) {
        c.Part(Capsule(20, 20, 20, 66, 3.5f), Palette::Wood, 2);
        c.Part(Box(20, 14, 16, 10, 3), Palette::Iron);
    });
    Moves::Idle(skeleton, "idle");
    Moves::Talk(skeleton, "talk");
}

// No held item and no beard colour: the figure differs from the others through its clothes and hat
// alone.
DORVEL_SKELETON("CityNPC")
{
    HumanoidLook look;
    look.skin = Hex(0xC98E66);
    look.shirt = Hex(0x4A6A8A);
    look.trousers = Hex(0x3A3A48);
    look.headwear = Headwear::TopHat;
    look.headwearColour = Palette::Soot;
    BuildHumanoid(kit, skeleton, look);
    Moves::Idle(skeleton, "idle");
    Moves::Talk(skeleton, "talk");
}

DORVEL_SKELETON("ShopKeeper")
{
    // Headwear is left at the HumanoidLook default, as only the skin, clothes, beard and belly are
    // chosen here.
    HumanoidLook look;
    look.skin = Hex(0xE0A882);
    look.shirt = Hex(0xD8C8A0);
    look.trousers = Hex(0x5A4030);
    look.beard = Hex(0x4A3020);
    look.belly = true;
    BuildHumanoid(kit, skeleton, look);
    Moves::Idle(skeleton, "idle");
    Moves::Talk(skeleton, "talk");
}

DORVEL_SKELETON("Mecanica")
{
    HumanoidLook look;
    look.skin = Hex(0xB8805C);
    look.shirt = Hex(0x3A5A4A);
    look.trousers = Hex(0x4A4A3A);
    look.headwear = Headwear::Goggles;
    BuildHumanoid(kit, skeleton, look);
    HoldInHand(kit, skeleton, "wrench", 24, 60, 12, 10, [](Canvas& c) {
        c.Part(Capsule(12, 10, 12, 48, 3.5f), Palette::Steel, 2);
        // The box removes a slot 6 pixels wide, from x 9 to 15, starting at the disc's centre and
        // passing its lower edge at y 60, which leaves the wrench's open jaw. The other end of the
        // shaft, at (12, 10), is the grip.
        c.Part(Cut(Disc(12, 52, 8), Box(12, 58, 3, 6)), Palette::Steel, 2);
    });
    Moves::Idle(skeleton, "idle");
    Moves::Talk(skeleton, "talk");
}
