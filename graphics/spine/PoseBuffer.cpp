#include "graphics/spine/PoseBuffer.h"

#include "graphics/spine/Bone.h"
#include "graphics/spine/Keyframes.h"
#include "graphics/spine/Skeleton.h"
#include "graphics/spine/SkeletonSetup.h"
#include "graphics/spine/Slot.h"

#include <algorithm>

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

    void PoseBuffer::BeginLayer(float mix)
    {
        ++mLayer;
        mMix = mix;
    }

    namespace
    {
        bool IsAngle(int channel, int boneCount)
        {
            return channel < boneCount * PoseBuffer::BoneChannelCount && channel % PoseBuffer::BoneChannelCount == 0;
        }

        float Lerp(float from, float to, float mix, bool angle)
        {
            return from + (angle ? WrapDegrees(to - from) : to - from) * mix;
        }
    }

    void PoseBuffer::Blend(int channel, float value)
    {
        const size_t c = size_t(channel);
        const float from = mLayerOf[c] ? mValues[c] : mSetup[c];
        mValues[c] = Lerp(from, value, mMix, IsAngle(channel, mBoneCount));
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
                mValues[c] = Lerp(mValues[c], mSetup[c], mMix, IsAngle(int(c), mBoneCount));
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
