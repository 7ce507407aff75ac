#include "graphics/spine/Curve.h"

#include <algorithm>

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
        cx1 = std::clamp(cx1, 0.0f, 1.0f);
        cx2 = std::clamp(cx2, 0.0f, 1.0f);
        for (int i = 1; i < Pieces; ++i)
        {
            const float tau = float(i) / Pieces;
            curve.mPoints[size_t(2 * (i - 1))] = Cubic(cx1, cx2, tau);
            curve.mPoints[size_t(2 * (i - 1) + 1)] = Cubic(cy1, cy2, tau);
        }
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
        p = std::clamp(p, 0.0f, 1.0f);
        // The piece that holds p runs from the last point before it to the first at or after it.
        float fromX = 0, fromY = 0;
        for (size_t i = 0; i < mPoints.size(); i += 2)
        {
            const float toX = mPoints[i], toY = mPoints[i + 1];
            if (toX >= p)
                return toX > fromX ? fromY + (toY - fromY) * (p - fromX) / (toX - fromX) : toY;
            fromX = toX;
            fromY = toY;
        }
        return fromX < 1 ? fromY + (1 - fromY) * (p - fromX) / (1 - fromX) : 1;
    }
}
