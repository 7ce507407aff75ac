// The ship's stations, the machines Dezira mans and repairs. Each stands on the deck with
// its bone "root" at its foot, and has the skins "default" and "normal" (as built) and
// "highlight" (the same parts in a warm glow, shown while the player can use it). Each
// plays "idle", plus what its script plays: the cannon "shooting", the loader "Reload",
// the dash booster one lamp colour per charge level ("Red", "Orange", "Yellow", "Green").
#include "Kit.h"

#include <cmath>
#include <string>

namespace
{
    const char* const Page = "Stations";
    const Rgba HaloColour = Hex(0xFFE27A, 0.9f);

    // A part in both skins, as drawn and with the glow around it, shown by the placeholder
    // of its name in each of the slots (by default the slot of its name).
    void StationPart(Kit& kit, Skeleton& s, const std::string& slot, int w, int h, float pivotX, float pivotY,
                     const std::function<void(Canvas&)>& painter, std::vector<std::string> slots = {})
    {
        if (slots.empty())
            slots.push_back(slot);
        // The painter runs once, and both versions are pasted from its result. They share size and
        // pivot, so switching skins does not shift the part.
        Canvas plain(w, h);
        painter(plain);
        const Canvas lit = plain.WithHalo(HaloColour, 6);
        const Part normal = kit.Draw(Page, s, slot, w, h, pivotX, pivotY, [&](Canvas& c) { c.Paste(plain, 0, 0); });
        // The suffix keeps the two regions apart; under one name the second would replace the
        // first in the skeleton's parts.
        const Part highlight = kit.Draw(Page, s, slot + "_highlight", w, h, pivotX, pivotY, [&](Canvas& c) { c.Paste(lit, 0, 0); });
        for (const std::string& owner : slots)
        {
            // The placeholder stays the same in the three skins and in each owning slot, so a
            // slot's setup attachment resolves whichever skin is active. "default" and "normal"
            // point to one region and cost no extra atlas space.
            s.Attach("default", owner, slot, normal);
            s.Attach("normal", owner, slot, normal);
            s.Attach("highlight", owner, slot, highlight);
        }
    }

    // The iron plinth every station is bolted onto; 120 x 30 with the pivot at its foot.
    void Plinth(Canvas& c, float cx, float bottom, float halfWidth)
    {
        // The block reaches from 23 to 1 pixels above bottom. The painters below pass their
        // pivot's y as bottom, which puts the foot on the root bone.
        c.Part(Box(cx, bottom - 12, halfWidth, 11, 4), Palette::Iron);
        // The bolts start 10 pixels in from the left edge. A centre of 70 and a half width of 62
        // give six, at 18, 38, 58, 78, 98 and 118.
        for (float x = cx - halfWidth + 10; x < cx + halfWidth - 4; x += 20)
            c.Part(Disc(x, bottom - 12, 3), Palette::Brass, 1.2f);
    }
}

