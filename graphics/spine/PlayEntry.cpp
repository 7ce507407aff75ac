#include "graphics/spine/PlayEntry.h"

#include "graphics/spine/Clip.h"

#include <algorithm>
#include <cmath>

namespace Rig
{
    float PlayEntry::AnimationTime() const
    {
        const float duration = mClip ? mClip->Duration() : 0;
        if (duration <= 0)
            return 0;
        return mLoop ? std::fmod(trackTime, duration) : std::min(trackTime, duration);
    }

    float PlayEntry::Mix() const
    {
        return mixDuration > 0 ? std::min(1.0f, mixTime / mixDuration) : 1.0f;
    }
}
