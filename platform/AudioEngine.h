#pragma once
// The sound layer's system object: it owns the mixer, the SDL audio device that pulls mixed
// samples from it, and the named mix groups. Every change to the mixer goes through
// WithMixer, which holds SDL's device lock (the lock SDL holds while it runs the audio
// callback), so the main thread never races the audio thread.
//
// Without an audio device (no sound hardware, a failing driver) the engine still runs: it
// advances the mixer by the wall-clock time that passed, so sounds end on time and the
// game behaves the same, only silently.
#include "platform/AudioMixer.h"
#include "platform/MixerChannel.h"

#include <SDL_audio.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class MixGroup;
class SoundClip;

class AudioEngine
{
public:
    static constexpr int PreferredSampleRate = 48000;

    explicit AudioEngine(int channelCount);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Opens the default output device. False when there is none; the engine then runs silent.
    bool OpenOutput();
    // Closes the device (before SDL itself shuts down); the engine goes on silently.
    void CloseOutput();
    bool HasOutput() const { return mDevice != 0; }
    int SampleRate() const { return mSampleRate; }

    MixGroup* MasterGroup() const { return mGroups.front().get(); }
    // A new group under the master group, named for diagnostics.
    MixGroup* CreateGroup(const std::string& name);

    // Decodes a WAV file for this engine's rate. Touches no engine state, so the asset
    // loader threads may call it.
    SoundClip* LoadClip(const std::string& nativePath, std::string& error) const;
    // Stops every channel playing the clip, then deletes it.
    void ReleaseClip(SoundClip* clip);

    // Starts the clip in the group (the master group when null).
    MixerChannel Play(const SoundClip* clip, MixGroup* group, bool paused);
    void StopAll();

    // The per-frame step; only needed to keep time while there is no device.
    void Update();

    // Every engine gets a serial no other engine of the run shares, so a handle can tell
    // its own engine from a later one made at the same address.
    uint64_t Serial() const { return mSerial; }
    // The engine if it still exists with that serial, else null.
    static AudioEngine* FindLive(AudioEngine* engine, uint64_t serial);

    // Runs f on the mixer under the device lock and returns its result.
    template <class F>
    auto WithMixer(F&& f) -> decltype(f(std::declval<AudioMixer&>()))
    {
        Lock();
        struct Unlocker
        {
            AudioEngine* engine;
            ~Unlocker() { engine->Unlock(); }
        } unlocker{this};
        CatchUpSilentClock();
        return f(mMixer);
    }

private:
    static void SDLCALL FillStream(void* engine, Uint8* stream, int length);
    void Lock();
    void Unlock();
    void CatchUpSilentClock();

    static std::vector<AudioEngine*> sLiveEngines;
    static uint64_t sNextSerial;

    AudioMixer mMixer;
    uint64_t mSerial;
    SDL_AudioDeviceID mDevice = 0;
    bool mStartedAudioSubsystem = false;
    int mSampleRate = PreferredSampleRate;
    std::vector<std::unique_ptr<MixGroup>> mGroups;
    std::mutex mSilentLock;
    std::chrono::steady_clock::time_point mSilentClock;
    double mSilentFrameRemainder = 0.0;
};
