#include "platform/AudioMixer.h"

#include "platform/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define DORVEL_MIX_AVX2 1
#endif

namespace
{
    constexpr float MinimumPitch = 0.01f;
    constexpr float MaximumPitch = 100.0f;

    // The rate the channel is stepped at. A pitch a script computed as NaN or infinity
    // would leave the position unusable and the audio thread spinning, so it plays as
    // recorded instead; other values are kept within a range the stepping handles.
    double PlaybackRate(const ChannelState& channel)
    {
        if (std::isnan(channel.pitch))
            return 1.0;
        return std::clamp(channel.pitch, MinimumPitch, MaximumPitch);
    }

    // The position in frames as a fixed-point number with 32 bits of fraction: stepping it
    // is one integer addition, and the frame and fraction are its two halves.
    constexpr double FixedOne = 4294967296.0;

    // How far ahead of the frame being mixed the clip is asked for from memory.
    constexpr int PrefetchBytes = 2048;

#if defined(DORVEL_MIX_AVX2)
    // Four stereo frames at a time where the processor has AVX2, which a full pool of pitched
    // voices needs to stay a small part of a core. The same operations in the same order as
    // the narrower loops, so the output is the same to the bit. Returns the frames done.
    __attribute__((target("avx2"))) int MixFourAtATime(const float* samples, uint64_t& fixed, uint64_t step,
                                                       float gain, float* target, int count)
    {
        const __m256 gains = _mm256_set1_ps(gain);
        // The low 32 bits of the four positions: the fractions, stepped without carries.
        const uint32_t stepLow = static_cast<uint32_t>(step);
        __m128i fractions = _mm_add_epi32(_mm_set1_epi32(static_cast<int32_t>(static_cast<uint32_t>(fixed))),
                                          _mm_mullo_epi32(_mm_set1_epi32(static_cast<int32_t>(stepLow)),
                                                          _mm_set_epi32(3, 2, 1, 0)));
        const __m128i fourSteps = _mm_set1_epi32(static_cast<int32_t>(4u * stepLow));
        const __m256i pairs = _mm256_set_epi32(3, 3, 2, 2, 1, 1, 0, 0);
        const __m128 scale = _mm_set1_ps(1.0f / 16777216.0f);
        int done = 0;
        for (; done + 4 <= count; done += 4)
        {
            const uint64_t p1 = fixed + step, p2 = p1 + step, p3 = p2 + step;
            // Every voice streams its own clip: the frames a few lines on are asked for now.
            _mm_prefetch(reinterpret_cast<const char*>(samples + 2 * (fixed >> 32)) + PrefetchBytes, _MM_HINT_T0);
            // Each frame with the one after it, frames 0 and 2 in one register, 1 and 3 in the other.
            const __m256 even = _mm256_set_m128(_mm_loadu_ps(samples + 2 * (p2 >> 32)),
                                                _mm_loadu_ps(samples + 2 * (fixed >> 32)));
            const __m256 odd = _mm256_set_m128(_mm_loadu_ps(samples + 2 * (p3 >> 32)),
                                               _mm_loadu_ps(samples + 2 * (p1 >> 32)));
            const __m256 from = _mm256_shuffle_ps(even, odd, _MM_SHUFFLE(1, 0, 1, 0));
            const __m256 to = _mm256_shuffle_ps(even, odd, _MM_SHUFFLE(3, 2, 3, 2));
            const __m128 four = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srli_epi32(fractions, 8)), scale);
            const __m256 each = _mm256_permutevar8x32_ps(_mm256_castps128_ps256(four), pairs);
            const __m256 value = _mm256_add_ps(from, _mm256_mul_ps(_mm256_sub_ps(to, from), each));
            float* out = target + 2 * done;
            _mm256_storeu_ps(out, _mm256_add_ps(_mm256_loadu_ps(out), _mm256_mul_ps(gains, value)));
            fractions = _mm_add_epi32(fractions, fourSteps);
            fixed = p3 + step;
        }
        return done;
    }

    bool HasAvx2()
    {
        static const bool has = __builtin_cpu_supports("avx2");
        return has;
    }
