/*
 * Carries calls on a sound handle to its mixer channel. Each call passes two tests: the stored
 * engine must still be live, and the mixer must still find the key. If either fails, setters do
 * nothing and getters return their default; Change and Read hold this pattern for most of the
 * methods.
 */
#include "platform/MixerChannel.h"

#include "platform/AudioEngine.h"
#include "platform/MixGroup.h"

// The serial is kept beside the pointer because a later engine could be allocated at the same
// address.
MixerChannel::MixerChannel(AudioEngine* engine, ChannelKey key)
    : mEngine(engine), mEngineSerial(engine ? engine->Serial() : 0), mKey(key)
{
}

AudioEngine* MixerChannel::Engine() const
{
    return mEngine ? AudioEngine::FindLive(mEngine, mEngineSerial) : nullptr;
}

template <class F>
void MixerChannel::Change(F&& change)
{
    AudioEngine* engine = Engine();
    if (!engine)
        return;
    const ChannelKey key = mKey;
    engine->WithMixer([&](AudioMixer& mixer) {
        if (ChannelState* channel = mixer.Find(key))
            change(*channel);
    });
}

// The type of absent fixes the return type, which is why the volume and pitch getters pass 0.0f: a
// plain 0 would cut a volume of 0.5 to 0.
template <class T, class F>
T MixerChannel::Read(T absent, F&& read) const
{
    AudioEngine* engine = Engine();
    if (!engine)
        return absent;
    const ChannelKey key = mKey;
    return engine->WithMixer([&](AudioMixer& mixer) {
        const ChannelState* channel = mixer.Find(key);
        return channel ? read(*channel) : absent;
    });
}

bool MixerChannel::IsPlaying() const
{
    return Read(false, [](const ChannelState&) { return true; });
}

void MixerChannel::Stop()
{
    // Stopping needs the mixer itself rather than the channel's state, so this does not go through
    // Change.
    AudioEngine* engine = Engine();
    if (!engine)
        return;
    const ChannelKey key = mKey;
    engine->WithMixer([key](AudioMixer& mixer) { mixer.Stop(key); });
}

void MixerChannel::SetPaused(bool paused)
{
    Change([paused](ChannelState& c) { c.paused = paused; });
}

bool MixerChannel::GetPaused() const
{
    return Read(false, [](const ChannelState& c) { return c.paused; });
}

void MixerChannel::SetVolume(float volume)
{
    Change([volume](ChannelState& c) { c.volume = volume; });
}

float MixerChannel::GetVolume() const
{
    return Read(0.0f, [](const ChannelState& c) { return c.volume; });
}

void MixerChannel::SetPitch(float pitch)
{
    Change([pitch](ChannelState& c) { c.pitch = pitch; });
}

float MixerChannel::GetPitch() const
{
    return Read(0.0f, [](const ChannelState& c) { return c.pitch; });
}

void MixerChannel::SetMute(bool mute)
{
    Change([mute](ChannelState& c) { c.muted = mute; });
}

bool MixerChannel::GetMute() const
{
    return Read(false, [](const ChannelState& c) { return c.muted; });
}

void MixerChannel::SetLoopCount(int loops)
{
    // Any negative count becomes -1, so -5 also repeats until stopped.
    Change([loops](ChannelState& c) { c.loopsLeft = loops < 0 ? -1 : loops; });
}

void MixerChannel::SetGroup(MixGroup* group)
{
    if (!group)
        return;
    const int id = group->Id();
    Change([id](ChannelState& c) { c.group = id; });
}
