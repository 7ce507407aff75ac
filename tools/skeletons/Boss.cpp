// The final boss, an armoured sea serpent facing left towards the ship: its head, the body
// segments and the tail each play "Idle", "Flame Atack Anticipation", "Flame Atack",
// "Growl" and "Death" (the names its scripts use, spelled so), and its effects: the
// charge ("Carga"), the growl's sound rings, the fire stream and the death explosion.
#include "Kit.h"

#include <string>

namespace
{
    const char* const Page = "Boss";
    const Rgba Scale = Hex(0x3E6A78);
    const Rgba Belly = Hex(0xC8B07A);

    // The five moves on a segment-like body: the fins sway, flare, shake, pulse or droop.
    void SegmentMoves(Skeleton& s, const std::string& body, const std::string& finA, const std::string& finB)
    {
        // The idle keys end on the values they start from, so the loop has no jump. Both callers
        // pass fins that are children of the body bone, so they also ride its 6-unit rise.
        s.Rotate("Idle", finA, {{0, 0}, {0.6f, 12}, {1.2f, 0}});
        s.Rotate("Idle", finB, {{0, 0}, {0.6f, -10}, {1.2f, 0}});
        s.Translate("Idle", body, {{0, 0, 0}, {0.6f, 0, 6}, {1.2f, 0, 0}});
        s.Translate("Flame Atack Anticipation", body, {{0, 0, 0}, {0.1f, 3, 0}, {0.2f, -3, 0}, {0.3f, 3, 0}, {0.4f, -3, 0}, {0.5f, 0, 0}});
        // Ends at 25, where finA's "Flame Atack" keys begin, so the two animations join smoothly.
        // finB is not turned here and therefore starts that attack from 0. Change the matching
        // keys together.
        s.Rotate("Flame Atack Anticipation", finA, {{0, 0}, {0.5f, 25}});
        s.Rotate("Flame Atack", finA, {{0, 25}, {0.2f, 35}, {0.4f, 25}});
        s.Rotate("Flame Atack", finB, {{0, 0}, {0.2f, -20}, {0.4f, 0}});
        s.Scale("Growl", body, {{0, 1, 1}, {0.2f, 1.1f, 1.1f}, {0.4f, 1, 1}, {0.6f, 1.1f, 1.1f}, {0.8f, 1, 1}});
        // The death keys stop away from the rest pose, turned by 30 and 60 lower, so this move
        // suits playing once, not looping.
        s.Rotate("Death", body, {{0, 0}, {0.8f, 30}});
        s.Translate("Death", body, {{0, 0, 0}, {0.8f, 0, -60}});
    }

    // Takes slot names, not bone or attachment names. The tint goes from white to 70 hex in each
    // colour channel (112 of 255, about 44%), while alpha stays full so the body darkens without
    // fading.
    void Darken(Skeleton& s, const std::vector<std::string>& slots)
    {
        for (const std::string& slot : slots)
            s.Colour("Death", slot, {{0, "FFFFFFFF"}, {0.8f, "707070FF"}});
    }

    // Canvas y grows downwards, so the upward fin has its base at y 56 and the downward one, its
    // mirror image (60 - y), at y 4. The pivot sits in the middle of that base edge, which makes
    // the fin swing from where it meets the body.
    Part Fin(Kit& kit, Skeleton& s, const std::string& name, bool up)
    {
        return kit.Draw(Page, s, name, 70, 60, 35, up ? 56.0f : 4.0f, [up](Canvas& c) {
            c.Part(up ? Polygon({10, 56, 60, 56, 50, 8, 30, 20, 18, 4}) : Polygon({10, 4, 60, 4, 50, 52, 30, 40, 18, 56}),
                   Palette::Copper);
        });
    }
}

