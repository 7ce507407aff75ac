/*
 * Draws a two-legged figure as separate limb images, hangs them on a bone rig and keys its
 * animations. SizesOf turns the look into lengths that both the painters and the bones use, so
 * pivots and bones line up only while the two keep the same fractions. BuildHumanoid has to run
 * first: HoldInHand hangs on its hand bone, and the functions in Moves key its bones and mouth
 * slot by name.
 */
#include "Humanoid.h"

#include <cmath>

namespace
{
    const char* const Page = "Characters";

    struct Sizes
    {
        float leg, legWidth, torso, torsoWidth, head, arm, armWidth;
    };

    // The values fill Sizes in field order. At size 1 the hip stands at 50, the head bone 50 above
    // it and the face is 44 tall, 144 in all without headwear. A belly also moves the shoulders
    // apart, because their bones are placed by the torso's width.
    Sizes SizesOf(const HumanoidLook& look)
    {
        const float s = look.size;
        return {46 * s, 18 * s, 54 * s, (look.belly ? 60.0f : 44.0f) * s, 44 * s, 44 * s, 15 * s};
    }

    // Rounds up so that an image is never smaller than the length asked for: 70.4 gives 71.
    int Px(float value)
    {
        return static_cast<int>(std::ceil(value));
    }

    // A leg hanging from its pivot at the top centre, the boot pointing right.
    Part Leg(Kit& kit, Skeleton& s, const std::string& name, const HumanoidLook& look, const Sizes& z)
    {
        // At size 1 the image is 54 tall with 4 above the pivot; the other 50 equal the hip's
        // height, so it ends level with the root. The boot reaches 9 pixels behind the pivot and
        // 18 ahead, hence a pivot at 0.3 of the width.
        const int w = Px(z.legWidth * 2.0f), h = Px(z.leg + 8);
        // The painter may capture locals by reference because Kit::Draw runs it before returning.
        return kit.Draw(Page, s, name, w, h, w * 0.3f, 4.0f, [&](Canvas& c) {
            const float cx = w * 0.3f;
            c.Part(Box(cx, z.leg * 0.42f + 4, z.legWidth * 0.45f, z.leg * 0.42f, 5), look.trousers);
            c.Part(Union(Box(cx + z.legWidth * 0.25f, h - 4 - z.legWidth * 0.3f, z.legWidth * 0.75f, z.legWidth * 0.32f, 5),
                         Box(cx, h - 4 - z.legWidth * 0.55f, z.legWidth * 0.45f, z.legWidth * 0.4f, 3)),
                   look.boots);
        });
    }

    // The pivot is the shoulder. The fist is centred 0.86 of the arm's length below it, the same
    // fraction BuildHumanoid uses for the hand bone; change both together, or held things leave
    // the fist.
    Part Arm(Kit& kit, Skeleton& s, const std::string& name, const HumanoidLook& look, const Sizes& z)
    {
        const int w = Px(z.armWidth + 12), h = Px(z.arm + z.armWidth + 6);
        return kit.Draw(Page, s, name, w, h, w * 0.5f, z.armWidth * 0.5f + 3, [&](Canvas& c) {
            const float cx = w * 0.5f, top = z.armWidth * 0.5f + 3;
            c.Part(Capsule(cx, top, cx, top + z.arm * 0.7f, z.armWidth * 0.5f), Scaled(look.shirt, 0.9f));
            c.Part(Disc(cx, top + z.arm * 0.86f, z.armWidth * 0.55f), look.skin);
        });
    }