DORVEL_SKELETON("StationCannon")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("barrel", "root", 0, 62, 20);
    // The muzzle is a child of the barrel, so the flash follows both recoil and tilt. From the
    // barrel image's pivot at x 26, 92 pixels along is x 118, inside the brass lip that spans 106
    // to 122.
    s.Bone("muzzle", "barrel", 92, 0);
    s.Slot("base", "root", "base");
    s.Slot("barrel", "barrel", "barrel");
    // Empty at setup: the flash appears only when a key shows it.
    s.Slot("flash", "muzzle", "");
    StationPart(kit, s, "base", 140, 96, 70, 92, [](Canvas& c) {
        c.Part(Polygon({30, 66, 110, 66, 96, 24, 44, 24}), Palette::Wood);
        c.Part(Disc(70, 32, 14), Palette::Brass, 2.5f);
        Plinth(c, 70, 92, 62);
    });
    StationPart(kit, s, "barrel", 130, 56, 26, 28, [](Canvas& c) {
        c.Part(Polygon({14, 10, 112, 16, 112, 40, 14, 46}), Palette::Iron);
        c.Part(Box(114, 28, 8, 16, 3), Palette::Brass, 2.5f);
        c.Part(Box(50, 28, 6, 19, 2), Palette::Brass, 2);
        c.Part(Disc(20, 28, 12), Palette::Iron);
    });
    // Drawn directly and not through StationPart, so it has no glowing copy. Only "default" holds
    // it; the runtime falls back to that skin when the active one lacks an attachment, so the
    // flash shows in the others too.
    s.Attach("default", "flash", "flash", kit.Draw(Page, s, "flash", 70, 60, 6, 30, [](Canvas& c) {
        c.Glow(Oval(34, 30, 24, 16), Hex(0xFFB040, 0.8f), 8);
        c.Flat(Polygon({6, 30, 30, 8, 40, 20, 64, 14, 50, 30, 64, 46, 40, 40, 30, 52}), Palette::Glow);
        c.Flat(Oval(28, 30, 12, 8), Hex(0xFFF6D0));
    }));
    // First and last keys match, so the loop has no jump; the other idle timelines here follow the
    // same rule.
    s.Rotate("idle", "barrel", {{0, 0}, {1.0f, 3}, {2.0f, 0}});
    // Both names get identical keys, so either one plays the shot.
    for (const char* name : {"shooting", "shoot"})
    {
        // Offsets are in the root's frame, not along the barrel. Moving (-18, -6) slides it back
        // roughly along its own 20 degree tilt, since 18 times the tangent of 20 degrees is about
        // 6.6. The kick takes 0.05 s and the return 0.3 s.
        s.Translate(name, "barrel", {{0, 0, 0}, {0.05f, -18, -6}, {0.35f, 0, 0}});
        s.Rotate(name, "barrel", {{0, 0}, {0.05f, 6}, {0.35f, 0}});
        // The closing key is essential: without it the flash would stay lit after the shot.
        s.Show(name, "flash", {{0, "flash"}, {0.1f, ""}});
        // Moving the root jolts the whole station, and it settles at 0.2 s, before the barrel is
        // back.
        s.Translate(name, "root", {{0, 0, 0}, {0.05f, -3, 0}, {0.2f, 0, 0}});
    }
}

DORVEL_SKELETON("StationEngine")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("pistonA", "root", -30, 120);
    s.Bone("pistonB", "root", 0, 124);
    s.Bone("needle", "root", 34, 78);
    // Both piston slots use the placeholder "piston", so one drawing serves two bones. They are
    // made before the boiler and therefore show behind it.
    s.Slot("pistonA", "pistonA", "piston");
    s.Slot("pistonB", "pistonB", "piston");
    s.Slot("boiler", "root", "boiler");
    s.Slot("needle", "needle", "needle");
    StationPart(kit, s, "piston", 30, 60, 15, 54, [](Canvas& c) {
        c.Part(Box(15, 34, 6, 22, 2), Palette::Steel, 2);
        c.Part(Box(15, 10, 11, 6, 2), Palette::Brass, 2);
    }, {"pistonA", "pistonB"});
    StationPart(kit, s, "boiler", 150, 150, 75, 146, [](Canvas& c) {
        c.Part(Box(75, 72, 52, 50, 20), Palette::Copper);
        c.Part(Box(75, 46, 54, 5, 2), Palette::Brass, 2);
        c.Part(Box(75, 98, 54, 5, 2), Palette::Brass, 2);
        // The gauge face is centred 34 right of and 74 above the foot, and the needle bone stands
        // at (34, 78). Moving one means moving the other.
        c.Part(Disc(109, 72, 16), Palette::Cream, 2.5f);
        c.Part(Box(40, 78, 12, 16, 4), Hex(0xFF9A3A), 2);
        Plinth(c, 75, 146, 66);
    });
    StationPart(kit, s, "needle", 24, 24, 12, 20, [](Canvas& c) {
        c.Flat(Capsule(12, 20, 12, 6, 1.8f), Palette::Red);
        c.Flat(Disc(12, 20, 3), Palette::Soot);
    });
    s.Translate("idle", "pistonA", {{0, 0, 0}, {0.25f, 0, 14}, {0.5f, 0, 0}});
    // B starts raised while A starts down, so the two work in opposition and cross halfway through
    // each stroke.
    s.Translate("idle", "pistonB", {{0, 0, 14}, {0.25f, 0, 0}, {0.5f, 0, 14}});
    s.Rotate("idle", "needle", {{0, 20}, {0.5f, -30}, {1.0f, 20}});
}

