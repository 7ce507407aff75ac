/*
 * Owns the mixer and drives it from one of two clocks: SDL's audio callback while a device is
 * open, or elapsed steady time while none is, so sounds still advance without output. Calls that
 * change the mixer go through WithMixer, whose lock keeps them apart from the callback. The output
 * has to be opened before clips are loaded, since LoadClip uses the sample rate in force at that
 * moment.
 */
#include "platform/AudioEngine.h"

#include "platform/MixGroup.h"
#include "platform/SoundClip.h"

#include <SDL.h>

#include <algorithm>

namespace
{
    constexpr int DeviceBufferFrames = 1024;
    // Time is caught up in pieces no longer than this, so a long stall cannot ask for a huge step.
    constexpr int MaxSilentStep = 1 << 20;
}

std::vector<AudioEngine*> AudioEngine::sLiveEngines;
uint64_t AudioEngine::sNextSerial = 1;

AudioEngine::AudioEngine(int channelCount) : mMixer(channelCount), mSerial(sNextSerial++)
{
    sLiveEngines.push_back(this);
    mGroups.push_back(std::make_unique<MixGroup>(this, AudioMixer::MasterGroup, "Master"));
    mSilentClock = std::chrono::steady_clock::now();
}

AudioEngine::~AudioEngine()
{
    // The device must be closed before the members go, because its callback mixes through this
    // object's mMixer.
    CloseOutput();
    sLiveEngines.erase(std::find(sLiveEngines.begin(), sLiveEngines.end(), this));
}

AudioEngine* AudioEngine::FindLive(AudioEngine* engine, uint64_t serial)
{
    // The address is searched for before engine is dereferenced, as it may be dangling. The serial
    // then tells a new engine built at the same address from the old one.
    const bool live = std::find(sLiveEngines.begin(), sLiveEngines.end(), engine) != sLiveEngines.end();
    return live && engine->mSerial == serial ? engine : nullptr;
}

bool AudioEngine::OpenOutput()
{
    if (mDevice != 0)
        return true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        // Remembered so that CloseOutput shuts down only a subsystem started here, not one that
        // was already running.
        mStartedAudioSubsystem = true;
    }

    SDL_AudioSpec wanted{};
    wanted.freq = PreferredSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = DeviceBufferFrames;
    wanted.callback = &AudioEngine::FillStream;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the frequency may differ from the request; SDL converts the rest, so FillStream can
    // count on stereo float samples.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0)
        return false;

    // Clips are converted at load time, so the rate is fixed before any sound loads.
    mSampleRate = obtained.freq;
    mDevice = device;
    SDL_PauseAudioDevice(mDevice, 0);
    return true;
}

void AudioEngine::CloseOutput()
{
    if (mDevice == 0)
        return;
    // SDL_Quit may already have closed every device; then there is nothing to close.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0)
        SDL_CloseAudioDevice(mDevice);
    mDevice = 0;
    if (mStartedAudioSubsystem && SDL_WasInit(SDL_INIT_AUDIO) != 0)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mStartedAudioSubsystem = false;
    std::lock_guard<std::mutex> guard(mSilentLock);
    // Silent time counts from here, so the time the device was playing is not advanced a second
    // time.
    mSilentClock = std::chrono::steady_clock::now();
    mSilentFrameRemainder = 0.0;
}

MixGroup* AudioEngine::CreateGroup(const std::string& name)
{
    const int id = WithMixer([](AudioMixer& mixer) { return mixer.CreateGroup(AudioMixer::MasterGroup); });
    mGroups.push_back(std::make_unique<MixGroup>(this, id, name));
    return mGroups.back().get();
}

SoundClip* AudioEngine::LoadClip(const std::string& nativePath, std::string& error) const
{
    return SoundClip::LoadWav(nativePath, mSampleRate, error);
}

void AudioEngine::ReleaseClip(SoundClip* clip)
{
    if (!clip)
        return;
    // Channels playing the clip stop before it is deleted; the mixer could otherwise read freed
    // samples.
    WithMixer([clip](AudioMixer& mixer) { mixer.StopClip(clip); });
    delete clip;
}

MixerChannel AudioEngine::Play(const SoundClip* clip, MixGroup* group, bool paused)
{
    const int groupId = group ? group->Id() : AudioMixer::MasterGroup;
    const ChannelKey key =
        WithMixer([&](AudioMixer& mixer) { return mixer.Start(clip, groupId, paused); });
    if (key.slot < 0)
        return MixerChannel();
    return MixerChannel(this, key);
}

void AudioEngine::StopAll()
{
    WithMixer([](AudioMixer& mixer) { mixer.StopAll(); });
}

void AudioEngine::Update()
{
    WithMixer([](AudioMixer&) {});
}

void SDLCALL AudioEngine::FillStream(void* engine, Uint8* stream, int length)
{
    // SDL holds the device lock while it runs this, the same lock WithMixer takes.
    auto* self = static_cast<AudioEngine*>(engine);
    // A frame is two floats, 8 bytes, so a length of 8192 is 1024 frames.
    self->mMixer.Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

void AudioEngine::Lock()
{
    if (mDevice != 0)
        SDL_LockAudioDevice(mDevice);
    else
        mSilentLock.lock();
}

void AudioEngine::Unlock()
{
    if (mDevice != 0)
        SDL_UnlockAudioDevice(mDevice);
    else
        mSilentLock.unlock();
}

void AudioEngine::CatchUpSilentClock()
{
    if (mDevice != 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - mSilentClock).count();
    mSilentClock = now;
    // The fraction left over is carried, so frequent short calls lose no time: 10.1 ms at a rate
    // of 48000 is 484.8 frames, of which 484 are advanced now and 0.8 waits for the next call.
    double frames = seconds * mSampleRate + mSilentFrameRemainder;
    while (frames >= 1.0)
    {
        const int step = static_cast<int>(std::min(frames, static_cast<double>(MaxSilentStep)));
        mMixer.Advance(step);
        frames -= step;
    }
    mSilentFrameRemainder = frames;
}
