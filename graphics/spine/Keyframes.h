#pragma once
// The keys of one timeline: sorted times, a fixed number of values per key and the curve
// that leads from each key to the next.
#include "graphics/spine/Curve.h"

#include <vector>

namespace Rig
{
    class Keyframes
    {
    public:
        explicit Keyframes(int valuesPerKey) : mStride(valuesPerKey) {}

        void Add(float time, const float* values, Curve curve);

        int Count() const { return int(mTimes.size()); }
        float LastTime() const { return mTimes.empty() ? 0 : mTimes.back(); }

        // Writes the values at time t into out. False (out untouched) before the first key.
        // With wrapAngles, each step between keys turns the short way round.
        bool Sample(float t, float* out, bool wrapAngles) const;

    private:
        int mStride;
        std::vector<float> mTimes;
        std::vector<float> mValues;
        std::vector<Curve> mCurves;
    };

    // An angle difference brought into [-180, 180].
    float WrapDegrees(float degrees);
}