DORVEL_SKELETON("StationReload")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("arm", "root", 30, 96, 100, 60);
    // The arm's x axis runs along its length, so 60 puts the scoop at its far end and the ball
    // swings with it.
    s.Bone("scoop", "arm", 60, 0);
    s.Slot("crate", "root", "crate");
    s.Slot("arm", "arm", "arm");
    s.Slot("ball", "scoop", "ball");
    StationPart(kit, s, "crate", 140, 110, 70, 106, [](Canvas& c) {
        c.Part(Box(70, 60, 56, 34, 5), Palette::Wood);
        c.Flat(Capsule(20, 40, 120, 80, 2.5f), Palette::DarkWood);
        // Centres fall at 34, 58, 82 and 106, evenly about the crate's middle at 70.
        for (int i = 0; i < 4; ++i)
            c.Part(Disc(34 + i * 24.0f, 26, 11), Palette::Soot, 2);
        Plinth(c, 70, 106, 64);
    });
    StationPart(kit, s, "arm", 80, 24, 6, 12, [](Canvas& c) {
        c.Part(Capsule(8, 12, 70, 12, 6), Palette::Brass, 2);
        c.Part(Disc(8, 12, 7), Palette::Iron, 2);
    });
    StationPart(kit, s, "ball", 28, 28, 14, 14, [](Canvas& c) { c.Part(Disc(14, 14, 10), Palette::Soot, 2); });
    s.Rotate("idle", "arm", {{0, 0}, {1.0f, 4}, {2.0f, 0}});
    // Angles add to the arm's setup angle of 100. At 110 the arm points to 210 degrees, which
    // takes the scoop from (30, 96) to about (-22, 66), within the crate's outline. It waits there
    // until 0.45 s, swings back past its rest by 10 degrees and settles.
    s.Rotate("Reload", "arm", {{0, 0}, {0.3f, 110}, {0.45f, 110}, {0.8f, -10}, {1.0f, 0}});
    // The ball shows at setup, so the first key has to hide it. It reappears at 0.4 s, during the
    // pause in the crate, and stays until the end.
    s.Show("Reload", "ball", {{0, ""}, {0.4f, "ball"}});
}

DORVEL_SKELETON("StationRudder")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("lever", "root", 0, 40, 80, 70);
    // Made before the stand, so the stand covers the lever's lower end. The iron boss is painted
    // 40 pixels above the foot, exactly where the lever bone turns.
    s.Slot("lever", "lever", "lever");
    s.Slot("stand", "root", "stand");
    StationPart(kit, s, "lever", 90, 30, 8, 15, [](Canvas& c) {
        c.Part(Capsule(8, 15, 72, 15, 4.5f), Palette::Steel, 2);
        c.Part(Disc(76, 15, 10), Palette::Red, 2.5f);
    });
    StationPart(kit, s, "stand", 110, 70, 55, 66, [](Canvas& c) {
        c.Part(Polygon({30, 48, 80, 48, 66, 14, 44, 14}), Palette::Brass);
        c.Part(Disc(55, 26, 9), Palette::Iron, 2);
        Plinth(c, 55, 66, 50);
    });
    s.Rotate("idle", "lever", {{0, -8}, {1.0f, 8}, {2.0f, -8}});
}

DORVEL_SKELETON("StationWheel")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("wheel", "root", 0, 96);
    s.Slot("post", "root", "post");
    s.Slot("wheel", "wheel", "wheel");
    StationPart(kit, s, "post", 80, 110, 40, 106, [](Canvas& c) {
        c.Part(Box(40, 52, 10, 44, 4), Palette::DarkWood);
        Plinth(c, 40, 106, 36);
    });
    // The pivot is the image's centre, which lets the wheel turn about its hub without wobbling.
    StationPart(kit, s, "wheel", 120, 120, 60, 60, [](Canvas& c) {
        for (int i = 0; i < 8; ++i)
        {
            // An eighth of a turn in radians. Spokes reach 56 pixels, 14 beyond the rim's outer
            // edge, and so form the handles. Rim and hub are painted afterwards to cover the
            // spokes where they meet.
            const float a = i * 0.7854f;
            c.Part(Capsule(60, 60, 60 + 56 * std::cos(a), 60 + 56 * std::sin(a), 4.5f), Palette::Wood, 2);
        }
        c.Part(Cut(Disc(60, 60, 42), Disc(60, 60, 33)), Palette::Wood, 2.5f);
        c.Part(Disc(60, 60, 10), Palette::Brass, 2.5f);
    });
    s.Rotate("idle", "wheel", {{0, -25}, {1.2f, 25}, {2.4f, -25}});
}

