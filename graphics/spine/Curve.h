#pragma once
// How a value moves from one key to the next: straight, held, or along a cubic bezier
// from (0, 0) to (1, 1) whose x is the time fraction and y the value fraction.
//
// A bezier is not solved exactly: it is sampled at nine inner points when made and read as
// the ten straight pieces between them, the way the animation editor's own runtimes play
// it. An exact solution would be smoother but would not show the pose the designer saw.
#include <array>

namespace Rig
{
    class Curve
    {
    public:
        enum class Kind { Linear, Stepped, Bezier };

        static constexpr int Pieces = 10;

        static Curve Linear() { return Curve(); }
        static Curve Stepped();
        static Curve Bezier(float cx1, float cy1, float cx2, float cy2);

        Kind GetKind() const { return mKind; }

        // The value fraction at time fraction p in [0, 1].
        float Apply(float p) const;

    private:
        Kind mKind = Kind::Linear;
        // The inner points of the pieces, x then y, in order of the curve parameter.
        std::array<float, 2 * (Pieces - 1)> mPoints{};
    };
}