DORVEL_SKELETON("BossHead")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("head", "root", 0, 0);
    // The jaw hangs from the head and inherits its moves. Bone y grows upwards and canvas y
    // downwards, so with the head's pivot at (120, 110) this hinge falls at (150, 118) in the
    // head's drawing, just inside its lower edge.
    s.Bone("jaw", "head", 30, -8);
    s.Bone("finTop", "head", 60, 60);
    // Slots are listed from back to front: the head comes last and covers the fin's base and the
    // jaw's hinge.
    s.Slot("finTop", "finTop", "fin");
    s.Slot("jaw", "jaw", "jaw");
    s.Slot("head", "head", "head");
    s.Attach("default", "finTop", "fin", Fin(kit, s, "fin", true));
    s.Attach("default", "jaw", "jaw", kit.Draw(Page, s, "jaw", 210, 70, 190, 14, [](Canvas& c) {
        c.Part(Polygon({190, 8, 20, 22, 10, 40, 60, 58, 190, 44}), Belly);
        // Six lower teeth, 14 wide and 25 apart, from x 30 to 155, pointing up from the jaw's top
        // edge. The thin 1.5 outline leaves room for their fill.
        for (int i = 0; i < 6; ++i)
        {
            const float x = 30 + i * 25.0f;
            c.Part(Polygon({x, 22, x + 14, 20, x + 7, 2}), Palette::Cream, 1.5f);
        }
    }));
    s.Attach("default", "head", "head", kit.Draw(Page, s, "head", 260, 170, 120, 110, [](Canvas& c) {
        c.Part(Polygon({250, 60, 200, 20, 120, 10, 40, 40, 4, 96, 50, 112, 250, 128}), Scale);
        c.Part(Polygon({120, 20, 200, 26, 240, 60, 200, 52, 130, 40}), Palette::Copper, 2.5f);
        for (int i = 0; i < 6; ++i)
        {
            const float x = 20 + i * 24.0f;
            c.Part(Polygon({x, 100, x + 14, 102, x + 6, 122}), Palette::Cream, 1.5f);
        }
        // Paint order matters here: the pupil goes over the eye, and its centre is 6 pixels
        // further left, towards the side the head faces.
        c.Part(Oval(92, 58, 20, 14), Palette::Glow, 2.5f);
        c.Flat(Oval(86, 58, 6, 11), Palette::Soot);
        c.Part(Polygon({150, 30, 190, 2, 176, 40}), Palette::Cream, 2);
        c.Flat(Disc(20, 80, 4), Palette::Soot);
    }));
    // Jaw angles add to the head's: at 0.8 the jaw is turned by 4 + 6 = 10 in all.
    s.Rotate("Idle", "head", {{0, 0}, {0.8f, 4}, {1.6f, 0}});
    s.Rotate("Idle", "jaw", {{0, 0}, {0.8f, 6}, {1.6f, 0}});
    s.Rotate("Flame Atack Anticipation", "head", {{0, 0}, {0.5f, -16}});
    // The head draws back to the right and then trembles by 4 every 0.05 seconds until 0.7.
    s.Translate("Flame Atack Anticipation", "head", {{0, 0, 0}, {0.5f, 24, 10}, {0.55f, 28, 10}, {0.6f, 24, 10}, {0.65f, 28, 10}, {0.7f, 24, 10}});
    s.Rotate("Flame Atack Anticipation", "jaw", {{0, 0}, {0.5f, 14}});
    // The three attack timelines start from the last anticipation values (head -16 at 24, 10 and
    // jaw 14). The head then lunges from x 24 to -30, 54 units to the left, in 0.15 seconds.
    s.Rotate("Flame Atack", "head", {{0, -16}, {0.15f, 6}, {0.8f, 4}});
    s.Translate("Flame Atack", "head", {{0, 24, 10}, {0.15f, -30, 0}, {0.2f, -26, 2}, {0.25f, -30, 0}, {0.8f, -24, 0}});
    s.Rotate("Flame Atack", "jaw", {{0, 14}, {0.15f, 34}, {0.8f, 32}});
    s.Rotate("Growl", "jaw", {{0, 0}, {0.15f, 30}, {0.7f, 28}, {0.9f, 0}});
    s.Rotate("Growl", "head", {{0, 0}, {0.1f, 5}, {0.2f, -5}, {0.3f, 5}, {0.4f, -5}, {0.5f, 5}, {0.6f, -5}, {0.9f, 0}});
    s.Scale("Growl", "head", {{0, 1, 1}, {0.15f, 1.08f, 1.08f}, {0.9f, 1, 1}});
    s.Rotate("Death", "head", {{0, 0}, {0.3f, -10}, {1.0f, 40}});
    s.Translate("Death", "head", {{0, 0, 0}, {1.0f, 0, -90}});
    s.Rotate("Death", "jaw", {{0, 0}, {1.0f, 24}});
    // The darkening is complete at 0.8, while the head goes on falling until 1.0.
    Darken(s, {"head", "jaw", "finTop"});
}

