#include "graphics/spine/BoneTimeline.h"

#include "graphics/spine/PoseBuffer.h"

namespace Rig
{
    BoneTimeline::BoneTimeline(Kind kind, int boneIndex)
        : mKind(kind), mBone(boneIndex), mKeys(kind == Kind::Rotate ? 1 : 2)
    {
    }

    void BoneTimeline::AddKey(float time, float first, float second, Curve curve)
    {
        const float values[2] = {first, second};
        mKeys.Add(time, values, curve);
    }

    void BoneTimeline::Apply(float t, PoseBuffer& pose) const
    {
        using Channel = PoseBuffer::BoneChannel;
        if (mKind == Kind::Rotate)
        {
            const int channel = pose.BoneChannelIndex(mBone, Channel::Rotation);
            float angle = 0;
            mKeys.Sample(t, &angle, true);
            pose.Blend(channel, pose.SetupValue(channel) + angle);
            return;
        }
        // Before the first key the property sits at its setup value.
        const bool factor = mKind == Kind::Scale;
        float values[2] = {factor ? 1.0f : 0.0f, factor ? 1.0f : 0.0f};
        mKeys.Sample(t, values, false);
        Channel first = Channel::X;
        if (mKind == Kind::Scale)
            first = Channel::ScaleX;
        else if (mKind == Kind::Shear)
            first = Channel::ShearX;
        for (int i = 0; i < 2; ++i)
        {
            const int channel = pose.BoneChannelIndex(mBone, Channel(first + i));
            const float setup = pose.SetupValue(channel);
            pose.Blend(channel, factor ? setup * values[i] : setup + values[i]);
        }
    }
}
