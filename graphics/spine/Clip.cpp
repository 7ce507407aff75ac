#include "graphics/spine/Clip.h"

#include <algorithm>

namespace Rig
{
    void Clip::Add(std::unique_ptr<Timeline> timeline)
    {
        mDuration = std::max(mDuration, timeline->Duration());
        mTimelines.push_back(std::move(timeline));
    }

    void Clip::CoverKey(float time)
    {
        mDuration = std::max(mDuration, time);
    }

    void Clip::Apply(float t, PoseBuffer& pose) const
    {
        for (const auto& timeline : mTimelines)
            timeline->Apply(t, pose);
    }
}