DORVEL_SKELETON("BossSegment")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("body", "root", 0, 0);
    // The fin's base is 60 above the centre and the disc's radius is 66, so the body, drawn last,
    // hides the joint. Even at the base's ends, 25 to either side, the disc reaches about 61.
    s.Bone("finTop", "body", 0, 60);
    s.Bone("finBottom", "body", -10, -60);
    s.Slot("finTop", "finTop", "finTop");
    s.Slot("finBottom", "finBottom", "finBottom");
    s.Slot("body", "body", "body");
    s.Attach("default", "finTop", "finTop", Fin(kit, s, "finTop", true));
    s.Attach("default", "finBottom", "finBottom", Fin(kit, s, "finBottom", false));
    s.Attach("default", "body", "body", kit.Draw(Page, s, "body", 150, 150, 75, 75, [](Canvas& c) {
        c.Part(Disc(75, 75, 66), Scale);
        // The box spans y -50 to 90, so cutting it away leaves only the disc below y 90 as the
        // belly.
        c.Part(Cut(Disc(75, 75, 66), Box(75, 20, 80, 70)), Belly);
        for (int i = 0; i < 3; ++i)
            c.Part(Oval(40 + i * 34.0f, 56, 14, 20), Palette::Copper, 2.5f);
    }));
    SegmentMoves(s, "body", "finTop", "finBottom");
    Darken(s, {"body", "finTop", "finBottom"});
}

DORVEL_SKELETON("BossSegmentEnd")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("body", "root", 0, 0);
    s.Bone("tail", "body", 50, 0);
    s.Bone("finTop", "body", -10, 40);
    s.Slot("tail", "tail", "tail");
    s.Slot("finTop", "finTop", "finTop");
    s.Slot("body", "body", "body");
    s.Attach("default", "finTop", "finTop", Fin(kit, s, "finTop", true));
    s.Attach("default", "tail", "tail", kit.Draw(Page, s, "tail", 130, 130, 10, 65, [](Canvas& c) {
        c.Part(Polygon({6, 50, 6, 80, 80, 70, 124, 120, 110, 65, 124, 10, 80, 60}), Palette::Copper);
    }));
    s.Attach("default", "body", "body", kit.Draw(Page, s, "body", 120, 110, 60, 55, [](Canvas& c) {
        c.Part(Oval(60, 55, 54, 46), Scale);
        c.Part(Cut(Oval(60, 55, 54, 46), Box(60, 10, 70, 50)), Belly);
        c.Part(Oval(54, 40, 12, 16), Palette::Copper, 2.5f);
    }));
    // The tail takes the place of the second fin, so it sways in "Idle" and flicks in "Flame
    // Atack" around its root at the body's right side.
    SegmentMoves(s, "body", "finTop", "tail");
    Darken(s, {"body", "finTop", "tail"});
}

