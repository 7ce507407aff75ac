#pragma once
// The look every drawing shares: one warm steampunk palette (brass, copper, leather, cream
// and a sea teal) and one way of painting a part (a dark ink outline, the base colour, a
// shadow along the lower right edge and a light along the upper left one), so that the
// characters, props, HUD and scenery read as one game.
#include "tools/art/Raster.h"

namespace art
{
namespace palette
{
inline Rgba Ink() { return Hex(0x2a1810); }
inline Rgba Brass() { return Hex(0xd9a441); }
inline Rgba Copper() { return Hex(0xc0653a); }
inline Rgba Rust() { return Hex(0xa3402a); }
inline Rgba Leather() { return Hex(0x8c5634); }
inline Rgba DarkLeather() { return Hex(0x5a3421); }
inline Rgba Cream() { return Hex(0xf3e3c3); }
inline Rgba Parchment() { return Hex(0xe8cf9c); }
inline Rgba Teal() { return Hex(0x2f8a86); }
inline Rgba DeepTeal() { return Hex(0x1d5a63); }
inline Rgba Iron() { return Hex(0x55525a); }
inline Rgba Steel() { return Hex(0x9a9ca4); }
inline Rgba Wood() { return Hex(0x9c6a3a); }
inline Rgba DarkWood() { return Hex(0x5e3b22); }
inline Rgba Stone() { return Hex(0xa39a8c); }
inline Rgba Moss() { return Hex(0x6f8a3c); }
inline Rgba Skin() { return Hex(0xf6c9a2); }
inline Rgba Hair() { return Hex(0xc4532b); }
inline Rgba Mustard() { return Hex(0xe0a32e); }
inline Rgba Scarlet() { return Hex(0xd0392b); }
inline Rgba Fire() { return Hex(0xff9a2a); }
inline Rgba Glow() { return Hex(0xffe27a); }
inline Rgba White() { return Hex(0xffffff); }
} // namespace palette

struct PartStyle
{
    float outline = 2.0f;   // ink width in pixels; 0 for none
    float shade = 3.0f;     // depth of the shadow and light bands
    float soft = 1.5f;      // softness of the band edges
    float shadow = 0.45f;   // how far the shadow goes towards the dark tone
    float light = 0.35f;    // how far the light goes towards the pale tone
};

// The outline under the part, then the part itself with its shadow and light.
void Part(Canvas& c, const Shape& s, Rgba base, const PartStyle& style = {});
// The same with a paint in place of the flat base colour (bands still follow the shape).
void PartPaint(Canvas& c, const Shape& s, const Paint& base, const PartStyle& style = {});
// Only the ink rim: for shapes drawn in pieces whose outline must go beneath all of them.
void Outline(Canvas& c, const Shape& s, float width = 2.0f);
// A soft dark drop shadow.
void DropShadow(Canvas& c, const Shape& s, float dx, float dy, float blur, float opacity = 0.35f);
// A glint: a small soft white spot.
void Glint(Canvas& c, float x, float y, float r, float opacity = 0.8f);
// A ship's wheel of rim radius r (the handles reach to about 1.45 r), and a cog.
Shape ShipWheel(float cx, float cy, float r);
Shape Gear(float cx, float cy, float r, int teeth, float hole = 0.3f);
// A heraldic shield: straight sides narrowing to a point, a notch in its top edge.
Shape Shield(float cx, float top, float halfWidth, float height);
// A five-pointed star turned by the given angle; a heart of about 2s across.
Shape Star(float cx, float cy, float r, float turn = 0.0f);
Shape Heart(float cx, float cy, float s);
// A letter drawn from strokes (only "A" and "E", the prompt keys), centred, about size tall.
Shape Letter(char letter, float cx, float cy, float size);
// Old paper: cream with soft blotches, for panels and dialogue.
Paint Parchment(uint32_t seed);
// A riveted plate: a rounded box with a rim of one colour round a face painted another
// way, and a rivet in each corner of the rim.
void Plate(Canvas& c, float cx, float cy, float halfWidth, float halfHeight, float radius, Rgba rim, const Paint& face,
           float rimWidth = 8.0f);
} // namespace art