    // The pivot is the bottom centre of the trunk, on the hip. At size 1 without a robe the trunk
    // spans 6 to 60 in the image, the buttons fall at 18, 28 and 38, and the belt at 52.
    Part Torso(Kit& kit, Skeleton& s, const HumanoidLook& look, const Sizes& z)
    {
        // A robe lengthens the image below the pivot only, so the trunk stays in place; at size 1
        // the hem ends about 13 pixels above the ground.
        const float extra = look.robe ? z.leg * 0.8f : 0.0f;
        const int w = Px(z.torsoWidth + 16), h = Px(z.torso + extra + 12);
        return kit.Draw(Page, s, "torso", w, h, w * 0.5f, h - 6 - extra, [&](Canvas& c) {
            const float cx = w * 0.5f, bottom = h - 6.0f - extra, top = 6.0f;
            if (look.robe)
                c.Part(Polygon({cx - z.torsoWidth * 0.42f, top + 8, cx + z.torsoWidth * 0.42f, top + 8,
                                cx + z.torsoWidth * 0.62f, h - 6.0f, cx - z.torsoWidth * 0.62f, h - 6.0f}),
                       look.shirt);
            c.Part(look.belly ? Oval(cx, (top + bottom) * 0.5f + 4, z.torsoWidth * 0.5f, (bottom - top) * 0.5f)
                              : Box(cx, (top + bottom) * 0.5f, z.torsoWidth * 0.5f, (bottom - top) * 0.5f, 10),
                   look.shirt);
            // Belt with a brass buckle.
            c.Part(Box(cx, bottom - 8, z.torsoWidth * 0.5f - 1, 5, 2), Palette::Leather, 2);
            c.Part(Box(cx + 3, bottom - 8, 6, 6, 2), Palette::Brass, 2);
            // Buttons down the front.
            for (int i = 0; i < 3; ++i)
                c.Part(Disc(cx + z.torsoWidth * 0.22f, top + 12 + i * (bottom - top - 24) / 3.0f, 2.6f), Palette::Brass, 1.2f);
        });
    }

    // Offsets are fractions of the face's radius r, measured from its centre, so headwear scales
    // with the head. The crown and the goggles have fixed colours and ignore headwearColour.
    void DrawHeadwear(Canvas& c, const HumanoidLook& look, float cx, float cy, float r)
    {
        const Rgba colour = look.headwearColour;
        switch (look.headwear)
        {
        case Headwear::Crown:
            c.Part(Polygon({cx - r * 0.8f, cy - r * 0.55f, cx - r * 0.8f, cy - r * 1.25f, cx - r * 0.4f, cy - r * 0.85f,
                            cx, cy - r * 1.4f, cx + r * 0.4f, cy - r * 0.85f, cx + r * 0.8f, cy - r * 1.25f,
                            cx + r * 0.8f, cy - r * 0.55f}),
                   Palette::Brass, 2.5f);
            c.Part(Disc(cx, cy - r * 0.8f, r * 0.13f), Palette::Red, 1.5f);
            break;
        case Headwear::Helmet:
            // The box removes the disc below cy - 0.1 r, leaving a dome; the rim drawn next spans
            // cy - 0.19 r to cy + 0.09 r and hides the cut edge.
            c.Part(Cut(Disc(cx, cy - r * 0.2f, r * 1.05f), Box(cx, cy + r * 0.6f, r * 1.2f, r * 0.7f)), colour);
            c.Part(Box(cx, cy - r * 0.05f, r * 1.15f, r * 0.14f, 3), Scaled(colour, 0.8f), 2);
            c.Part(Polygon({cx - r * 0.9f, cy - r * 0.6f, cx - r * 1.3f, cy - r * 1.4f, cx - r * 0.6f, cy - r * 0.9f}),
                   Palette::Cream, 2);
            c.Part(Polygon({cx + r * 0.9f, cy - r * 0.6f, cx + r * 1.3f, cy - r * 1.4f, cx + r * 0.6f, cy - r * 0.9f}),
                   Palette::Cream, 2);
            break;
        case Headwear::TopHat:
            c.Part(Box(cx, cy - r * 0.7f, r * 1.1f, r * 0.12f, 3), colour);
            c.Part(Box(cx, cy - r * 1.25f, r * 0.65f, r * 0.55f, 4), colour);
            c.Part(Box(cx, cy - r * 0.9f, r * 0.66f, r * 0.1f, 1), Palette::Red, 1.5f);
            break;
        case Headwear::Goggles:
            c.Part(Box(cx, cy - r * 0.25f, r * 1.02f, r * 0.14f, 3), Palette::Leather, 2);
            c.Part(Disc(cx + r * 0.2f, cy - r * 0.3f, r * 0.3f), Palette::Brass, 2);
            c.Part(Disc(cx + r * 0.72f, cy - r * 0.3f, r * 0.26f), Palette::Brass, 2);
            c.Flat(Disc(cx + r * 0.2f, cy - r * 0.3f, r * 0.17f), Hex(0x9FD8E0));
            c.Flat(Disc(cx + r * 0.72f, cy - r * 0.3f, r * 0.14f), Hex(0x9FD8E0));
            break;
        case Headwear::Cap:
            c.Part(Union(Cut(Disc(cx, cy - r * 0.35f, r * 0.95f), Box(cx, cy + r * 0.4f, r * 1.2f, r * 0.75f)),
                         Box(cx + r * 0.9f, cy - r * 0.38f, r * 0.5f, r * 0.1f, 3)),
                   colour);
            break;
        case Headwear::Hood:
            // The opening is set forward so that its front edge meets the hood's at 1.03 r, and
            // the face drawn earlier shows through it.
            c.Part(Cut(Disc(cx - r * 0.12f, cy - r * 0.05f, r * 1.15f), Oval(cx + r * 0.25f, cy + r * 0.15f, r * 0.78f, r * 0.85f)),
                   colour);
            break;
        case Headwear::None:
            break;
        }
    }

