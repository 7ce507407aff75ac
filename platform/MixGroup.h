#pragma once
// A named node of the mixing tree ("Master", "Music", "SoundEffect", ...). Its volume,
// mute and pause apply to every channel in it and in the groups below it. Groups live as
// long as their AudioEngine, so callers may keep the pointer.
#include <string>

class AudioEngine;

class MixGroup
{
public:
    MixGroup(AudioEngine* engine, int id, std::string name);

    int Id() const { return mId; }
    const std::string& Name() const { return mName; }

    void SetVolume(float volume);
    float GetVolume() const;
    void SetMute(bool mute);
    bool GetMute() const;
    void SetPaused(bool paused);
    bool GetPaused() const;
    // Stops every channel in this group and below it.
    void Stop();

private:
    AudioEngine* mEngine;
    int mId;
    std::string mName;
};
