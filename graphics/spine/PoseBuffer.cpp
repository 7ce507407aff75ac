#include "graphics/spine/PoseBuffer.h"

#include "graphics/spine/Bone.h"
#include "graphics/spine/Keyframes.h"
#include "graphics/spine/Skeleton.h"
#include "graphics/spine/SkeletonSetup.h"
#include "graphics/spine/Slot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Rig
{
    void PoseBuffer::Reset(const SkeletonSetup& setup)
    {
        mBoneCount = int(setup.Bones().size());
        const size_t channels = size_t(mBoneCount * BoneChannelCount) + setup.Slots().size() * SlotChannelCount;
        mSetup.resize(channels);
        mValues.resize(channels);
        mLayerOf.assign(channels, 0);
        for (const auto& bone : setup.Bones())
        {
            float* values = &mSetup[size_t(BoneChannelIndex(bone->index, Rotation))];
            const float setupValues[BoneChannelCount] = {bone->rotation, bone->x,      bone->y,     bone->scaleX,
                                                         bone->scaleY,   bone->shearX, bone->shearY};
            std::copy_n(setupValues, int(BoneChannelCount), values);
        }
        mSetupAttachments.resize(setup.Slots().size());
        mAttachments.resize(setup.Slots().size());
        mAttachmentLayerOf.assign(setup.Slots().size(), 0);
        for (const auto& slot : setup.Slots())
        {
            float* values = &mSetup[size_t(SlotChannelIndex(slot->index, Red))];
            const float setupValues[SlotChannelCount] = {slot->color.r, slot->color.g, slot->color.b, slot->color.a};
            std::copy_n(setupValues, int(SlotChannelCount), values);
            mSetupAttachments[size_t(slot->index)] = slot->hasAttachment ? &slot->attachmentName : nullptr;
        }
        mLayer = 0;
    }

    void PoseBuffer::BeginLayer(float mix, std::vector<float>* turns)
    {
        ++mLayer;
        mMix = mix;
        mTurns = turns;
        if (mTurns && mTurns->size() != size_t(mBoneCount))
            mTurns->assign(size_t(mBoneCount), std::numeric_limits<float>::quiet_NaN());
    }

    float PoseBuffer::Mixed(size_t channel, float from, float to)
    {
        if (channel >= size_t(mBoneCount * BoneChannelCount))
            return from + (to - from) * mMix;
        switch (channel % BoneChannelCount)
        {
        case Rotation:
            return from + Turn(channel / BoneChannelCount, from, to) * mMix;
        case ScaleX:
        case ScaleY:
            // A size fading to the other side flips at once and blends only its magnitude,
            // so the attachment never shrinks to nothing on the way.
            if (from * to < 0)
                from = -from;
            break;
        default:
            break;
        }
        return from + (to - from) * mMix;
    }

    float PoseBuffer::Turn(size_t bone, float from, float to)
    {
        float gap = WrapDegrees(to - from);
        if (!mTurns)
            return gap;
        // The short way on the first frame of a fade; after that the turn that lies nearest to
        // the last frame's, so a gap growing past half a turn keeps its direction.
        float& last = (*mTurns)[bone];
        if (!std::isnan(last))
            gap += 360.0f * std::round((last - gap) / 360.0f);
        last = gap;
        return gap;
    }

    void PoseBuffer::Blend(int channel, float value)
    {
        const size_t c = size_t(channel);
        const float from = mLayerOf[c] ? mValues[c] : mSetup[c];
        mValues[c] = Mixed(c, from, value);
        mLayerOf[c] = mLayer;
    }

    void PoseBuffer::SetAttachment(int slot, const std::string* placeholder)
    {
        mAttachments[size_t(slot)] = placeholder;
        mAttachmentLayerOf[size_t(slot)] = mLayer;
    }

    void PoseBuffer::EndLayer()
    {
        for (size_t c = 0; c < mValues.size(); ++c)
            if (mLayerOf[c] != 0 && mLayerOf[c] != mLayer)
            {
                mValues[c] = Mixed(c, mValues[c], mSetup[c]);
                mLayerOf[c] = mLayer;
            }
        // Attachments do not fade: an older layer's keys give way to the setup attachment.
        for (size_t s = 0; s < mAttachments.size(); ++s)
            if (mAttachmentLayerOf[s] != 0 && mAttachmentLayerOf[s] != mLayer)
            {
                mAttachments[s] = mSetupAttachments[s];
                mAttachmentLayerOf[s] = mLayer;
            }
    }

    void PoseBuffer::WriteTo(Skeleton& skeleton) const
    {
        std::vector<Bone>& bones = skeleton.Bones();
        for (size_t b = 0; b < bones.size(); ++b)
        {
            Bone& bone = bones[b];
            float* targets[BoneChannelCount] = {&bone.rotation, &bone.x,      &bone.y,     &bone.scaleX,
                                                &bone.scaleY,   &bone.shearX, &bone.shearY};
            for (int channel = 0; channel < BoneChannelCount; ++channel)
            {
                const size_t c = size_t(BoneChannelIndex(int(b), BoneChannel(channel)));
                if (mLayerOf[c])
                    *targets[channel] = mValues[c];
            }
        }
        std::vector<Slot>& slots = skeleton.Slots();
        for (size_t s = 0; s < slots.size(); ++s)
        {
            Slot& slot = slots[s];
            float* targets[SlotChannelCount] = {&slot.color.r, &slot.color.g, &slot.color.b, &slot.color.a};
            for (int channel = 0; channel < SlotChannelCount; ++channel)
            {
                const size_t c = size_t(SlotChannelIndex(int(s), SlotChannel(channel)));
                if (mLayerOf[c])
                    *targets[channel] = mValues[c];
            }
            if (mAttachmentLayerOf[s])
                slot.attachment = mAttachments[s] ? skeleton.GetAttachment(int(s), *mAttachments[s]) : nullptr;
        }
    }
}
