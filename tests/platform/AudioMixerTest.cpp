/*
 * These tests run the mixer without any audio device: they start small clips on it, change channel
 * and group fields through Find and FindGroup, and compare the samples that Mix writes with values
 * worked out by hand. Mixing also moves playback on, so the order and size of the Mix and Advance
 * calls are part of each test. A channel is reached through the key that Start returns, and Find
 * giving null is how the tests see that a sound is over.
 */
#include "platform/AudioMixer.h"
#include "platform/SoundClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
    // A stereo clip whose left and right samples both follow the given values.
    SoundClip MakeClip(const std::vector<float>& mono, bool loop = false)
    {
        std::vector<float> stereo;
        // Both sides get the same value, so a test can read one side and still know the whole
        // frame.
        for (float v : mono)
        {
            stereo.push_back(v);
            stereo.push_back(v);
        }
        return SoundClip(std::move(stereo), loop);
    }

    // The left samples of `frames` mixed frames.
    std::vector<float> MixLeft(AudioMixer& mixer, int frames)
    {
        std::vector<float> out(static_cast<size_t>(2 * frames));
        mixer.Mix(out.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i)
            left.push_back(out[static_cast<size_t>(2 * i)]);
        return left;
    }

    struct GroupTree
    {
        AudioMixer mixer{8};
        // Must stay below mixer, because members are initialised in declaration order and this one
        // calls into it.
        int music = mixer.CreateGroup(AudioMixer::MasterGroup);
    };
}

TEST(AudioMixer, GainIsTheProductOfChannelAndEveryGroupAbove)
{
    GroupTree tree;
    const SoundClip clip = MakeClip(std::vector<float>(16, 0.5f), true);
    const ChannelKey key = tree.mixer.Start(&clip, tree.music, false);
    tree.mixer.Find(key)->volume = 0.5f;
    tree.mixer.FindGroup(tree.music)->volume = 0.5f;
    // The expected gain chain is 0.5 sample x 0.5 channel x 0.5 music group x 0.8 master = 0.1, on
    // both sides of each of the 4 frames.
    tree.mixer.FindGroup(AudioMixer::MasterGroup)->volume = 0.8f;

    std::vector<float> out(8);
    tree.mixer.Mix(out.data(), 4);
    for (float sample : out)
        EXPECT_FLOAT_EQ(sample, 0.1f);
}

TEST(AudioMixer, MuteAnywhereUpTheTreeSilencesButKeepsTime)
{
    struct Case
    {
        const char* what;
        bool channelMuted, groupMuted, masterMuted;
    };
    for (const Case& c : {Case{"channel", true, false, false}, Case{"group", false, true, false},
                          Case{"master", false, false, true}})
    {
        SCOPED_TRACE(c.what);
        GroupTree tree;
        // These values are exact in binary, which allows the plain equality checks below.
        const SoundClip clip = MakeClip({0.25f, 0.5f, 0.75f, 1.0f});
        const ChannelKey key = tree.mixer.Start(&clip, tree.music, false);
        tree.mixer.Find(key)->muted = c.channelMuted;
        tree.mixer.FindGroup(tree.music)->muted = c.groupMuted;
        tree.mixer.FindGroup(AudioMixer::MasterGroup)->muted = c.masterMuted;

        EXPECT_EQ(MixLeft(tree.mixer, 2), (std::vector<float>{0.0f, 0.0f}));
        tree.mixer.Find(key)->muted = false;
        tree.mixer.FindGroup(tree.music)->muted = false;
        tree.mixer.FindGroup(AudioMixer::MasterGroup)->muted = false;
        // Two frames went by while muted, so the clip resumes at its third value, 0.75, and not at
        // the start. The closing 0 shows that it ended on time.
        EXPECT_EQ(MixLeft(tree.mixer, 3), (std::vector<float>{0.75f, 1.0f, 0.0f}));
    }
}

