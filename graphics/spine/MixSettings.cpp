#include "graphics/spine/MixSettings.h"

namespace Rig
{
    float MixSettings::GetMix(const Clip* from, const Clip* to) const
    {
        auto found = mPairs.find({from, to});
        return found == mPairs.end() ? mDefaultMix : found->second;
    }
}
