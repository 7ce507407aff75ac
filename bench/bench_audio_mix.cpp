// The CPU cost of mixing a full voice pool as a busy scene has it: 300 looping voices, each
// reading its own clip, mixed at 48 kHz in blocks the size the audio device asks for. Every
// voice pitched (the interpolating path, at rates spread around 1) is the figure with the
// goal; the same voices at their recorded rate (the copying path) are measured beside it.
// Prints the share of one core that real-time mixing takes (this thread's processor time,
// so that other work on the machine does not count), the best of a few rounds.
#include "platform/AudioMixer.h"
#include "platform/SoundClip.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace
{
    constexpr int SampleRate = 48000;
    constexpr int Voices = 300;
    constexpr int BlockFrames = 1024;
    constexpr int SecondsOfAudio = 10;
    constexpr int Rounds = 3;

    // Noise clips of 0.5 to 1.5 seconds, one per voice.
    std::vector<std::unique_ptr<SoundClip>> MakeClips()
    {
        std::vector<std::unique_ptr<SoundClip>> clips;
        unsigned state = 12345;
        for (int v = 0; v < Voices; ++v)
        {
            std::vector<float> samples(2 * static_cast<size_t>(SampleRate / 2 + (v * 331) % SampleRate));
            for (float& sample : samples)
            {
                state = state * 1103515245u + 12345u;
                sample = static_cast<float>((state >> 8) & 0xFFFF) / 65535.0f - 0.5f;
            }
            clips.push_back(std::make_unique<SoundClip>(std::move(samples), true));
        }
        return clips;
    }

    double ThreadSeconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    double MeasureShareOfOneCore(const std::vector<std::unique_ptr<SoundClip>>& clips, bool pitched)
    {
        double best = 1e9;
        for (int round = 0; round < Rounds; ++round)
        {
            AudioMixer mixer(Voices);
            for (int i = 0; i < Voices; ++i)
            {
                ChannelState* channel = mixer.Find(mixer.Start(clips[i].get(), AudioMixer::MasterGroup, false));
                channel->volume = 0.01f;
                // Rates from 0.55 to 1.45, none exactly 1.
                channel->pitch = pitched ? 0.55f + 0.9f * static_cast<float>((i * 37) % Voices) / Voices + 0.001f
                                         : 1.0f;
                channel->position = (i * 97) % clips[i]->FrameCount();
            }
            std::vector<float> block(2 * BlockFrames);
            const int blocks = SecondsOfAudio * SampleRate / BlockFrames;
            const double start = ThreadSeconds();
            for (int b = 0; b < blocks; ++b)
                mixer.Mix(block.data(), BlockFrames);
            const double cpuSeconds = ThreadSeconds() - start;
            const double audioSeconds = static_cast<double>(blocks) * BlockFrames / SampleRate;
            if (mixer.PlayingCount() != Voices)
                std::printf("warning: %d voices still playing\n", mixer.PlayingCount());
            best = std::min(best, cpuSeconds / audioSeconds);
        }
        return best;
    }
}

int main()
{
    const std::vector<std::unique_ptr<SoundClip>> clips = MakeClips();
    std::printf("Mixing %d looping voices, each on its own clip, at %d Hz in %d-frame blocks, best of %d\n",
                Voices, SampleRate, BlockFrames, Rounds);
    const double pitched = MeasureShareOfOneCore(clips, true);
    const double plain = MeasureShareOfOneCore(clips, false);
    std::printf("  all pitched:   %.2f%% of one core  (goal: under 3%%)\n", pitched * 100.0);
    std::printf("  recorded rate: %.2f%% of one core  (the copying path, for comparison)\n", plain * 100.0);
    std::printf("goal %s\n", pitched < 0.03 ? "met" : "NOT met");
    return 0;
}
