#pragma once
// The mixer at the heart of the sound layer: a fixed set of channel slots and a tree of mix
// groups, summed into interleaved stereo floats. It is a plain object with no threads or
// locks of its own, so tests drive it directly and check its output sample by sample; the
// AudioEngine runs it on SDL's audio thread and guards every access with the device lock.
//
// A channel is addressed by a ChannelKey (slot and generation). A slot's generation changes
// whenever its sound ends or is stopped, so a key kept after that no longer finds anything.
#include <cstdint>
#include <vector>

class SoundClip;

struct ChannelKey
{
    int slot = -1;
    uint32_t generation = 0;
};

// The state of one playing channel. Reached through AudioMixer::Find while it plays.
struct ChannelState
{
    const SoundClip* clip = nullptr;
    double position = 0.0;   // in frames of the clip
    float volume = 1.0f;
    float pitch = 1.0f;      // playback rate, 1 = as recorded
    bool muted = false;      // a muted channel keeps advancing, silently
    bool paused = false;     // a paused channel holds its position
    int loopsLeft = 0;       // repeats still to play after this pass; -1 repeats forever
    int group = 0;
    bool live = false;
    uint32_t generation = 1;
    uint64_t startOrder = 0;
};

// A node of the group tree. Volume, mute and pause apply to every channel under it.
struct GroupState
{
    int parent = -1;
    float volume = 1.0f;
    bool muted = false;
    bool paused = false;
};

class AudioMixer
{
public:
    static constexpr int MasterGroup = 0;

    explicit AudioMixer(int channelCount);

    // Adds a group under the given parent; returns its id.
    int CreateGroup(int parent);
    GroupState* FindGroup(int group);

    // Starts the clip from its beginning. When every slot is busy the longest-playing
    // channel is cut to make room. Returns an empty key for a clip without frames.
    ChannelKey Start(const SoundClip* clip, int group, bool paused);

    // The channel while it plays (paused counts as playing), null once it has ended.
    ChannelState* Find(ChannelKey key);
    const ChannelState* Find(ChannelKey key) const;

    void Stop(ChannelKey key);
    // Stops every channel in the group and in the groups below it.
    void StopGroup(int group);
    void StopClip(const SoundClip* clip);
    void StopAll();

    // Overwrites `frames` stereo frames of `out` with the mix and advances every channel.
    void Mix(float* out, int frames);
    // Advances every channel as Mix would, producing no samples (for running without a device).
    void Advance(int frames);

    int PlayingCount() const;
    int ChannelCount() const { return static_cast<int>(mChannels.size()); }

private:
    struct GroupMix
    {
        float gain;
        bool paused;
    };

    void ComputeGroupMix();
    bool IsUnderGroup(int group, int ancestor) const;
    void End(ChannelState& channel);
    void MixChannel(ChannelState& channel, float gain, float* out, int frames);
    void AdvanceChannel(ChannelState& channel, int frames);
    // Moves past the clip's end when the position has reached it; false when the channel ended.
    bool WrapAtEnd(ChannelState& channel);

    std::vector<ChannelState> mChannels;
    std::vector<GroupState> mGroups;
    std::vector<GroupMix> mGroupMix;
    uint64_t mStartCounter = 0;
};
