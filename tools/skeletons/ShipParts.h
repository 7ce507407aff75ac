#pragma once
// Drawing helpers shared by the ship's parts and stations: parts drawn in the ship's own
// coordinates (skeleton pixels, origin at the ship's centre on the waterline, y up), so
// every part's skeleton shares that origin and the ship rig places them all at one point;
// wooden planking, brass trim, portholes, and the damage of the "broken" skins.
#include "Kit.h"

#include <functional>

// Maps ship coordinates into a part image that covers [left, right] x [bottom, top].
struct ShipFrame
{
    float left, bottom, right, top;
    static constexpr float Margin = 6.0f;

    float X(float x) const { return x - left + Margin; }
    float Y(float y) const { return top - y + Margin; }
    int Width() const { return static_cast<int>(right - left + 2 * Margin); }
    int Height() const { return static_cast<int>(top - bottom + 2 * Margin); }
    // A polygon given in ship coordinates.
    Shape Poly(std::vector<float> points) const;
    Shape Round(float x, float y, float r) const { return Disc(X(x), Y(y), r); }
    Shape Rect(float x0, float y0, float x1, float y1, float radius = 0.0f) const;
};

// How worn a part is drawn: 0 whole, 1 cracked, 2 holed and scorched.
using Damage = int;

// Draws a part in ship coordinates; its pivot is the point (ship coordinates) where its
// bone stands at setup, the ship's origin for parts on the root.
Part DrawShipPart(Kit& kit, const Skeleton& s, const std::string& page, const std::string& name, const ShipFrame& frame,
                  float pivotX, float pivotY, const std::function<void(Canvas&, const ShipFrame&)>& painter);

// Planked wood inside the shape, boards running along the ship.
void Planks(Canvas& c, const Shape& shape, Rgba wood, float top, float bottom);
void Porthole(Canvas& c, float x, float y, float r);
void Rivets(Canvas& c, float x0, float x1, float y, float step);
// Cracks (damage 1) and also holes and soot (damage 2) scattered inside the box.
void Wear(Canvas& c, const Shape& shape, Damage damage, float x0, float y0, float x1, float y1, unsigned seed);
