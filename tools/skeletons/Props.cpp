// Effects and props: the red explosion ("Explosionred", the one source the game names), the
// bomb's blast, the mine and its balloon, the power-up, the hangar's doors and lever, and
// the flamethrower's barrel, heat shimmer and pilot flame ("Auspoa"). The barrel's bone
// "nozzle" is where the flames leave it.
#include "Kit.h"

#include <cmath>

namespace
{
    // Everything drawn here asks for this one page, so the small effects share it instead of
    // taking a page each as the ship's parts do.
    const char* const Page = "Effects";

    // Later shapes cover earlier ones, so the halo goes first and the small off-centre highlight
    // last. The caller must leave room around r for the glow: radius 70 centred in a 200-pixel
    // image leaves 30 on each side.
    void Burst(Canvas& c, float cx, float cy, float r, Rgba outer, Rgba inner)
    {
        std::vector<float> star;
        for (int i = 0; i < 16; ++i)
        {
            // A sixteenth of a full turn in radians. Even points reach r and odd ones 0.62 r,
            // giving eight tips: for r = 70 the outline alternates between 70 and 43.4.
            const float a = i * 0.3927f;
            const float reach = (i % 2 == 0) ? r : r * 0.62f;
            star.push_back(cx + reach * std::cos(a));
            star.push_back(cy + reach * std::sin(a));
        }
        c.Glow(Disc(cx, cy, r * 0.6f), Hex(0xFF6A20, 0.6f), r * 0.5f);
        c.Flat(Polygon(star), outer);
        c.Flat(Disc(cx, cy, r * 0.45f), inner);
        c.Flat(Disc(cx - r * 0.12f, cy - r * 0.12f, r * 0.2f), Hex(0xFFFBEA));
    }
}

// The burst keeps growing while it fades. Colours are RRGGBBAA, so the last key's 00 alpha leaves
// it invisible when the animation ends.
DORVEL_SKELETON("Explosionred")
{
    OneBoneEffect(kit, skeleton, Page, "animation", 200, 200,
                  [](Canvas& c) { Burst(c, 100, 100, 70, Hex(0xE8402A), Hex(0xFFB040)); },
                  {{0, 0.2f, 0.2f}, {0.15f, 1.1f, 1.1f}, {0.5f, 1.4f, 1.4f}},
                  {{0, "FFFFFFFF"}, {0.2f, "FFFFFFFF"}, {0.5f, "50403000"}});
}

DORVEL_SKELETON("BombBlast")
{
    OneBoneEffect(kit, skeleton, Page, "animation", 180, 180,
                  [](Canvas& c) { Burst(c, 90, 90, 62, Hex(0xF08A2A), Hex(0xFFE070)); },
                  {{0, 0.3f, 0.3f}, {0.12f, 1.2f, 1.2f}, {0.45f, 1.5f, 1.5f}},
                  {{0, "FFFFFFFF"}, {0.15f, "FFFFFFFF"}, {0.45f, "40404000"}});
}

DORVEL_SKELETON("PowerUp")
{
    OneBoneEffect(kit, skeleton, Page, "idle", 90, 90,
                  [](Canvas& c) {
                      // Box takes a centre and half extents, so the two boxes below are 28 by 10
                      // and 10 by 28 bars that cross into a plus sign.
                      c.Glow(Disc(45, 45, 26), Hex(0xFFE27A, 0.6f), 16);
                      c.Part(Disc(45, 45, 26), Palette::Brass);
                      c.Part(Box(45, 45, 14, 5, 2), Palette::Cream, 2);
                      c.Part(Box(45, 45, 5, 14, 2), Palette::Cream, 2);
                  },
                  {{0, 1, 1}, {0.5f, 1.1f, 1.1f}, {1.0f, 1, 1}}, {{0, "FFFFFFFF"}, {0.5f, "FFF0C0FF"}, {1.0f, "FFFFFFFF"}});
    // OneBoneEffect names its bone "effect". This lift joins the pulse in the same "idle" and
    // returns to 0 at 1.0, so the loop closes without a jump.
    skeleton.Translate("idle", "effect", {{0, 0, 0}, {0.5f, 0, 12}, {1.0f, 0, 0}});
}

