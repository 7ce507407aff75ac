/*
 * Forwards each setting to the mixer node with this group's id, inside the engine's WithMixer. The
 * object keeps no volume, mute or pause of its own, so a getter reads what the mixer holds now.
 * The id has to name an existing group of that engine.
 */
#include "platform/MixGroup.h"

#include "platform/AudioEngine.h"

MixGroup::MixGroup(AudioEngine* engine, int id, std::string name)
    : mEngine(engine), mId(id), mName(std::move(name))
{
}

void MixGroup::SetVolume(float volume)
{
    mEngine->WithMixer([&](AudioMixer& mixer) { mixer.FindGroup(mId)->volume = volume; });
}

float MixGroup::GetVolume() const
{
    return mEngine->WithMixer([&](AudioMixer& mixer) { return mixer.FindGroup(mId)->volume; });
}

void MixGroup::SetMute(bool mute)
{
    mEngine->WithMixer([&](AudioMixer& mixer) { mixer.FindGroup(mId)->muted = mute; });
}

bool MixGroup::GetMute() const
{
    return mEngine->WithMixer([&](AudioMixer& mixer) { return mixer.FindGroup(mId)->muted; });
}

void MixGroup::SetPaused(bool paused)
{
    mEngine->WithMixer([&](AudioMixer& mixer) { mixer.FindGroup(mId)->paused = paused; });
}

bool MixGroup::GetPaused() const
{
    return mEngine->WithMixer([&](AudioMixer& mixer) { return mixer.FindGroup(mId)->paused; });
}

void MixGroup::Stop()
{
    // Unlike the setters this changes no field here; the mixer gets the id and does the stopping.
    mEngine->WithMixer([&](AudioMixer& mixer) { mixer.StopGroup(mId); });
}
