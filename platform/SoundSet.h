#pragma once
// A named collection of sounds that can be silenced together. The engine has one, "Master",
// which holds every loaded sound, so stopping it stops everything that plays.
class AudioEngine;

class SoundSet
{
public:
    explicit SoundSet(AudioEngine* engine) : mEngine(engine) {}

    // Stops every channel playing a sound of the set.
    void Stop();

private:
    AudioEngine* mEngine;
};