DORVEL_SKELETON("Mine")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("body", "root", 0, 0);
    s.Slot("body", "body", "body");
    s.Slot("light", "body", "light");
    s.Attach("default", "body", "body", kit.Draw(Page, s, "body", 110, 110, 55, 55, [](Canvas& c) {
        for (int i = 0; i < 8; ++i)
        {
            // Steps of an eighth of a turn. Each spike starts at the centre and the disc drawn
            // next hides all but its end; 48 plus the cap radius 5 is 53, just inside the 55 from
            // centre to image edge.
            const float a = i * 0.7854f;
            c.Part(Capsule(55, 55, 55 + 48 * std::cos(a), 55 + 48 * std::sin(a), 5), Palette::Steel, 2);
        }
        c.Part(Disc(55, 55, 36), Palette::Iron);
        c.Part(Box(55, 55, 36, 4, 1), Palette::Brass, 2);
    }));
    // The pivot lies 14 pixels above this image, and image y runs downwards, so the lamp's centre
    // at y = 12 hangs 26 pixels below the body's bone, still on the disc of radius 36.
    s.Attach("default", "light", "light", kit.Draw(Page, s, "light", 24, 24, 12, -14, [](Canvas& c) {
        c.Part(Disc(12, 12, 7), Palette::Red, 2);
    }));
    s.Translate("idle", "body", {{0, 0, 0}, {0.9f, 0, 6}, {1.8f, 0, 0}});
    s.Rotate("idle", "body", {{0, -4}, {0.9f, 4}, {1.8f, -4}});
    // Colour keys address a slot, not a bone: "light" has no bone of its own and moves with
    // "body".
    s.Colour("idle", "light", {{0, "FFFFFFFF"}, {0.45f, "602020FF"}, {0.9f, "FFFFFFFF"}});
    s.Colour("animation", "light", {{0, "FFFFFFFF"}, {0.1f, "602020FF"}, {0.2f, "FFFFFFFF"}});
    s.Scale("animation", "body", {{0, 1, 1}, {0.1f, 1.08f, 1.08f}, {0.2f, 1, 1}});
}

DORVEL_SKELETON("MineBalloon")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("balloon", "root", 0, 0);
    s.Slot("balloon", "balloon", "balloon");
    // The pivot is the lower end of the string, so the sway turns the balloon about the point
    // where it is tied.
    s.Attach("default", "balloon", "balloon", kit.Draw(Page, s, "balloon", 90, 150, 45, 146, [](Canvas& c) {
        c.Flat(Capsule(45, 70, 45, 146, 1.2f), Palette::Soot);
        c.Part(Oval(45, 40, 34, 38), Palette::Red);
        c.Part(Polygon({38, 78, 52, 78, 48, 86, 42, 86}), Palette::Red, 2);
    }));
    s.Rotate("idle", "balloon", {{0, -5}, {1.0f, 5}, {2.0f, -5}});
    // The balloon swells for 0.1 seconds, then shrinks and turns transparent together in the last
    // 0.05.
    s.Scale("pop", "balloon", {{0, 1, 1}, {0.1f, 1.3f, 1.3f}, {0.15f, 0.1f, 0.1f}});
    s.Colour("pop", "balloon", {{0, "FFFFFFFF"}, {0.1f, "FFFFFFFF"}, {0.15f, "FFFFFF00"}});
}

DORVEL_SKELETON("HangarMid")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("door", "root", 0, 0);
    s.Slot("door", "door", "door");
    s.Attach("default", "door", "door", kit.Draw(Page, s, "door", 300, 270, 150, 266, [](Canvas& c) {
        c.Part(Box(150, 134, 140, 128, 4), Palette::Iron);
        for (int i = 0; i < 9; ++i)
            c.Flat(Box(150, 22 + i * 28.0f, 136, 2), Scaled(Palette::Iron, 0.6f));
        c.Part(Box(150, 246, 30, 8, 3), Palette::Brass, 2);
        // Slanted warning stripes along the bottom edge. The last one starts at 20 + 5 * 46 = 250
        // and ends at 290, exactly the door's right edge.
        for (int i = 0; i < 6; ++i)
            c.Flat(Polygon({20 + i * 46.0f, 262, 40 + i * 46.0f, 262, 60 + i * 46.0f, 238, 40 + i * 46.0f, 238}), Hex(0xE8C040, 0.8f));
    }));
    s.Animation("idle");
    // A small jolt of 6 comes before the long lift. HangarFront has an animation of the same name
    // and length, so the two finish together when started together.
    s.Translate("OpenMainDoor", "door", {{0, 0, 0}, {0.2f, 0, 6}, {1.6f, 0, 240}});
}

DORVEL_SKELETON("HangarFront")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("shutter", "root", 0, 270);
    s.Slot("frame", "root", "frame");
    s.Slot("shutter", "shutter", "shutter");
    s.Attach("default", "frame", "frame", kit.Draw(Page, s, "frame", 360, 330, 180, 326, [](Canvas& c) {
        // The inner box reaches y = 330, past the outer one's 326, which leaves the frame open at
        // the bottom. The opening is 288 wide, enough for HangarMid's 280-wide door.
        c.Part(Cut(Box(180, 166, 172, 160, 8), Box(180, 190, 144, 140)), Palette::Brass);
        c.Part(Box(180, 16, 176, 12, 4), Palette::Copper, 2.5f);
    }));
    s.Attach("default", "shutter", "shutter", kit.Draw(Page, s, "shutter", 300, 40, 150, 4, [](Canvas& c) {
        c.Part(Box(150, 20, 144, 16, 3), Palette::DarkWood);
    }));
    s.Animation("idle");
    // The shutter hangs from 270 down to 238; raised by 40 its lower edge is at 278, just clear of
    // the opening's top at 276.
    s.Translate("OpenMainDoor", "shutter", {{0, 0, 0}, {1.6f, 0, 40}});
}