    // The head: a round face looking right, eyes and nose, ears, hair or beard, headwear.
    Part Head(Kit& kit, Skeleton& s, const HumanoidLook& look, const Sizes& z)
    {
        // The pivot lies on the chin, so the head nods about the neck. The height of 3.6 r leaves
        // room for the top hat, which ends 1.8 r above the face's centre.
        const float r = z.head * 0.5f;
        const int w = Px(r * 3.2f), h = Px(r * 3.6f);
        const float cx = w * 0.45f, cy = h - r - 6;
        return kit.Draw(Page, s, "head", w, h, cx, h - 6.0f, [&](Canvas& c) {
            if (look.pointedEars)
                c.Part(Polygon({cx - r * 0.6f, cy - r * 0.1f, cx - r * 1.45f, cy - r * 0.75f, cx - r * 0.75f, cy + r * 0.35f}),
                       look.skin);
            else
                c.Part(Oval(cx - r * 0.78f, cy + r * 0.05f, r * 0.22f, r * 0.3f), look.skin);
            c.Part(Disc(cx, cy, r), look.skin);
            // Eye and brow looking ahead, then the nose.
            c.Flat(Oval(cx + r * 0.42f, cy - r * 0.18f, r * 0.16f, r * 0.2f), Palette::Cream);
            c.Flat(Disc(cx + r * 0.48f, cy - r * 0.16f, r * 0.09f), Palette::Soot);
            c.Flat(Capsule(cx + r * 0.22f, cy - r * 0.46f, cx + r * 0.62f, cy - r * 0.42f, r * 0.06f), Scaled(look.skin, 0.45f));
            c.Part(Oval(cx + r * 0.92f, cy + r * 0.08f, r * (look.pointedEars ? 0.34f : 0.2f), r * 0.18f), Scaled(look.skin, 0.92f), 2);
            if (look.beard.a > 0.0f)
                c.Part(Polygon({cx - r * 0.55f, cy + r * 0.2f, cx + r * 0.85f, cy + r * 0.3f, cx + r * 0.5f, cy + r * 1.45f,
                                cx - r * 0.1f, cy + r * 1.2f}),
                       look.beard, 2.5f);
            DrawHeadwear(c, look, cx, cy, r);
        });
    }

