/*
 * Shows the name of the latest key at or before the time asked, or the setup attachment before the
 * first key.
 */
#include "graphics/spine/SlotAttachmentTimeline.h"

#include "graphics/spine/PoseBuffer.h"

#include <algorithm>

namespace Rig
{
    void SlotAttachmentTimeline::AddKey(float time, std::optional<std::string> placeholder)
    {
        mTimes.push_back(time);
        mNames.push_back(std::move(placeholder));
    }

    void SlotAttachmentTimeline::Apply(float t, PoseBuffer& pose) const
    {
        if (mTimes.empty() || t < mTimes.front())
        {
            pose.SetAttachment(mSlot, pose.SetupAttachment(mSlot));
            return;
        }
        // Needs keys added in ascending time. With keys at 0, 0.5 and 1, t = 0.5 gives upper bound
        // 2, hence key 1.
        const size_t key = size_t(std::upper_bound(mTimes.begin(), mTimes.end(), t) - mTimes.begin()) - 1;
        pose.SetAttachment(mSlot, mNames[key] ? &*mNames[key] : nullptr);
    }
}
