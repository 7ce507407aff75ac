#pragma once
// The pose that the animations on a track produce in one apply, built up layer by layer
// from the oldest entry of a cross-fade to the newest. Only values that some layer keys
// are held; writing the buffer to a skeleton touches nothing else, so values that no
// animation keys (a bone a script moves) keep whatever was written to them.
#include <cstdint>
#include <string>
#include <vector>

namespace Rig
{
    class Skeleton;
    class SkeletonSetup;

    class PoseBuffer
    {
    public:
        enum BoneChannel { Rotation, X, Y, ScaleX, ScaleY, ShearX, ShearY, BoneChannelCount };
        enum SlotChannel { Red, Green, Blue, Alpha, SlotChannelCount };

        // Sizes the buffer for the skeleton and forgets every value.
        void Reset(const SkeletonSetup& setup);

        // Starts the layer of one track entry, blended over the layers below by mix. turns,
        // when given, is the entry's memory of the way each bone turned in the fade so far
        // (sized and cleared here on first use); without it every fade turns the short way.
        void BeginLayer(float mix, std::vector<float>* turns = nullptr);
        // Ends the layer: what the layers below hold but this one does not key moves
        // toward the setup pose by the layer's mix.
        void EndLayer();

        int BoneChannelIndex(int bone, BoneChannel channel) const { return bone * BoneChannelCount + channel; }
        int SlotChannelIndex(int slot, SlotChannel channel) const
        {
            return mBoneCount * BoneChannelCount + slot * SlotChannelCount + channel;
        }

        // The setup value of a channel, which a sampled offset or factor is relative to.
        float SetupValue(int channel) const { return mSetup[size_t(channel)]; }
        // This layer keys the channel at the given value.
        void Blend(int channel, float value);
        // This layer keys the slot's attachment: a placeholder name, or null for none.
        void SetAttachment(int slot, const std::string* placeholder);
        // The slot's setup attachment placeholder, or null when it shows nothing.
        const std::string* SetupAttachment(int slot) const { return mSetupAttachments[size_t(slot)]; }

        void WriteTo(Skeleton& skeleton) const;

    private:
        // The channel's value mixed from one value toward another by the layer's mix.
        float Mixed(size_t channel, float from, float to);
        // The angle the bone turns from one rotation to the other in this layer.
        float Turn(size_t bone, float from, float to);

        int mBoneCount = 0;
        uint32_t mLayer = 0;
        float mMix = 1;
        std::vector<float>* mTurns = nullptr;
        std::vector<float> mSetup;
        std::vector<float> mValues;
        std::vector<uint32_t> mLayerOf; // 0: not held; else the layer that last keyed it
        std::vector<const std::string*> mSetupAttachments;
        std::vector<const std::string*> mAttachments;
        std::vector<uint32_t> mAttachmentLayerOf;
    };
}
