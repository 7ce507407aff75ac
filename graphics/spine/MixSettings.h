#pragma once
// How long a change from one animation to another cross-fades: a default for every pair,
// optionally overridden per pair.
#include <map>
#include <utility>

namespace Rig
{
    class Clip;

    class MixSettings
    {
    public:
        explicit MixSettings(float defaultMix = 0) : mDefaultMix(defaultMix) {}

        float DefaultMix() const { return mDefaultMix; }
        void SetDefaultMix(float seconds) { mDefaultMix = seconds; }
        void SetMix(const Clip* from, const Clip* to, float seconds) { mPairs[{from, to}] = seconds; }

        // The pair's own mix time, else the default.
        float GetMix(const Clip* from, const Clip* to) const;

    private:
        float mDefaultMix;
        std::map<std::pair<const Clip*, const Clip*>, float> mPairs;
    };
}
