/*
 * Samples a slot's four colour channels together and blends them into the pose.
 */
#include "graphics/spine/SlotColorTimeline.h"

#include "graphics/spine/PoseBuffer.h"

namespace Rig
{
    void SlotColorTimeline::AddKey(float time, const Color& color, Curve curve)
    {
        const float values[4] = {color.r, color.g, color.b, color.a};
        mKeys.Add(time, values, curve);
    }

    void SlotColorTimeline::Apply(float t, PoseBuffer& pose) const
    {
        // The channels are addressed as first to first + 3, so their order in the pose must match
        // AddKey's r, g, b, a.
        const int first = pose.SlotChannelIndex(mSlot, PoseBuffer::Red);
        float values[4];
        // Without a sample the setup colour is blended instead.
        if (!mKeys.Sample(t, values, false))
            for (int i = 0; i < 4; ++i)
                values[i] = pose.SetupValue(first + i);
        for (int i = 0; i < 4; ++i)
            pose.Blend(first + i, values[i]);
    }
}