    // Both states share one size and pivot, so swapping them does not make the mouth jump.
    Part Mouth(Kit& kit, Skeleton& s, const HumanoidLook& look, const Sizes& z, bool open)
    {
        const float r = z.head * 0.5f;
        const int w = Px(r * 0.7f), h = Px(r * 0.6f);
        return kit.Draw(Page, s, open ? "mouthOpen" : "mouth", w, h, w * 0.5f, h * 0.5f, [&](Canvas& c) {
            if (open)
                c.Part(Oval(w * 0.5f, h * 0.5f, w * 0.32f, h * 0.34f), Hex(0x5A1E1E), 2);
            else
                c.Flat(Capsule(w * 0.25f, h * 0.5f, w * 0.75f, h * 0.45f, 1.6f), Scaled(look.skin, 0.4f));
        });
    }
}

void BuildHumanoid(Kit& kit, Skeleton& s, const HumanoidLook& look)
{
    const Sizes z = SizesOf(look);
    s.Bone("root", "", 0, 0);
    s.Bone("hip", "root", 0, z.leg + 4);
    s.Bone("torso", "hip", 0, 0, 0, z.torso);
    // Four pixels below the torso's top, so that the chin overlaps the collar.
    s.Bone("head", "torso", 0, z.torso - 4);
    s.Bone("armBack", "torso", -z.torsoWidth * 0.18f, z.torso - 10);
    s.Bone("armFront", "torso", z.torsoWidth * 0.12f, z.torso - 12);
    s.Bone("hand", "armFront", 0, -z.arm * 0.86f);
    s.Bone("legBack", "hip", -z.legWidth * 0.4f, 0);
    s.Bone("legFront", "hip", z.legWidth * 0.4f, 0);

    if (look.jetpack)
    {
        // Added before the other slots, so it draws behind the whole figure. The pivot on the
        // image's right edge puts the tank behind the back; its size does not follow look.size.
        s.Slot("jetpack", "torso", "jetpack");
        s.Attach("default", "jetpack", "jetpack", kit.Draw(Page, s, "jetpack", 30, 50, 30, 44, [](Canvas& c) {
            c.Part(Box(14, 22, 11, 18, 6), Palette::Copper);
            c.Part(Box(14, 44, 6, 4, 2), Palette::Iron, 2);
        }));
    }
    const char* const order[] = {"legBack", "armBack", "torso", "head", "mouth", "legFront", "armFront"};
    // Runs in step with the slot names above. The mouth rides on the head bone, so it turns and
    // scales with the face.
    const char* const bones[] = {"legBack", "armBack", "torso", "head", "head", "legFront", "armFront"};
    for (int i = 0; i < 7; ++i)
        s.Slot(order[i], bones[i], order[i]);

    // The far limbs in shade.
    HumanoidLook far = look;
    far.shirt = Scaled(look.shirt, 0.8f);
    far.trousers = Scaled(look.trousers, 0.8f);
    far.boots = Scaled(look.boots, 0.8f);
    far.skin = Scaled(look.skin, 0.85f);
    const Part backLeg = Leg(kit, s, "legBack", far, z);
    const Part backArm = Arm(kit, s, "armBack", far, z);
    s.Attach("default", "legBack", "legBack", backLeg);
    s.Attach("default", "armBack", "armBack", backArm);
    s.Attach("default", "torso", "torso", Torso(kit, s, look, z));
    s.Attach("default", "head", "head", Head(kit, s, look, z));
    Part mouth = Mouth(kit, s, look, z, false);
    Part open = Mouth(kit, s, look, z, true);
    // The mouth sits low on the face, towards the front.
    for (Part* part : {&mouth, &open})
    {
        // Moving the pivot left and down in the image places the picture right of and above the
        // bone. With a head of 44 the mouth's centre lands 11.9 pixels ahead of the chin and 8.8
        // above it.
        part->pivotX -= z.head * 0.27f;
        part->pivotY += z.head * 0.2f;
    }
    s.Attach("default", "mouth", "mouth", mouth);
    s.Attach("default", "mouth", "mouthOpen", open);
    s.Attach("default", "legFront", "legFront", Leg(kit, s, "legFront", look, z));
    s.Attach("default", "armFront", "armFront", Arm(kit, s, "armFront", look, z));
}