#endif

    // Adds count interpolated frames of the clip, from position on at the given rate, times
    // the gain into target; every frame read must have a next one. Returns the position after.
    double MixInterpolated(const float* samples, double position, double rate, float gain, float* target, int count)
    {
        uint64_t fixed = static_cast<uint64_t>(position * FixedOne);
        const uint64_t step = static_cast<uint64_t>(rate * FixedOne + 0.5);
        // The fraction's top 24 bits, which is all a float holds.
        const auto fractionOf = [](uint64_t at) {
            return static_cast<float>(static_cast<int32_t>((at & 0xffffffffu) >> 8)) * (1.0f / 16777216.0f);
        };
        int done = 0;
#if defined(DORVEL_MIX_AVX2)
        if (count >= 4 && HasAvx2())
            done = MixFourAtATime(samples, fixed, step, gain, target, count);
#endif
#if defined(__SSE2__)
        // Two stereo frames at a time: both frames' left and right samples and the ones after
        // them side by side, so that one instruction works on all four outputs.
        const __m128 gains = _mm_set1_ps(gain);
        for (; done + 2 <= count; done += 2)
        {
            const uint64_t second = fixed + step;
            const __m128 first = _mm_loadu_ps(samples + 2 * (fixed >> 32));
            const __m128 next = _mm_loadu_ps(samples + 2 * (second >> 32));
            const __m128 from = _mm_movelh_ps(first, next);
            const __m128 to = _mm_shuffle_ps(first, next, _MM_SHUFFLE(3, 2, 3, 2));
            const float f0 = fractionOf(fixed), f1 = fractionOf(second);
            const __m128 fractions = _mm_set_ps(f1, f1, f0, f0);
            const __m128 value = _mm_add_ps(from, _mm_mul_ps(_mm_sub_ps(to, from), fractions));
            float* out = target + 2 * done;
            _mm_storeu_ps(out, _mm_add_ps(_mm_loadu_ps(out), _mm_mul_ps(gains, value)));
            fixed = second + step;
        }
#endif
        for (; done < count; ++done)
        {
            const float* a = samples + 2 * (fixed >> 32);
            const float fraction = fractionOf(fixed);
            target[2 * done] += gain * (a[0] + (a[2] - a[0]) * fraction);
            target[2 * done + 1] += gain * (a[1] + (a[3] - a[1]) * fraction);
            fixed += step;
        }
        return static_cast<double>(fixed) / FixedOne;
    }
}

AudioMixer::AudioMixer(int channelCount) : mChannels(static_cast<size_t>(std::max(channelCount, 1)))
{
    mGroups.push_back(GroupState{});
}

int AudioMixer::CreateGroup(int parent)
{
    GroupState group;
    group.parent = FindGroup(parent) ? parent : MasterGroup;
    mGroups.push_back(group);
    return static_cast<int>(mGroups.size()) - 1;
}

GroupState* AudioMixer::FindGroup(int group)
{
    if (group < 0 || group >= static_cast<int>(mGroups.size()))
        return nullptr;
    return &mGroups[static_cast<size_t>(group)];
}

ChannelKey AudioMixer::Start(const SoundClip* clip, int group, bool paused)
{
    if (!clip || clip->FrameCount() == 0)
        return {};

    size_t chosen = 0;
    bool found = false;
    for (size_t i = 0; i < mChannels.size() && !found; ++i)
    {
        if (!mChannels[i].live)
        {
            chosen = i;
            found = true;
        }
    }
    if (!found)
    {
        for (size_t i = 1; i < mChannels.size(); ++i)
        {
            if (mChannels[i].startOrder < mChannels[chosen].startOrder)
                chosen = i;
        }
        End(mChannels[chosen]);
    }

    ChannelState& channel = mChannels[chosen];
    const uint32_t generation = channel.generation;
    channel = ChannelState{};
    channel.generation = generation;
    channel.clip = clip;
    channel.group = FindGroup(group) ? group : MasterGroup;
    channel.paused = paused;
    channel.loopsLeft = clip->LoopByDefault() ? -1 : 0;
    channel.live = true;
    channel.startOrder = ++mStartCounter;
    return ChannelKey{static_cast<int>(chosen), generation};
}

ChannelState* AudioMixer::Find(ChannelKey key)
{
    if (key.slot < 0 || key.slot >= static_cast<int>(mChannels.size()))
        return nullptr;
    ChannelState& channel = mChannels[static_cast<size_t>(key.slot)];
    return channel.live && channel.generation == key.generation ? &channel : nullptr;
}

const ChannelState* AudioMixer::Find(ChannelKey key) const
{
    return const_cast<AudioMixer*>(this)->Find(key);
}

void AudioMixer::End(ChannelState& channel)
{
    channel.live = false;
    channel.clip = nullptr;
    ++channel.generation;
}

void AudioMixer::Stop(ChannelKey key)
{
    if (ChannelState* channel = Find(key))
        End(*channel);
}

bool AudioMixer::IsUnderGroup(int group, int ancestor) const
{
    for (int g = group; g >= 0; g = mGroups[static_cast<size_t>(g)].parent)
    {
        if (g == ancestor)
            return true;
    }
    return false;
}

void AudioMixer::StopGroup(int group)
{
    for (ChannelState& channel : mChannels)
    {
        if (channel.live && IsUnderGroup(channel.group, group))
            End(channel);
    }
}

void AudioMixer::StopClip(const SoundClip* clip)
{
    for (ChannelState& channel : mChannels)
    {
        if (channel.live && channel.clip == clip)
            End(channel);
    }
}

void AudioMixer::StopAll()
{
    for (ChannelState& channel : mChannels)
    {
        if (channel.live)
            End(channel);
    }
}

int AudioMixer::PlayingCount() const
{
    return static_cast<int>(std::count_if(mChannels.begin(), mChannels.end(),
                                          [](const ChannelState& c) { return c.live; }));
}

