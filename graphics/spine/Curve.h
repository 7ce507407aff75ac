#pragma once
// How a value moves from one key to the next: straight, held, or along a cubic bezier
// from (0, 0) to (1, 1) whose x is the time fraction and y the value fraction.
namespace Rig
{
    class Curve
    {
    public:
        enum class Kind { Linear, Stepped, Bezier };

        static Curve Linear() { return Curve(); }
        static Curve Stepped();
        static Curve Bezier(float cx1, float cy1, float cx2, float cy2);

        Kind GetKind() const { return mKind; }

        // The value fraction at time fraction p in [0, 1].
        float Apply(float p) const;

    private:
        Kind mKind = Kind::Linear;
        float mCx1 = 0, mCy1 = 0, mCx2 = 1, mCy2 = 1;
    };
}
