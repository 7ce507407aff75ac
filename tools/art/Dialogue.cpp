// The dialogue box (a parchment scroll in a brass frame, with room on the left for the
// speaker), the two prompt images ("A" as a round controller button, "E" as a key cap) and
// the dark plate behind prompt texts.
#include "tools/art/Families.h"
#include "tools/art/Style.h"

namespace art
{
namespace
{
Canvas DialogueBox()
{
    Canvas c(1024, 256);
    Plate(c, 512, 128, 500, 112, 34, palette::Brass(), Parchment(21), 16);
    // Scroll ends curling at both sides.
    for (float x : {22.0f, 1002.0f})
    {
        Part(c, RoundedBox(x, 128, 16, 118, 14), palette::Parchment(), {3.0f, 5.0f});
        Part(c, Circle(x, 14, 12), palette::Brass(), {2.5f, 3.0f});
        Part(c, Circle(x, 242, 12), palette::Brass(), {2.5f, 3.0f});
    }
    c.Fill(Box(70, 206, 954, 208), Solid(Hex(0x8a6a48, 0.4f)));
    return c;
}

Canvas PromptA()
{
    Canvas c(96, 96);
    c.Fill(Circle(48, 52, 40), Solid(Hex(0x1a2a1a, 0.4f)), 6.0f);
    PartPaint(c, Circle(48, 46, 38), RadialGradient(38, 34, 60, Hex(0x7ad07a), Hex(0x2a7a3a)), {3.0f, 6.0f});
    Part(c, Letter('A', 48, 46, 40), palette::Cream(), {2.0f, 1.5f});
    Glint(c, 34, 30, 7, 0.45f);
    return c;
}

Canvas PromptE()
{
    Canvas c(96, 96);
    Shape cap = RoundedBox(48, 44, 38, 36, 12);
    c.Fill(Translate(cap, 0, 7), Solid(Hex(0x3a2a22)));
    Part(c, cap, Hex(0xe8dcc8), {3.0f, 5.0f});
    c.Fill(RoundedBox(48, 40, 28, 26, 8), Solid(Hex(0xffffff, 0.25f)));
    Part(c, Letter('E', 48, 42, 38), Hex(0x3a2a2a), {0.0f, 1.5f});
    return c;
}

Canvas TextBackground()
{
    Canvas c(512, 128);
    c.Fill(RoundedBox(256, 64, 248, 56, 28), Solid(Hex(0x140c10, 0.7f)), 4.0f);
    c.Fill(Subtract(RoundedBox(256, 64, 246, 54, 26), RoundedBox(256, 64, 242, 50, 24)), Solid(Hex(0xd9a441, 0.6f)));
    return c;
}
} // namespace

void MakeDialogue(GeneratedFiles& out)
{
    const std::string dir = "Assets/Sprites/Dialogue/";
    out.Put(dir + "DialogueBox.png", DialogueBox().EncodePng());
    out.Put(dir + "Prompt_A.png", PromptA().EncodePng());
    out.Put(dir + "Prompt_E.png", PromptE().EncodePng());
    out.Put(dir + "TextBG.png", TextBackground().EncodePng());
}
} // namespace art
