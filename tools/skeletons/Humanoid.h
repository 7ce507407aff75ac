#pragma once
// Two-legged figures (the enemies, the King, the Dwarf, the city folk) share one rig and
// one set of moves. Bones: "root" at the feet, "hip", "torso", "head", "armBack",
// "armFront" with "hand" at its end, "legBack", "legFront"; the figure faces right, and
// y runs up from the feet. Slots draw back to front: back leg and arm, torso, head, mouth,
// headwear, front leg and arm, then whatever the hand holds.
#include "Kit.h"

enum class Headwear
{
    None,
    Crown,
    Helmet,
    TopHat,
    Goggles,
    Cap,
    Hood,
};

struct HumanoidLook
{
    Rgba skin = Hex(0xE8B48A);
    Rgba shirt = Palette::Teal;
    Rgba trousers = Palette::Leather;
    Rgba boots = Palette::Soot;
    Rgba beard{};          // alpha 0: no beard
    Headwear headwear = Headwear::None;
    Rgba headwearColour = Palette::Brass;
    bool pointedEars = false;
    bool belly = false;
    bool robe = false;     // a long coat over the legs
    bool jetpack = false;  // a small tank worn on the back
    float size = 1.0f;     // 1: about 150 skeleton pixels tall
};

// Builds the rig and its parts on the page "Characters".
void BuildHumanoid(Kit& kit, Skeleton& skeleton, const HumanoidLook& look);
// A part held in the hand (a bow, a bomb, a sword...), drawn by the painter in an image
// whose pivot is the grip.
void HoldInHand(Kit& kit, Skeleton& skeleton, const std::string& name, int w, int h, float gripX, float gripY,
                const std::function<void(Canvas&)>& painter);

// The moves, each as one animation of the given name.
namespace Moves
{
    void Walk(Skeleton& s, const std::string& name, float period = 0.8f, float stride = 26.0f);
    void Idle(Skeleton& s, const std::string& name, float period = 1.6f);
    // Wind-up behind the head, strike forward, recover.
    void Swing(Skeleton& s, const std::string& name, float duration = 0.6f);
    // Draws back and lets go (a bow or a throw), the torso leaning into it.
    void Throw(Skeleton& s, const std::string& name, float duration = 0.7f);
    // Topples backwards and lies still (not looping).
    void Fall(Skeleton& s, const std::string& name, float duration = 0.8f);
    // Lying where it fell, twitching now and then.
    void LieStill(Skeleton& s, const std::string& name);
    void Talk(Skeleton& s, const std::string& name);
    void Growl(Skeleton& s, const std::string& name);
    // Crouches on touching down and stands up again.
    void Land(Skeleton& s, const std::string& name);
    // Hovering, legs dangling.
    void Hover(Skeleton& s, const std::string& name);
    // Tumbles head over heels while dropping out of the air.
    void Tumble(Skeleton& s, const std::string& name);
    // Cowering, shaking.
    void Cower(Skeleton& s, const std::string& name);
}
