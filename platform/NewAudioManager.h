#pragma once
// The engine's audio module: free functions over one AudioEngine, a table of loaded sounds
// keyed by short name, named mix groups ("Master", "Music", "SoundEffect" and any a caller
// names) and a fixed pool of 300 voices. Game scripts play sounds by name and keep the
// returned voice to test it, change its volume, stop it or play on it again; the menus drive
// the mixer functions; the main loop starts, steps and ends the module.
//
// Voices cycle through the pool: free, handed out by Play2DSound (playing), and back to the
// free list at the first UpdateVoices that finds them silent. A component that keeps one
// voice for its whole life takes it with AcquireVoice instead: such a held voice stays out
// of the cycle, so nobody else is ever handed it, until ReleaseVoice gives it back.
#include "platform/MixGroup.h"
#include "platform/SoundRecord.h"
#include "platform/SoundSet.h"
#include "platform/Voice.h"

#include <map>
#include <string>
#include <vector>

class AudioEngine;

// The running sound system; null before InitSystem succeeds and after CleanUp. Other
// modules reach the master group through GetMasterChannelGroup.
extern AudioEngine* AudioSystem;
// Voices that may be handed out; the last one is handed out first.
extern std::vector<Voice*> FreeVoices;
// Voices handed out by the pool and not yet seen silent.
extern std::vector<Voice*> PlayingVoices;

constexpr int VoiceCount = 300;

// Starts the engine with 300 channels and the groups "Master", "Music" and "SoundEffect",
// then makes the voice pool. False when the system cannot be made (the program then stops);
// a machine without an audio device still gets a working, silent system.
bool InitSystem();
// Releases the voices, the sounds and the engine.
void CleanUp();
// Closes the audio device while SDL is still up; the module keeps working silently until
// CleanUp. Run before SDL_Quit at shutdown.
void CloseAudioOutput();

// The per-frame step: voices whose sound is over go back to the free list.
void UpdateVoices();

void CreateVoices();
void FreeAllVoices();
// Takes a voice out of the free list into the playing list; null (with a log line) when
// there is none.
Voice* GetFreeVoice();
// Takes a voice for a holder that keeps it for its whole life; it is never recycled while
// held. Null (with a log line) when the pool is empty.
Voice* AcquireVoice();
// Gives a held voice back: its sound stops and it returns to the free list. Null, or a voice
// of a pool that no longer exists, is ignored.
void ReleaseVoice(Voice* voice);

// Loads one WAV file under its file name without folder and extension.
void Load2DSounds(const char* path);
void UnloadSound(const std::string& name);
void ReleaseAllSounds();

// Plays the named sound once (loops 0), n + 1 times (loops n) or until stopped (loops -1) in
// the named group, made on demand. Returns the voice, or null when nothing could play.
Voice* Play2DSound(const std::string& name, int loops, const std::string& group);
// The same on a voice the caller holds; returns that voice, or null.
Voice* Play2DSound(const std::string& name, Voice* voice, int loops, const std::string& group);
bool IsPlaying(const Voice* voice);

void ChannelGroupCreate(const std::string& name);
int ChannelGroupExists(const std::string& name);

// Mixer operations; a group that does not exist is left alone and reads as false or 0.
void SetChannelGroupMute(const std::string& name, bool mute);
bool GetChannelGroupMute(const std::string& name);
void SetMasterMute(bool mute);
bool GetMasterMute();
void AddMasterVolume(float step);
void AddChannelGroupVolume(const std::string& name, float step);
float GetChannelGroupVolumePercent(const std::string& name);
void StopAllSoundGroups();

// The master group, or null without a system.
MixGroup* GetMasterChannelGroup();

std::map<std::string, SoundRecord>& GetSounds();
std::map<std::string, SoundSet*>& GetSoundGroups();
std::map<std::string, MixGroup*>& GetChannelGroups();
