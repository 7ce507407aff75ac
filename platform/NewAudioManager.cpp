/*
 * Loads sounds by name and plays them on pooled voices through one audio engine. After InitSystem,
 * Play2DSound finds the sound, picks or is given a voice, starts a channel in a mix group and
 * stores it in the voice; UpdateVoices later moves silent voices back to the free list. The voices
 * live in one array, and both lists only point into it. CleanUp takes everything down with the
 * engine last, as the other steps still need it.
 */
#include "platform/NewAudioManager.h"

#include "core/Log.h"
#include "data/FilePath.h"
#include "data/FileSystem.h"
#include "platform/AudioEngine.h"
#include "platform/SoundClip.h"

#include <algorithm>

AudioEngine* AudioSystem = nullptr;
std::vector<Voice*> FreeVoices;
std::vector<Voice*> PlayingVoices;

namespace
{
    const char* const Source = "NewAudioManager";
    const char* const LoaderSource = "AudioManager";
    const char* const NoSystem = "FMODsystem nullptr";

    // Owns the voices; whoever deletes the array must also empty FreeVoices and PlayingVoices,
    // which point into it.
    Voice* gVoiceArray = nullptr;
    std::map<std::string, SoundRecord> gSounds;
    std::map<std::string, SoundSet*> gSoundGroups;
    // These groups belong to the engine, so CleanUp only clears this map, while it deletes the
    // sets in gSoundGroups.
    std::map<std::string, MixGroup*> gChannelGroups;

    MixGroup* FindGroup(const std::string& name)
    {
        const auto found = gChannelGroups.find(name);
        return found == gChannelGroups.end() ? nullptr : found->second;
    }

    // Compares addresses without reading the voice; the range is half open, so with 300 voices the
    // indexes 0 to 299 pass.
    bool BelongsToPool(const Voice* voice)
    {
        return gVoiceArray && voice >= gVoiceArray && voice < gVoiceArray + VoiceCount;
    }

    bool Contains(const std::vector<Voice*>& list, const Voice* voice)
    {
        return std::find(list.begin(), list.end(), voice) != list.end();
    }

    void AddClampedVolume(MixGroup* group, float step)
    {
        // A volume of 0.95 raised by 0.1 stops at 1, and 0.05 lowered by 0.1 stops at 0.
        if (group)
            group->SetVolume(std::clamp(group->GetVolume() + step, 0.0f, 1.0f));
    }

    // Takes the next free voice without putting it on any list.
    Voice* PopFreeVoice()
    {
        if (!AudioSystem)
        {
            Log::Error(Source, "GetFreeVoice", NoSystem);
            return nullptr;
        }
        if (FreeVoices.empty())
        {
            Log::Error(Source, "GetFreeVoice", "FreeVoices empty");
            return nullptr;
        }
        Voice* voice = FreeVoices.back();
        FreeVoices.pop_back();
        return voice;
    }

    // The shared part of both Play2DSound forms, on a voice already chosen.
    Voice* PlayOnVoice(const SoundRecord& sound, Voice* voice, int loops, const std::string& groupName)
    {
        // The voice may still carry an earlier sound. It is let out of pause and told to finish
        // its current pass, since a looping one would otherwise play on with no voice left to stop
        // it. A stale channel ignores both calls.
        if (voice->mChannel)
        {
            voice->mChannel.SetPaused(false);
            voice->mChannel.SetLoopCount(0);
        }
        if (!FindGroup(groupName))
            ChannelGroupCreate(groupName);
        MixGroup* group = FindGroup(groupName);

        // Started paused and released once placed, so not a moment of it plays outside its
        // group (a muted "Music" group must not let the first samples through).
        MixerChannel channel = AudioSystem->Play(sound.mClip, group, true);
        // The voice keeps its old channel here. One just taken from the pool is on the playing
        // list and returns to the free list once UpdateVoices finds that channel silent.
        if (!channel)
            return nullptr;
        // Set while the channel is still paused, so that even a very short sound cannot end before
        // its loop count arrives.
        channel.SetLoopCount(loops);
        channel.SetPaused(false);
        voice->mChannel = channel;
        return voice;
    }
}

