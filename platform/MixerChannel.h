#pragma once
// A handle to one playing sound. It is a small value that callers copy and keep; once the
// sound has ended or been stopped the handle goes stale and every call on it does nothing
// (queries answer false or 0), even after its mixer slot is playing something else, and
// even after its engine is gone.
#include "platform/AudioMixer.h"

#include <cstdint>

class AudioEngine;
class MixGroup;

class MixerChannel
{
public:
    MixerChannel() = default;
    MixerChannel(AudioEngine* engine, ChannelKey key);

    // True once the handle was given a channel, whether or not it still plays.
    explicit operator bool() const { return mEngine != nullptr; }

    // True while the sound plays or is paused; false once it ended or was stopped.
    bool IsPlaying() const;
    void Stop();
    void SetPaused(bool paused);
    bool GetPaused() const;
    void SetVolume(float volume);
    float GetVolume() const;
    // Playback rate: 1 as recorded, 0.5 an octave down and twice as long.
    void SetPitch(float pitch);
    float GetPitch() const;
    void SetMute(bool mute);
    bool GetMute() const;
    // 0 plays the current pass to its end, n repeats n more times, -1 repeats until stopped.
    void SetLoopCount(int loops);
    void SetGroup(MixGroup* group);

private:
    // The engine while it still exists, else null.
    AudioEngine* Engine() const;
    template <class F>
    void Change(F&& change);
    template <class T, class F>
    T Read(T absent, F&& read) const;

    AudioEngine* mEngine = nullptr;
    uint64_t mEngineSerial = 0;
    ChannelKey mKey;
};