// Parents are always created before their children, so one pass in id order suffices.
void AudioMixer::ComputeGroupMix()
{
    mGroupMix.resize(mGroups.size());
    for (size_t g = 0; g < mGroups.size(); ++g)
    {
        const GroupState& group = mGroups[g];
        GroupMix mix{group.muted ? 0.0f : group.volume, group.paused};
        if (group.parent >= 0)
        {
            const GroupMix& parent = mGroupMix[static_cast<size_t>(group.parent)];
            mix.gain *= parent.gain;
            mix.paused = mix.paused || parent.paused;
        }
        mGroupMix[g] = mix;
    }
}

bool AudioMixer::WrapAtEnd(ChannelState& channel)
{
    const double length = channel.clip->FrameCount();
    while (channel.position >= length)
    {
        if (channel.loopsLeft == 0)
        {
            End(channel);
            return false;
        }
        if (channel.loopsLeft < 0)
        {
            channel.position = std::fmod(channel.position, length);
        }
        else
        {
            channel.position -= length;
            --channel.loopsLeft;
        }
    }
    return true;
}

void AudioMixer::MixChannel(ChannelState& channel, float gain, float* out, int frames)
{
    const float* samples = channel.clip->Samples();
    const int length = channel.clip->FrameCount();
    const double pitch = PlaybackRate(channel);
    int done = 0;
    while (done < frames)
    {
        const double whole = std::floor(channel.position);
        if (pitch == 1.0 && whole == channel.position)
        {
            // As recorded: copy a contiguous run up to the clip's end.
            const int start = static_cast<int>(whole);
            const int run = std::min(frames - done, length - start);
            if (gain != 0.0f)
            {
                const float* source = samples + 2 * start;
                float* target = out + 2 * done;
                for (int i = 0; i < 2 * run; ++i)
                    target[i] += gain * source[i];
            }
            done += run;
            channel.position += run;
        }
        else
        {
            // Pitched: interpolate between neighbouring frames. The tight loop runs while a
            // next frame exists; the clip's last frame and the wrap are handled below.
            double position = channel.position;
            const double lastFrame = length - 1;
            float* target = out + 2 * done;
            int produced = 0;
            const int wanted = frames - done;
            // First the frames that surely have a next frame, a step short of the last one
            // to leave room for rounding, in a loop without the end test; then the rest with
            // the test, one by one.
            const double room = (lastFrame - position) / pitch - 1.0;
            const int sure = room > 0.0 ? static_cast<int>(std::min<double>(room, wanted)) : 0;
            if (sure > 0)
            {
                position = MixInterpolated(samples, position, pitch, gain, target, sure);
                target += 2 * sure;
                produced = sure;
            }
            while (produced < wanted && position < lastFrame)
            {
                position = MixInterpolated(samples, position, pitch, gain, target, 1);
                target += 2;
                ++produced;
            }
            if (produced < wanted && position < length)
            {
                const float* a = samples + 2 * (length - 1);
                target[0] += gain * a[0];
                target[1] += gain * a[1];
                position += pitch;
                ++produced;
            }
            done += produced;
            channel.position = position;
        }
        if (!WrapAtEnd(channel))
            return;
    }
}

void AudioMixer::AdvanceChannel(ChannelState& channel, int frames)
{
    channel.position += PlaybackRate(channel) * static_cast<double>(frames);
    WrapAtEnd(channel);
}

void AudioMixer::Mix(float* out, int frames)
{
    std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(std::max(frames, 0)));
    ComputeGroupMix();
    // Each clip lies elsewhere in memory: the start of the next channel's run is asked for
    // while this channel mixes, so that its first reads do not wait on memory.
    const auto prefetchFrom = [this](std::size_t from) {
        for (std::size_t next = from; next < mChannels.size(); ++next)
        {
            const ChannelState& channel = mChannels[next];
            if (!channel.live)
                continue;
            const int frame = std::clamp(static_cast<int>(channel.position), 0, channel.clip->FrameCount() - 1);
            const char* start = reinterpret_cast<const char*>(channel.clip->Samples() + 2 * frame);
            for (int line = 0; line < 4; ++line)
                __builtin_prefetch(start + 64 * line);
            return;
        }
    };
    for (std::size_t i = 0; i < mChannels.size(); ++i)
    {
        ChannelState& channel = mChannels[i];
        if (!channel.live)
            continue;
        prefetchFrom(i + 1);
        const GroupMix& group = mGroupMix[static_cast<size_t>(channel.group)];
        if (channel.paused || group.paused)
            continue;
        float gain = channel.muted ? 0.0f : channel.volume * group.gain;
        // A NaN or infinite volume would reach the device as garbage; it plays silently.
        if (!std::isfinite(gain))
            gain = 0.0f;
        MixChannel(channel, gain, out, frames);
    }
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(int frames)
{
    ComputeGroupMix();
    for (ChannelState& channel : mChannels)
    {
        if (!channel.live)
            continue;
        if (channel.paused || mGroupMix[static_cast<size_t>(channel.group)].paused)
            continue;
        AdvanceChannel(channel, frames);
    }
}
