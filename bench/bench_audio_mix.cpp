// The CPU cost of mixing a full voice pool: 300 looping voices mixed at 48 kHz in blocks
// the size the audio device asks for, once at their recorded rate and once with every voice
// pitched (the interpolating path). Prints the share of one core that real-time mixing takes.
#include "platform/AudioMixer.h"
#include "platform/SoundClip.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
    constexpr int SampleRate = 48000;
    constexpr int Voices = 300;
    constexpr int BlockFrames = 1024;
    constexpr int SecondsOfAudio = 20;

    double MeasureShareOfOneCore(float pitch)
    {
        std::vector<float> samples(2 * SampleRate);
        unsigned state = 12345;
        for (float& sample : samples)
        {
            state = state * 1103515245u + 12345u;
            sample = static_cast<float>((state >> 8) & 0xFFFF) / 65535.0f - 0.5f;
        }
        const SoundClip clip(std::move(samples), true);

        AudioMixer mixer(Voices);
        for (int i = 0; i < Voices; ++i)
        {
            ChannelState* channel = mixer.Find(mixer.Start(&clip, AudioMixer::MasterGroup, false));
            channel->volume = 0.01f;
            channel->pitch = pitch;
            channel->position = i * 97;
        }

        std::vector<float> block(2 * BlockFrames);
        const int blocks = SecondsOfAudio * SampleRate / BlockFrames;
        const auto start = std::chrono::steady_clock::now();
        for (int b = 0; b < blocks; ++b)
            mixer.Mix(block.data(), BlockFrames);
        const double cpuSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double audioSeconds = static_cast<double>(blocks) * BlockFrames / SampleRate;
        if (mixer.PlayingCount() != Voices)
            std::printf("warning: %d voices still playing\n", mixer.PlayingCount());
        return cpuSeconds / audioSeconds;
    }
}

int main()
{
    std::printf("Mixing %d looping voices at %d Hz, %d-frame blocks (goal: under 5%% of one core)\n",
                Voices, SampleRate, BlockFrames);
    const double plain = MeasureShareOfOneCore(1.0f);
    std::printf("  recorded rate: %.2f%% of one core\n", plain * 100.0);
    const double pitched = MeasureShareOfOneCore(0.8f);
    std::printf("  pitched (0.8): %.2f%% of one core\n", pitched * 100.0);
    return 0;
}