// Call it after BuildHumanoid, which makes the hand bone; the slot then comes last and draws over
// the front arm.
void HoldInHand(Kit& kit, Skeleton& s, const std::string& name, int w, int h, float gripX, float gripY,
                const std::function<void(Canvas&)>& painter)
{
    s.Slot(name, "hand", name);
    s.Attach("default", name, name, kit.Draw(Page, s, name, w, h, gripX, gripY, painter));
}

namespace Moves
{
    // Each arm swings against the leg on its side, at 0.8 of the stride. With the default period q
    // is 0.2: the legs are furthest apart at 0, 0.4 and 0.8, and the hip rises 5 pixels in between
    // as they pass. The last keys repeat the first, so the walk loops without a jump.
    void Walk(Skeleton& s, const std::string& name, float period, float stride)
    {
        const float q = period / 4.0f;
        s.Rotate(name, "legFront", {{0, stride}, {2 * q, -stride}, {4 * q, stride}});
        s.Rotate(name, "legBack", {{0, -stride}, {2 * q, stride}, {4 * q, -stride}});
        s.Rotate(name, "armFront", {{0, -stride * 0.8f}, {2 * q, stride * 0.8f}, {4 * q, -stride * 0.8f}});
        s.Rotate(name, "armBack", {{0, stride * 0.8f}, {2 * q, -stride * 0.8f}, {4 * q, stride * 0.8f}});
        s.Translate(name, "hip", {{0, 0, 0}, {q, 0, 5}, {2 * q, 0, 0}, {3 * q, 0, 5}, {4 * q, 0, 0}});
        s.Rotate(name, "torso", {{0, -5}, {q, -7}, {2 * q, -5}, {3 * q, -7}, {4 * q, -5}});
        s.Rotate(name, "head", {{0, 3}, {2 * q, -2}, {4 * q, 3}});
    }

    // The torso swells at half the period and each track ends on its first value, so it loops. No
    // leg is keyed, which keeps the feet planted.
    void Idle(Skeleton& s, const std::string& name, float period)
    {
        const float h = period / 2.0f;
        s.Scale(name, "torso", {{0, 1, 1}, {h, 1.02f, 1.04f}, {period, 1, 1}});
        s.Rotate(name, "head", {{0, 0}, {h, 4}, {period, 0}});
        s.Rotate(name, "armFront", {{0, 2}, {h, -4}, {period, 2}});
        s.Rotate(name, "armBack", {{0, -2}, {h, 4}, {period, -2}});
    }

    // Negative angles carry the arm backwards and up, positive ones forwards. With d at 0.6 the
    // wind-up ends at 0.24 and the arm sweeps 245 degrees by 0.33; the mouth opens in between, at
    // 0.27.
    void Swing(Skeleton& s, const std::string& name, float d)
    {
        s.Rotate(name, "armFront", {{0, 0}, {d * 0.4f, -150}, {d * 0.55f, 95}, {d * 0.75f, 70}, {d, 0}});
        s.Rotate(name, "torso", {{0, 0}, {d * 0.4f, 12}, {d * 0.55f, -16}, {d, 0}});
        s.Rotate(name, "head", {{0, 0}, {d * 0.4f, 8}, {d * 0.55f, -10}, {d, 0}});
        s.Rotate(name, "legFront", {{0, 0}, {d * 0.55f, 18}, {d, 0}});
        s.Show(name, "mouth", {{0, "mouth"}, {d * 0.45f, "mouthOpen"}, {d * 0.8f, "mouth"}});
    }

