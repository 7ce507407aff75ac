// The kamikaze (a winged iron bomb trailing a chain of six links) and the speech bubble
// shown over talking characters.
#include "Kit.h"

#include <string>

namespace
{
    // The chain's bone names, as the game's scripts look them up (the fourth has a blank).
    const char* const Links[] = {"eslabon1", "eslabon2", "eslabon3", "eslabon 4", "eslabon5", "eslabon6"};
}

DORVEL_SKELETON("Kamikaze")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("body", "root", 0, 0);
    s.Bone("wingBack", "body", -6, 22);
    s.Bone("wingFront", "body", 6, 20);
    // The chain hangs back and down from the body; each link follows the one before.
    s.Bone(Links[0], "body", -34, -14, 205, 18);
    for (int i = 1; i < 6; ++i)
        s.Bone(Links[i], Links[i - 1], 18, 0, 0, 18);

    s.Slot("wingBack", "wingBack", "wingBack");
    for (int i = 0; i < 6; ++i)
        s.Slot(Links[i], Links[i], "link");
    s.Slot("body", "body", "body");
    s.Slot("wingFront", "wingFront", "wingFront");

    const auto wing = [&](const std::string& name, Rgba colour) {
        return kit.Draw("Characters", s, name, 90, 60, 12, 54, [colour](Canvas& c) {
            c.Part(Polygon({10, 54, 30, 10, 86, 4, 70, 22, 80, 30, 60, 38, 66, 46, 40, 48}), colour);
        });
    };
    s.Attach("default", "wingBack", "wingBack", wing("wingBack", Scaled(Palette::Leather, 0.8f)));
    s.Attach("default", "wingFront", "wingFront", wing("wingFront", Palette::Leather));
    const Part link = kit.Draw("Characters", s, "link", 26, 14, 3, 7, [](Canvas& c) {
        c.Part(Cut(Oval(13, 7, 11, 5.5f), Oval(13, 7, 6, 2)), Palette::Steel, 2);
    });
    for (int i = 0; i < 6; ++i)
        s.Attach("default", Links[i], "link", link);
    s.Attach("default", "body", "body", kit.Draw("Characters", s, "body", 96, 96, 48, 52, [](Canvas& c) {
        c.Part(Disc(48, 52, 38), Palette::Iron);
        c.Part(Box(48, 16, 14, 8, 3), Palette::Brass, 2.5f);
        c.Part(Box(48, 52, 38, 5, 2), Palette::Brass, 2);
        c.Part(Disc(66, 44, 13), Palette::Cream, 2.5f);
        c.Flat(Disc(70, 44, 6), Palette::Red);
        c.Flat(Disc(71, 43, 2.5f), Palette::Soot);
        c.Flat(Capsule(48, 8, 56, 2, 1.6f), Palette::Cream);
    }));

    // Flight: wings beat, the body bobs, the chain swings in a wave down its length.
    s.Rotate("flight", "wingFront", {{0, 0}, {0.15f, 38}, {0.3f, 0}});
    s.Rotate("flight", "wingBack", {{0, 6}, {0.15f, 40}, {0.3f, 6}});
    s.Translate("flight", "body", {{0, 0, 0}, {0.3f, 0, 6}, {0.6f, 0, 0}});
    for (int i = 0; i < 6; ++i)
    {
        const float phase = 0.1f * i;
        s.Rotate("flight", Links[i], {{0, 0}, {0.3f + phase, 12}, {0.6f + phase, 0}, {0.9f + phase, -12}, {1.2f + phase, 0}});
    }
    // Anticipation: swelling and shaking, glowing hot, wings beating fast.
    s.Scale("attack anticipation", "body", {{0, 1, 1}, {0.5f, 1.22f, 1.22f}, {0.8f, 1.3f, 1.3f}});
    s.Translate("attack anticipation", "body", {{0, 0, 0}, {0.05f, -3, 1}, {0.1f, 3, -1}, {0.15f, -3, 1}, {0.2f, 3, -1},
                                                {0.3f, -4, 1}, {0.4f, 4, -1}, {0.5f, -4, 1}, {0.6f, 4, -1}, {0.8f, 0, 0}});
    s.Colour("attack anticipation", "body", {{0, "FFFFFFFF"}, {0.8f, "FF6A50FF"}});
    s.Rotate("attack anticipation", "wingFront", {{0, 0}, {0.08f, 40}, {0.16f, 0}, {0.24f, 40}, {0.32f, 0}, {0.4f, 40}, {0.48f, 0}});
    s.Rotate("attack anticipation", "wingBack", {{0, 6}, {0.08f, 42}, {0.16f, 6}, {0.24f, 42}, {0.32f, 6}, {0.4f, 42}, {0.48f, 6}});
}

DORVEL_SKELETON("Bocata")
{
    Skeleton& s = skeleton;
    s.Bone("root", "", 0, 0);
    s.Bone("bubble", "root", 0, 0);
    s.Slot("bubble", "bubble", "bubble");
    s.Attach("default", "bubble", "bubble", kit.Draw("Effects", s, "bubble", 120, 96, 40, 92, [](Canvas& c) {
        c.Part(Union(Box(60, 40, 54, 34, 20), Polygon({30, 66, 50, 66, 36, 90})), Palette::Cream, 3);
        for (int i = 0; i < 3; ++i)
            c.Flat(Disc(38 + i * 22.0f, 40, 6), Palette::Soot);
    }));
    s.Scale("appear", "bubble", {{0, 0.05f, 0.05f}, {0.18f, 1.15f, 1.15f}, {0.3f, 1, 1}});
    s.Colour("appear", "bubble", {{0, "FFFFFF00"}, {0.12f, "FFFFFFFF"}});
    s.Animation("idle");
}
