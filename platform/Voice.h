#pragma once
// A playback slot from the audio module's pool: the channel its latest sound plays on and
// the volume last given to it. Voices live as long as the pool, so callers keep the pointer
// across frames and test it with IsPlaying before they play on it again.
#include "platform/MixerChannel.h"

class Voice
{
public:
    // Stores the volume clamped to [0, 1] and applies it to the channel; without a channel
    // (never played) nothing changes.
    void SetVolume(float volume);

    MixerChannel mChannel;
    float mVolume = 1.0f;
};