bool InitSystem()
{
    AudioSystem = new AudioEngine(VoiceCount);
    // A failed output is only logged; groups and voices are set up all the same.
    if (!AudioSystem->OpenOutput())
        Log::Line("No audio device could be opened; the game runs without sound");

    gSoundGroups["Master"] = new SoundSet(AudioSystem);
    gChannelGroups["Master"] = AudioSystem->MasterGroup();
    gChannelGroups["Music"] = AudioSystem->CreateGroup("Music");
    gChannelGroups["SoundEffect"] = AudioSystem->CreateGroup("SoundEffect");
    // Has to follow the creation of the engine, because CreateVoices gives up when AudioSystem is
    // null.
    CreateVoices();
    return true;
}

void CloseAudioOutput()
{
    if (AudioSystem)
        AudioSystem->CloseOutput();
}

void CleanUp()
{
    if (!AudioSystem)
    {
        Log::Error(Source, "CleanUp", NoSystem);
        return;
    }
    // Quiet first, so releasing the sounds below never waits on an audio thread.
    AudioSystem->CloseOutput();
    // Both calls need AudioSystem still set: without it FreeAllVoices returns early, and
    // ReleaseAllSounds drops its records without releasing the clips.
    FreeAllVoices();
    ReleaseAllSounds();
    for (auto& [name, set] : gSoundGroups)
        delete set;
    gSoundGroups.clear();
    gChannelGroups.clear();
    delete AudioSystem;
    AudioSystem = nullptr;
}

void CreateVoices()
{
    if (!AudioSystem)
    {
        Log::Error(Source, "CreateVoices", NoSystem);
        return;
    }
    // A second call replaces the whole pool, so voice pointers taken before it are no longer
    // valid.
    FreeAllVoices();
    gVoiceArray = new Voice[VoiceCount];
    for (int i = 0; i < VoiceCount; ++i)
        FreeVoices.push_back(&gVoiceArray[i]);
}

void FreeAllVoices()
{
    if (!AudioSystem)
    {
        Log::Error(Source, "FreeAllVoices", NoSystem);
        return;
    }
    if (!gVoiceArray)
        return;
    delete[] gVoiceArray;
    gVoiceArray = nullptr;
    FreeVoices.clear();
    PlayingVoices.clear();
}

// The voice counts as playing before it has a sound, so the caller should start one before the
// next UpdateVoices, which would otherwise find it silent and free it again.
Voice* GetFreeVoice()
{
    Voice* voice = PopFreeVoice();
    if (voice)
        PlayingVoices.push_back(voice);
    return voice;
}

Voice* AcquireVoice()
{
    return PopFreeVoice();
}

void ReleaseVoice(Voice* voice)
{
    // Only a held voice, which is on neither list, gets past this. Releasing one twice would put
    // it on the free list twice and hand it to two callers.
    if (!BelongsToPool(voice) || Contains(FreeVoices, voice) || Contains(PlayingVoices, voice))
        return;
    voice->mChannel.Stop();
    FreeVoices.push_back(voice);
}

void UpdateVoices()
{
    if (!AudioSystem)
        return;
    AudioSystem->Update();
    // Voices still playing move to the front in their old order: A playing, B silent, C playing
    // becomes A, C, B. B is copied to the free list before the erase, which would invalidate the
    // range. Paused voices count as playing and stay.
    auto silent = std::stable_partition(PlayingVoices.begin(), PlayingVoices.end(),
                                        [](Voice* voice) { return voice->mChannel.IsPlaying(); });
    FreeVoices.insert(FreeVoices.end(), silent, PlayingVoices.end());
    PlayingVoices.erase(silent, PlayingVoices.end());
}

void Load2DSounds(const char* path)
{
    if (!path)
    {
        Log::Error(LoaderSource, "Load2DSounds", "fullpath is nullptr");
        return;
    }
    // The short name is the key, so jump.wav in two different folders collides and the one loaded
    // first stays.
    const std::string name = FilePath(path).mName;
    if (const auto loaded = gSounds.find(name); loaded != gSounds.end())
    {
        // A level change keeps the sounds both levels list, and the next level's list then
        // names them again: that is no conflict. Another file under the same name is one.
        if (FileSystem::NativePath(loaded->second.mPath) != FileSystem::NativePath(path))
            Log::Error(LoaderSource, "Load2DSounds", "Audio already exists");
        return;
    }
    std::string error;
    SoundClip* clip = AudioSystem ? AudioSystem->LoadClip(FileSystem::NativePath(path), error) : nullptr;
    // No record is stored on failure, so a later call with the same path tries again.
    if (!clip)
    {
        Log::Error(LoaderSource, "Load2DSounds", "Sound not created");
        return;
    }
    gSounds[name] = SoundRecord{name, clip, path};
}