DORVEL_SKELETON("BossCharge")
{
    OneBoneEffect(kit, skeleton, Page, "Carga", 140, 140,
           [](Canvas& c) {
               // The glow reaches 30 + 36 = 66 pixels from the centre, inside the 70 available, so
               // the canvas border does not clip it. The solid discs are painted over it
               // afterwards.
               c.Glow(Disc(70, 70, 30), Hex(0xFF8A30, 0.7f), 36);
               c.Flat(Disc(70, 70, 30), Hex(0xFFD070));
               c.Flat(Disc(64, 64, 14), Hex(0xFFF6E0));
           },
           {{0, 0.2f, 0.2f}, {0.6f, 0.9f, 0.9f}, {0.7f, 0.8f, 0.8f}, {0.8f, 1.0f, 1.0f}, {0.9f, 0.85f, 0.85f}, {1.0f, 1.05f, 1.05f}},
           {{0, "FFFFFF80"}, {0.6f, "FFFFFFFF"}, {1.0f, "FFFFFFFF"}});
}

DORVEL_SKELETON("BossGrowl")
{
    OneBoneEffect(kit, skeleton, Page, "animation", 200, 200,
           [](Canvas& c) {
               // Each ring is a disc with a smaller one cut out, 8 pixels wide: the outer radii
               // are 96, 70 and 44. Growing and fading both end at 0.6, when the rings are fully
               // transparent.
               for (int i = 0; i < 3; ++i)
                   c.Flat(Cut(Disc(100, 100, 96 - i * 26.0f), Disc(100, 100, 88 - i * 26.0f)), Hex(0xF4E8D0, 0.8f));
           },
           {{0, 0.3f, 0.3f}, {0.6f, 1.3f, 1.3f}}, {{0, "FFFFFFFF"}, {0.6f, "FFFFFF00"}});
}

DORVEL_SKELETON("BossFire")
{
    OneBoneEffect(kit, skeleton, Page, "animation", 260, 90,
           [](Canvas& c) {
               // The outermost layer is painted first. Its 10-pixel glow around points from 10 to
               // 250 across and 10 to 80 down exactly reaches the edges of the 260 by 90 canvas,
               // so larger points or a wider glow would be clipped.
               c.Glow(Polygon({250, 45, 120, 10, 10, 30, 10, 60, 120, 80}), Hex(0xFF5A20, 0.6f), 10);
               c.Flat(Polygon({250, 45, 120, 18, 20, 36, 20, 54, 120, 72}), Palette::Fire);
               c.Flat(Polygon({250, 45, 140, 30, 60, 42, 60, 48, 140, 60}), Palette::Glow);
           },
           {{0, 1, 1}, {0.1f, 1.05f, 0.9f}, {0.2f, 0.97f, 1.1f}, {0.3f, 1, 1}}, {{0, "FFFFFFFF"}, {0.15f, "FFE0C0FF"}, {0.3f, "FFFFFFFF"}});
}

DORVEL_SKELETON("BossExplosion")
{
    OneBoneEffect(kit, skeleton, Page, "animation", 220, 220,
           [](Canvas& c) {
               // The glow ends 60 + 44 = 104 pixels out, within the 110 to the border. The burst
               // stays fully opaque until 0.3, just after its fast growth, then dims and fades out
               // by 0.7 while still spreading.
               c.Glow(Disc(110, 110, 60), Hex(0xFF7A2A, 0.8f), 44);
               c.Flat(Polygon({110, 20, 130, 80, 196, 70, 146, 112, 190, 170, 122, 140, 96, 200, 90, 140, 26, 160, 70, 110,
                               24, 60, 90, 80}),
                      Hex(0xFFC850));
               c.Flat(Disc(110, 110, 28), Hex(0xFFF4D8));
           },
           {{0, 0.2f, 0.2f}, {0.25f, 1.2f, 1.2f}, {0.7f, 1.5f, 1.5f}}, {{0, "FFFFFFFF"}, {0.3f, "FFFFFFFF"}, {0.7f, "60504000"}});
}