DORVEL_SKELETON("StationDash")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("lamp", "root", 0, 112);
    s.Bone("needle", "root", 0, 64);
    s.Slot("console", "root", "console");
    s.Slot("needle", "needle", "needle");
    s.Slot("lamp", "lamp", "lamp");
    StationPart(kit, s, "console", 130, 120, 65, 116, [](Canvas& c) {
        c.Part(Polygon({20, 94, 110, 94, 98, 20, 32, 20}), Palette::Teal);
        // The cut removes everything below y 66, leaving the upper part of the dial, from 26 to
        // 66, as the scale.
        c.Part(Cut(Disc(65, 56, 30), Box(65, 80, 34, 14)), Palette::Cream, 2.5f);
        c.Flat(Capsule(40, 60, 48, 50, 2), Palette::Red);
        c.Flat(Capsule(90, 60, 82, 50, 2), Hex(0x5AA04A));
        Plinth(c, 65, 116, 60);
    });
    StationPart(kit, s, "needle", 16, 40, 8, 34, [](Canvas& c) {
        c.Flat(Capsule(8, 34, 8, 6, 2), Palette::Soot);
        c.Part(Disc(8, 34, 4), Palette::Brass, 1.5f);
    });
    StationPart(kit, s, "lamp", 44, 44, 22, 30, [](Canvas& c) {
        c.Part(Box(22, 36, 12, 6, 2), Palette::Brass, 2);
        // Nearly white on purpose of the tint: a slot colour multiplies the image, so a darker
        // lamp would muddy the charge colours.
        c.Part(Disc(22, 20, 14), Hex(0xF4F0E0), 2.5f);
    });
    // Each charge level: the lamp glows in its colour and the needle points further right.
    const struct
    {
        const char* name;
        const char* colour;
        float angle;
    } levels[] = {{"Red", "FF4A3AFF", 60}, {"Orange", "FF9A30FF", 20}, {"Yellow", "FFE040FF", -20}, {"Green", "60E060FF", -60}};
    for (const auto& level : levels)
    {
        // A text value selects the Key constructor for names and colours, a number the one for
        // angles. White shows the lamp as painted, so it pulses between the level's colour and
        // plain every 0.6 s while the needle trembles 4 degrees to each side.
        s.Colour(level.name, "lamp", {{0, level.colour}, {0.3f, "FFFFFFFF"}, {0.6f, level.colour}});
        s.Rotate(level.name, "needle", {{0, level.angle + 4}, {0.3f, level.angle - 4}, {0.6f, level.angle + 4}});
    }
    // The needle's setup pose is upright. Two equal keys hold it at the lowest reading, the same
    // 60 as "Red".
    s.Rotate("idle", "needle", {{0, 60}, {2.0f, 60}});
}

DORVEL_SKELETON("StationFlamethrower")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("valve", "root", 30, 70);
    s.Slot("tank", "root", "tank");
    s.Slot("valve", "valve", "valve");
    StationPart(kit, s, "tank", 130, 130, 65, 126, [](Canvas& c) {
        c.Part(Box(52, 60, 34, 48, 30), Palette::Red);
        c.Part(Box(52, 30, 36, 4, 2), Palette::Brass, 2);
        c.Part(Box(52, 90, 36, 4, 2), Palette::Brass, 2);
        c.Part(Capsule(86, 40, 112, 40, 5), Palette::Steel, 2);
        c.Part(Capsule(112, 40, 112, 100, 5), Palette::Steel, 2);
        Plinth(c, 65, 126, 60);
    });
    StationPart(kit, s, "valve", 44, 44, 22, 22, [](Canvas& c) {
        // The ring spans radii 11 to 17. The cross bars end 14 from the centre and their round
        // caps add 3, so they just meet its outer edge.
        c.Part(Cut(Disc(22, 22, 17), Disc(22, 22, 11)), Palette::Brass, 2.5f);
        c.Part(Capsule(8, 22, 36, 22, 3), Palette::Brass, 2);
        c.Part(Capsule(22, 8, 22, 36, 3), Palette::Brass, 2);
    });
    // The cross looks the same every 90 degrees, so a swing of 45 gives the clearest movement.
    s.Rotate("idle", "valve", {{0, 0}, {0.75f, 45}, {1.5f, 0}});
}