// The loop count is the number of extra passes after the first: 0 plays 3 frames, 2 plays 3 x 3 =
// 9 frames and then silence, and -1 never runs out.
TEST(AudioMixer, LoopCountsPlayOnceRepeatOrForever)
{
    const SoundClip clip = MakeClip({0.1f, 0.2f, 0.3f});
    struct Case
    {
        int loops;
        std::vector<float> expected;
        bool stillPlaying;
    };
    const std::vector<Case> cases = {
        {0, {0.1f, 0.2f, 0.3f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, false},
        {2, {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.0f}, false},
        {-1, {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.loops);
        AudioMixer mixer(4);
        const ChannelKey key = mixer.Start(&clip, AudioMixer::MasterGroup, false);
        // Set after Start and before the first Mix, so it governs the whole run. The clip itself
        // is not marked as looping.
        mixer.Find(key)->loopsLeft = c.loops;
        const std::vector<float> left = MixLeft(mixer, 10);
        ASSERT_EQ(left.size(), c.expected.size());
        for (size_t i = 0; i < left.size(); ++i)
            EXPECT_FLOAT_EQ(left[i], c.expected[i]) << "frame " << i;
        EXPECT_EQ(mixer.Find(key) != nullptr, c.stillPlaying);
    }
}

TEST(AudioMixer, PitchChangesRateAndLength)
{
    const SoundClip clip = MakeClip({0.0f, 0.4f, 0.8f, 0.4f});
    AudioMixer mixer(4);
    const ChannelKey slow = mixer.Start(&clip, AudioMixer::MasterGroup, false);
    mixer.Find(slow)->pitch = 0.5f;
    const std::vector<float> halfSpeed = MixLeft(mixer, 8);
    // At half speed the positions are 0, 0.5, 1 and so on up to 3.5, with the odd ones halfway
    // between two samples. At 3.5 there is no following frame to blend with, so the last value 0.4
    // is repeated.
    const std::vector<float> expectedHalf = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 0.6f, 0.4f, 0.4f};
    for (size_t i = 0; i < expectedHalf.size(); ++i)
        EXPECT_NEAR(halfSpeed[i], expectedHalf[i], 1e-6f) << "frame " << i;
    EXPECT_EQ(mixer.Find(slow), nullptr) << "twice as long, then over";

    const ChannelKey fast = mixer.Start(&clip, AudioMixer::MasterGroup, false);
    mixer.Find(fast)->pitch = 2.0f;
    const std::vector<float> doubleSpeed = MixLeft(mixer, 3);
    EXPECT_FLOAT_EQ(doubleSpeed[0], 0.0f);
    // At double speed the positions are 0 and 2, giving 0.0 and 0.8. The next one, 4, is past the
    // end, so the third frame is silent and the channel is gone.
    EXPECT_FLOAT_EQ(doubleSpeed[1], 0.8f);
    EXPECT_FLOAT_EQ(doubleSpeed[2], 0.0f);
    EXPECT_EQ(mixer.Find(fast), nullptr);
}

TEST(AudioMixer, PitchedLoopsFollowPlainInterpolationAcrossBlocksAndWraps)
{
    // Different left and right signals, rates above and below 1, blocks of odd sizes and a
    // looping clip short enough to wrap several times: every output frame must be the
    // straight interpolation between the two frames around the playing position.
    std::vector<float> stereo;
    for (int i = 0; i < 37; ++i)
    {
        stereo.push_back(std::sin(0.3f * i));
        stereo.push_back(0.5f * std::cos(0.7f * i));
    }
    // The vector is copied into the clip, not moved, because the expected values are computed from
    // it further down.
    const SoundClip clip(stereo, true);
    const int length = clip.FrameCount();
    for (float pitch : {0.37f, 0.8f, 1.3f, 2.9f})
    {
        SCOPED_TRACE(pitch);
        AudioMixer mixer(2);
        const ChannelKey key = mixer.Start(&clip, AudioMixer::MasterGroup, false);
        mixer.Find(key)->pitch = pitch;
        mixer.Find(key)->volume = 0.5f;
        // A second, simple model of the playing position, kept across blocks. If the mixer lost
        // its fraction at a block border, the two would drift apart and the later frames would
        // fail.
        double position = 0.0;
        // Together 206 frames. At pitch 2.9 that is about 597 clip frames, or 16 passes over the
        // 37-frame clip; at 0.37 it is about 76, or 2 passes.
        for (int block : {1, 7, 64, 5, 129})
        {
            std::vector<float> out(static_cast<size_t>(2 * block));
            mixer.Mix(out.data(), block);
            for (int f = 0; f < block; ++f)
            {
                const int index = static_cast<int>(position);
                const float fraction = static_cast<float>(position - index);
                // The last frame has no next one within the pass; it plays as it is.
                const int next = index + 1 < length ? index + 1 : index;
                for (int side = 0; side < 2; ++side)
                {
                    const float a = stereo[2 * index + side], b = stereo[2 * next + side];
                    EXPECT_NEAR(out[2 * f + side], 0.5f * (a + (b - a) * fraction), 1e-5f) << "frame " << f;
                }
                // The remainder is kept on a wrap instead of restarting at 0: from 36.5 at pitch
                // 1.3 the position becomes 37.8 and then 0.8.
                position = std::fmod(position + pitch, static_cast<double>(length));
            }
        }
    }
}

// Pause differs from mute in that time stands still. One frame is played, then neither 10 mixed
// frames nor 100 advanced ones move the position, and playback picks up at 0.2.
TEST(AudioMixer, PausedChannelOrGroupHoldsItsPlaceAndStillCountsAsPlaying)
{
    GroupTree tree;
    const SoundClip clip = MakeClip({0.1f, 0.2f, 0.3f});
    const ChannelKey key = tree.mixer.Start(&clip, tree.music, false);
    EXPECT_EQ(MixLeft(tree.mixer, 1), (std::vector<float>{0.1f}));

    tree.mixer.Find(key)->paused = true;
    EXPECT_EQ(MixLeft(tree.mixer, 5), std::vector<float>(5, 0.0f));
    tree.mixer.Find(key)->paused = false;
    tree.mixer.FindGroup(AudioMixer::MasterGroup)->paused = true;
    EXPECT_EQ(MixLeft(tree.mixer, 5), std::vector<float>(5, 0.0f));
    tree.mixer.Advance(100);
    EXPECT_NE(tree.mixer.Find(key), nullptr);

    tree.mixer.FindGroup(AudioMixer::MasterGroup)->paused = false;
    EXPECT_EQ(MixLeft(tree.mixer, 3), (std::vector<float>{0.2f, 0.3f, 0.0f}));
    EXPECT_EQ(tree.mixer.Find(key), nullptr);
}

TEST(AudioMixer, StaleKeysReachNothingAfterTheirSlotIsReused)
{
    // A single slot forces the second sound into the place of the first.
    AudioMixer mixer(1);
    const SoundClip clip = MakeClip({0.5f, 0.5f}, true);
    const ChannelKey first = mixer.Start(&clip, AudioMixer::MasterGroup, false);
    mixer.Stop(first);
    const ChannelKey second = mixer.Start(&clip, AudioMixer::MasterGroup, false);
    ASSERT_EQ(first.slot, second.slot);

    EXPECT_EQ(mixer.Find(first), nullptr);
    // Stopping with the old key must do nothing. Both keys name the same slot, so the slot number
    // alone cannot be what identifies a channel.
    mixer.Stop(first);
    EXPECT_NE(mixer.Find(second), nullptr);
}

TEST(AudioMixer, FullMixerCutsTheOldestChannel)
{
    AudioMixer mixer(2);
    const SoundClip clip = MakeClip({0.1f}, true);
    const ChannelKey oldest = mixer.Start(&clip, AudioMixer::MasterGroup, false);
    const ChannelKey middle = mixer.Start(&clip, AudioMixer::MasterGroup, false);
    // Both channels are taken by looping sounds that will not end by themselves, so this start has
    // to evict one. The new sound is not refused, and the one started first gives way.
    const ChannelKey newest = mixer.Start(&clip, AudioMixer::MasterGroup, false);
    EXPECT_EQ(mixer.Find(oldest), nullptr);
    EXPECT_NE(mixer.Find(middle), nullptr);
    EXPECT_NE(mixer.Find(newest), nullptr);
}

TEST(AudioMixer, StoppingAGroupStopsEverythingBelowIt)
{
    GroupTree tree;
    const int effects = tree.mixer.CreateGroup(AudioMixer::MasterGroup);
    const SoundClip clip = MakeClip({0.1f}, true);
    const ChannelKey music = tree.mixer.Start(&clip, tree.music, false);
    const ChannelKey effect = tree.mixer.Start(&clip, effects, false);

    // The music and effects groups are siblings, so stopping one leaves the other alone. Stopping
    // the master group then reaches the effect through its parent.
    tree.mixer.StopGroup(tree.music);
    EXPECT_EQ(tree.mixer.Find(music), nullptr);
    EXPECT_NE(tree.mixer.Find(effect), nullptr);

    tree.mixer.StopGroup(AudioMixer::MasterGroup);
    EXPECT_EQ(tree.mixer.Find(effect), nullptr);
    EXPECT_EQ(tree.mixer.PlayingCount(), 0);
}

TEST(AudioMixer, AdvanceEndsSoundsLikeMixing)
{
    AudioMixer mixer(4);
    const SoundClip clip = MakeClip(std::vector<float>(100, 0.1f));
    const ChannelKey once = mixer.Start(&clip, AudioMixer::MasterGroup, false);
    const ChannelKey twice = mixer.Start(&clip, AudioMixer::MasterGroup, false);
    mixer.Find(twice)->loopsLeft = 1;
    // Advance moves time without producing samples. The first sound ends at frame 100; the second
    // has one extra pass, so it wraps and stands at 150 - 100 = 50. Another 50 frames bring it
    // exactly to its end at 200.
    mixer.Advance(150);
    EXPECT_EQ(mixer.Find(once), nullptr);
    ASSERT_NE(mixer.Find(twice), nullptr);
    EXPECT_DOUBLE_EQ(mixer.Find(twice)->position, 50.0);
    mixer.Advance(50);
    EXPECT_EQ(mixer.Find(twice), nullptr);
}

TEST(AudioMixer, SummedOutputIsLimitedToFullScale)
{
    AudioMixer mixer(4);
    const SoundClip clip = MakeClip({0.9f}, true);
    mixer.Start(&clip, AudioMixer::MasterGroup, false);
    mixer.Start(&clip, AudioMixer::MasterGroup, false);
    // The plain sum would be 0.9 + 0.9 = 1.8, which is cut to 1.
    EXPECT_EQ(MixLeft(mixer, 1), (std::vector<float>{1.0f}));
}

TEST(AudioMixer, UnusablePitchOrVolumeNeitherHangsNorReachesTheOutput)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const SoundClip clip = MakeClip({0.1f, 0.2f, 0.3f, 0.4f});
    for (float pitch : {nan, infinity, -infinity})
    {
        SCOPED_TRACE(pitch);
        AudioMixer mixer(4);
        const ChannelKey key = mixer.Start(&clip, AudioMixer::MasterGroup, false);
        mixer.Find(key)->pitch = pitch;
        // Extra passes are set so that the wrap logic also runs with the bad pitch. At normal
        // speed four passes would take 16 frames, so 100000 is far more than enough for the sound
        // to end.
        mixer.Find(key)->loopsLeft = 3;
        for (float sample : MixLeft(mixer, 8))
            EXPECT_TRUE(std::isfinite(sample));
        mixer.Advance(100000);
        EXPECT_EQ(mixer.Find(key), nullptr) << "the sound still ends";
    }

    AudioMixer mixer(4);
    const ChannelKey key = mixer.Start(&clip, AudioMixer::MasterGroup, false);
    mixer.Find(key)->volume = nan;
    // A volume that is not a number plays as silence, because multiplying by it would put NaN into
    // the output.
    EXPECT_EQ(MixLeft(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
}