    // At the release the front arm drops from 150 to 100 while the back arm goes on to 95, and the
    // hip moves from 4 pixels back to 4 forward.
    void Throw(Skeleton& s, const std::string& name, float d)
    {
        s.Rotate(name, "armFront", {{0, 0}, {d * 0.45f, 150}, {d * 0.6f, 100}, {d, 0}});
        s.Rotate(name, "armBack", {{0, 0}, {d * 0.45f, 70}, {d * 0.6f, 95}, {d, 0}});
        s.Rotate(name, "torso", {{0, 0}, {d * 0.45f, 10}, {d * 0.6f, -12}, {d, 0}});
        s.Translate(name, "hip", {{0, 0, 0}, {d * 0.45f, -4, -3}, {d * 0.6f, 4, 0}, {d, 0, 0}});
    }

    // Turning the root pivots the figure on its feet; it overshoots to 88 degrees and settles at
    // 84. LieStill starts from the last values here, so change the two together or the body jumps
    // between them.
    void Fall(Skeleton& s, const std::string& name, float d)
    {
        s.Rotate(name, "root", {{0, 0}, {d * 0.35f, 25}, {d * 0.8f, 88}, {d, 84}});
        s.Translate(name, "root", {{0, 0, 0}, {d * 0.8f, -30, 10}, {d, -32, 6}});
        s.Rotate(name, "armFront", {{0, 0}, {d * 0.4f, 130}, {d, 160}});
        s.Rotate(name, "armBack", {{0, 0}, {d * 0.4f, 110}, {d, 150}});
        s.Rotate(name, "head", {{0, 0}, {d * 0.5f, 20}, {d, 10}});
        s.Rotate(name, "legFront", {{0, 0}, {d * 0.5f, 35}, {d, 10}});
        s.Show(name, "mouth", {{0, "mouthOpen"}});
    }

    // Holds Fall's final pose for two seconds. The front leg twitches at 0.65 and the front arm at
    // 1.35, and both are back in place before the end, so it can loop.
    void LieStill(Skeleton& s, const std::string& name)
    {
        s.Rotate(name, "root", {{0, 84}, {2.0f, 84}});
        s.Translate(name, "root", {{0, -32, 6}, {2.0f, -32, 6}});
        s.Rotate(name, "armFront", {{0, 160}, {1.2f, 160}, {1.35f, 145}, {1.5f, 160}, {2.0f, 160}});
        s.Rotate(name, "armBack", {{0, 150}, {2.0f, 150}});
        s.Rotate(name, "head", {{0, 10}, {2.0f, 10}});
        s.Rotate(name, "legFront", {{0, 10}, {0.5f, 10}, {0.65f, 22}, {0.8f, 10}, {2.0f, 10}});
        s.Show(name, "mouth", {{0, "mouthOpen"}});
    }

    // The mouth's last shut key at 1.1 leaves a short pause before a loop, 1.2 long, opens it
    // again.
    void Talk(Skeleton& s, const std::string& name)
    {
        s.Show(name, "mouth", {{0, "mouthOpen"}, {0.15f, "mouth"}, {0.3f, "mouthOpen"}, {0.45f, "mouth"},
                               {0.6f, "mouthOpen"}, {0.8f, "mouth"}, {0.95f, "mouthOpen"}, {1.1f, "mouth"}});
        s.Rotate(name, "head", {{0, 0}, {0.3f, 5}, {0.6f, -3}, {0.9f, 4}, {1.2f, 0}});
        s.Rotate(name, "armFront", {{0, 0}, {0.3f, 55}, {0.6f, 35}, {0.9f, 60}, {1.2f, 0}});
        s.Rotate(name, "torso", {{0, 0}, {0.6f, -3}, {1.2f, 0}});
    }

    // The head swells by up to 15 percent, taking the mouth with it, and shakes between -14 and -8
    // degrees. The mouth shuts at 0.7, just before the pose is back at rest.
    void Growl(Skeleton& s, const std::string& name)
    {
        s.Rotate(name, "head", {{0, 0}, {0.2f, -14}, {0.3f, -8}, {0.4f, -14}, {0.5f, -8}, {0.8f, 0}});
        s.Scale(name, "head", {{0, 1, 1}, {0.2f, 1.15f, 1.15f}, {0.6f, 1.12f, 1.12f}, {0.8f, 1, 1}});
        s.Rotate(name, "torso", {{0, 0}, {0.2f, -10}, {0.8f, 0}});
        s.Rotate(name, "armFront", {{0, 0}, {0.2f, 120}, {0.6f, 110}, {0.8f, 0}});
        s.Rotate(name, "armBack", {{0, 0}, {0.2f, 100}, {0.6f, 95}, {0.8f, 0}});
        s.Show(name, "mouth", {{0, "mouthOpen"}, {0.7f, "mouth"}});
    }