DORVEL_SKELETON("Lever")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("handle", "root", 0, 20, 130, 60);
    // Slots draw in the order they are added, so the base must follow the handle to cover its
    // hinge.
    s.Slot("handle", "handle", "handle");
    s.Slot("base", "root", "base");
    s.Attach("default", "handle", "handle", kit.Draw(Page, s, "handle", 80, 24, 6, 12, [](Canvas& c) {
        c.Part(Capsule(6, 12, 64, 12, 4), Palette::Steel, 2);
        c.Part(Disc(68, 12, 9), Palette::Red, 2.5f);
    }));
    s.Attach("default", "base", "base", kit.Draw(Page, s, "base", 80, 40, 40, 36, [](Canvas& c) {
        // The box removes everything below the disc's centre, leaving a half disc that stands on
        // the root.
        c.Part(Cut(Disc(40, 36, 30), Box(40, 60, 40, 24)), Palette::Brass);
    }));
    s.Animation("idle");
    // Angles are relative to the handle's rest pose; it swings 80 degrees clockwise and stays
    // there.
    s.Rotate("OpenDoor", "handle", {{0, 0}, {0.4f, -80}});
}

DORVEL_SKELETON("FlameBarrel")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("tube", "root", 0, 0);
    s.Bone("tip", "tube", 40, 0);
    // As a child of "tip" the nozzle follows every slide and recoil: it is 104 from the root when
    // extended and 74 when retracted.
    s.Bone("nozzle", "tip", 64, 0);
    // The tip is added before the tube so that it slides in behind it. Retracted, it shows only 10
    // pixels beyond the tube, extended 40.
    s.Slot("tip", "tip", "tip");
    s.Slot("tube", "tube", "tube");
    s.Attach("default", "tube", "tube", kit.Draw(Page, s, "tube", 80, 40, 6, 20, [](Canvas& c) {
        c.Part(Box(40, 20, 34, 14, 4), Palette::Copper);
        c.Part(Box(64, 20, 4, 15, 1), Palette::Brass, 2);
    }));
    s.Attach("default", "tip", "tip", kit.Draw(Page, s, "tip", 80, 30, 6, 15, [](Canvas& c) {
        c.Part(Box(36, 15, 30, 9, 3), Palette::Steel);
        c.Part(Box(68, 15, 6, 12, 2), Palette::Iron, 2);
    }));
    // The setup pose is the extended barrel, so the resting state needs this key to hold the tip
    // back. "extend" starts from -30 and "retract" returns to it, while "shoot" begins and ends at
    // 0, so playing them in sequence causes no jump.
    s.Translate("static", "tip", {{0, -30, 0}});
    s.Translate("extend", "tip", {{0, -30, 0}, {0.3f, 0, 0}});
    s.Translate("shoot", "tip", {{0, 0, 0}, {0.05f, -3, 1}, {0.1f, 0, -1}, {0.15f, -3, 1}, {0.2f, 0, 0}});
    s.Translate("retract", "tip", {{0, 0, 0}, {0.3f, -30, 0}});
}

DORVEL_SKELETON("FlameHeat")
{
    Skeleton& s = skeleton;
    OneBoneEffect(kit, s, Page, "shoot", 160, 80,
                  [](Canvas& c) { c.Glow(Oval(80, 40, 50, 18), Hex(0xFF9A40, 0.45f), 22); },
                  {{0, 1, 1}, {0.1f, 1.08f, 1.12f}, {0.2f, 1, 1}}, {{0, "FFFFFFC0"}, {0.1f, "FFFFFFFF"}, {0.2f, "FFFFFFC0"}});
    // Without this key the shimmer would show at rest. The animation names and lengths match
    // FlameBarrel's, so both can be driven in step.
    s.Colour("static", "effect", {{0, "FFFFFF00"}});
    s.Colour("extend", "effect", {{0, "FFFFFF00"}, {0.3f, "FFFFFF80"}});
    s.Colour("retract", "effect", {{0, "FFFFFFC0"}, {0.3f, "FFFFFF00"}});
}

DORVEL_SKELETON("Auspoa")
{
    Skeleton& s = skeleton;
    OneBoneEffect(kit, s, Page, "idle", 60, 80,
                  [](Canvas& c) {
                      c.Glow(Oval(30, 50, 12, 22), Hex(0xFF8A30, 0.5f), 8);
                      c.Flat(Polygon({30, 8, 44, 50, 38, 70, 22, 70, 16, 50}), Palette::Fire);
                      c.Flat(Polygon({30, 30, 38, 56, 30, 68, 22, 56}), Palette::Glow);
                  },
                  {{0, 0.5f, 0.5f}, {0.1f, 0.55f, 0.6f}, {0.2f, 0.5f, 0.5f}}, {{0, "FFFFFFFF"}, {0.2f, "FFFFFFFF"}});
    // One drawing serves both states: "idle" keeps it near half size, and this stretches it to
    // over twice its height.
    s.Scale("flame", "effect", {{0, 1.4f, 2.2f}, {0.08f, 1.5f, 2.5f}, {0.16f, 1.4f, 2.2f}});
    s.Colour("flame", "effect", {{0, "FFFFFFFF"}, {0.08f, "FFE0C0FF"}, {0.16f, "FFFFFFFF"}});
}
