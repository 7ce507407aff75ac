#include "graphics/spine/Curve.h"

#include <algorithm>
#include <cmath>

namespace Rig
{
    namespace
    {
        // One coordinate of the cubic with end points 0 and 1 and inner controls c1, c2.
        float Cubic(float c1, float c2, float tau)
        {
            const float inverse = 1 - tau;
            return 3 * inverse * inverse * tau * c1 + 3 * inverse * tau * tau * c2 + tau * tau * tau;
        }
    }

    Curve Curve::Stepped()
    {
        Curve curve;
        curve.mKind = Kind::Stepped;
        return curve;
    }

    Curve Curve::Bezier(float cx1, float cy1, float cx2, float cy2)
    {
        Curve curve;
        curve.mKind = Kind::Bezier;
        // x must stay monotonic for the time fraction to have one answer.
        curve.mCx1 = std::clamp(cx1, 0.0f, 1.0f);
        curve.mCy1 = cy1;
        curve.mCx2 = std::clamp(cx2, 0.0f, 1.0f);
        curve.mCy2 = cy2;
        return curve;
    }

    float Curve::Apply(float p) const
    {
        switch (mKind)
        {
        case Kind::Linear:
            return p;
        case Kind::Stepped:
            return 0;
        case Kind::Bezier:
            break;
        }
        // Bisection on x(tau) = p: x is monotonic with the controls clamped to [0, 1].
        float low = 0, high = 1, tau = p;
        for (int i = 0; i < 40; ++i)
        {
            const float x = Cubic(mCx1, mCx2, tau);
            if (std::fabs(x - p) < 1e-6f)
                break;
            if (x < p)
                low = tau;
            else
                high = tau;
            tau = (low + high) / 2;
        }
        return Cubic(mCy1, mCy2, tau);
    }
}