    // The root is at the feet, so the squash presses the figure towards the ground: 12 percent
    // wider and 12 lower at 0.1. The legs have no knee bone, so they splay as the hip sinks.
    void Land(Skeleton& s, const std::string& name)
    {
        s.Translate(name, "hip", {{0, 0, 0}, {0.1f, 0, -14}, {0.4f, 0, 0}});
        s.Scale(name, "root", {{0, 1, 1}, {0.1f, 1.12f, 0.88f}, {0.4f, 1, 1}});
        s.Rotate(name, "legFront", {{0, 0}, {0.1f, 30}, {0.4f, 0}});
        s.Rotate(name, "legBack", {{0, 0}, {0.1f, -25}, {0.4f, 0}});
        s.Rotate(name, "armFront", {{0, 0}, {0.1f, 40}, {0.4f, 0}});
        s.Rotate(name, "armBack", {{0, 0}, {0.1f, -40}, {0.4f, 0}});
    }

    // The torso's two equal keys hold its forward lean for the whole one-second loop.
    void Hover(Skeleton& s, const std::string& name)
    {
        s.Translate(name, "root", {{0, 0, 0}, {0.5f, 0, 8}, {1.0f, 0, 0}});
        s.Rotate(name, "legFront", {{0, 12}, {0.5f, 4}, {1.0f, 12}});
        s.Rotate(name, "legBack", {{0, -6}, {0.5f, 4}, {1.0f, -6}});
        s.Rotate(name, "armFront", {{0, 40}, {0.5f, 55}, {1.0f, 40}});
        s.Rotate(name, "armBack", {{0, -40}, {0.5f, -55}, {1.0f, -40}});
        s.Rotate(name, "torso", {{0, -8}, {1.0f, -8}});
    }

    // The turn is keyed every 90 degrees, so a player that interpolates the shorter way round
    // still completes the circle. The root rises 20 pixels, then drops to 220 below its start; it
    // ends away from where it began, so it does not loop smoothly.
    void Tumble(Skeleton& s, const std::string& name)
    {
        s.Rotate(name, "root", {{0, 0}, {0.2f, 90}, {0.4f, 180}, {0.6f, 270}, {0.8f, 360}});
        s.Translate(name, "root", {{0, 0, 0}, {0.2f, -10, 20}, {0.8f, -40, -220}});
        s.Rotate(name, "armFront", {{0, 0}, {0.3f, 150}, {0.8f, 120}});
        s.Rotate(name, "armBack", {{0, 0}, {0.3f, 160}, {0.8f, 130}});
        s.Show(name, "mouth", {{0, "mouthOpen"}});
    }

    // The hip stays 10 pixels low and shakes 2 either way, once every 0.2, while the arms tremble
    // in opposite phase. First and last keys match, so it loops.
    void Cower(Skeleton& s, const std::string& name)
    {
        s.Translate(name, "hip", {{0, -2, -10}, {0.1f, 2, -10}, {0.2f, -2, -10}, {0.3f, 2, -10}, {0.4f, -2, -10}});
        s.Rotate(name, "torso", {{0, 14}, {0.4f, 14}});
        s.Rotate(name, "armFront", {{0, 150}, {0.2f, 140}, {0.4f, 150}});
        s.Rotate(name, "armBack", {{0, 140}, {0.2f, 150}, {0.4f, 140}});
        s.Rotate(name, "head", {{0, 12}, {0.4f, 12}});
    }
}
