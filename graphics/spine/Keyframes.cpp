#include "graphics/spine/Keyframes.h"

#include <algorithm>
#include <cmath>

namespace Rig
{
    float WrapDegrees(float degrees)
    {
        return degrees - 360.0f * std::round(degrees / 360.0f);
    }

    void Keyframes::Add(float time, const float* values, Curve curve)
    {
        mTimes.push_back(time);
        mValues.insert(mValues.end(), values, values + mStride);
        mCurves.push_back(curve);
    }

    bool Keyframes::Sample(float t, float* out, bool wrapAngles) const
    {
        if (mTimes.empty() || t < mTimes.front())
            return false;
        if (t >= mTimes.back())
        {
            std::copy_n(mValues.end() - mStride, mStride, out);
            return true;
        }
        // The last key at or before t; the one after it exists since t is before the last key.
        const size_t key = size_t(std::upper_bound(mTimes.begin(), mTimes.end(), t) - mTimes.begin()) - 1;
        const float span = mTimes[key + 1] - mTimes[key];
        const float p = span > 0 ? (t - mTimes[key]) / span : 0;
        const float fraction = mCurves[key].Apply(p);
        const float* from = &mValues[key * mStride];
        const float* to = from + mStride;
        for (int i = 0; i < mStride; ++i)
        {
            const float step = wrapAngles ? WrapDegrees(to[i] - from[i]) : to[i] - from[i];
            out[i] = from[i] + step * fraction;
        }
        return true;
    }
}