void UnloadSound(const std::string& name)
{
    const auto found = gSounds.find(name);
    if (found == gSounds.end())
        return;
    // The clip goes first, while the record that holds its pointer still exists.
    if (AudioSystem)
        AudioSystem->ReleaseClip(found->second.mClip);
    gSounds.erase(found);
}

void ReleaseAllSounds()
{
    for (auto& [name, sound] : gSounds)
    {
        if (AudioSystem)
            AudioSystem->ReleaseClip(sound.mClip);
    }
    gSounds.clear();
}

Voice* Play2DSound(const std::string& name, int loops, const std::string& group)
{
    // Looked up before a voice is taken, so an unknown name does not use one up.
    const auto sound = gSounds.find(name);
    if (sound == gSounds.end())
    {
        Log::Error(Source, "Play2DSound", "Not sound found " + name);
        return nullptr;
    }
    Voice* voice = GetFreeVoice();
    if (!voice)
        return nullptr;
    return PlayOnVoice(sound->second, voice, loops, group);
}

// Leaves both lists alone, so a held voice stays held. The engine is tested here because
// GetFreeVoice, which does that for the other form, is not called.
Voice* Play2DSound(const std::string& name, Voice* voice, int loops, const std::string& group)
{
    const auto sound = gSounds.find(name);
    if (sound == gSounds.end())
    {
        Log::Error(Source, "Play2DSound", "Not sound found " + name);
        return nullptr;
    }
    if (!voice || !AudioSystem)
        return nullptr;
    return PlayOnVoice(sound->second, voice, loops, group);
}

bool IsPlaying(const Voice* voice)
{
    // Null reads as not playing, so the result of a failed Play2DSound can be passed straight in.
    return voice && voice->mChannel.IsPlaying();
}

void ChannelGroupCreate(const std::string& name)
{
    if (FindGroup(name))
    {
        Log::Error(Source, "ChannelGroupCreate", "Channelgroup already exists");
        return;
    }
    if (!AudioSystem)
    {
        Log::Error(Source, "ChannelGroupCreate", "Error creating channelgroup");
        return;
    }
    gChannelGroups[name] = AudioSystem->CreateGroup(name);
}

int ChannelGroupExists(const std::string& name)
{
    return static_cast<int>(gChannelGroups.count(name));
}

void SetChannelGroupMute(const std::string& name, bool mute)
{
    if (MixGroup* group = FindGroup(name))
        group->SetMute(mute);
}

bool GetChannelGroupMute(const std::string& name)
{
    const MixGroup* group = FindGroup(name);
    return group && group->GetMute();
}

void SetMasterMute(bool mute)
{
    // Asks the engine for its master group instead of the name table; before InitSystem and after
    // CleanUp there is none, and the call does nothing.
    if (MixGroup* master = GetMasterChannelGroup())
        master->SetMute(mute);
}

bool GetMasterMute()
{
    const MixGroup* master = GetMasterChannelGroup();
    return master && master->GetMute();
}

void AddMasterVolume(float step)
{
    AddClampedVolume(GetMasterChannelGroup(), step);
}

void AddChannelGroupVolume(const std::string& name, float step)
{
    AddClampedVolume(FindGroup(name), step);
}

float GetChannelGroupVolumePercent(const std::string& name)
{
    const MixGroup* group = FindGroup(name);
    // A volume of 0.25 reads as 25.
    return group ? group->GetVolume() * 100.0f : 0.0f;
}

void StopAllSoundGroups()
{
    // Walks the sound sets, not the mix groups; InitSystem registers a single set, "Master".
    for (auto& [name, set] : gSoundGroups)
        set->Stop();
}

MixGroup* GetMasterChannelGroup()
{
    return AudioSystem ? AudioSystem->MasterGroup() : nullptr;
}

std::map<std::string, SoundRecord>& GetSounds()
{
    return gSounds;
}

// Hands out the live table, not a copy. CleanUp deletes every set in it, so an added one must come
// from new and must not be deleted elsewhere.
std::map<std::string, SoundSet*>& GetSoundGroups()
{
    return gSoundGroups;
}

std::map<std::string, MixGroup*>& GetChannelGroups()
{
    return gChannelGroups;
}
