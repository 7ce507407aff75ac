#pragma once
// A sound decoded whole into memory as interleaved stereo floats at the mixer's rate. Clips
// are converted once at load time so the mixer never resamples formats, only steps through
// frames at the channel's pitch.
#include <string>
#include <vector>

class SoundClip
{
public:
    // Stereo frames (left, right, left, right, ...) already at the mixer's rate.
    SoundClip(std::vector<float> interleavedStereo, bool loopByDefault);

    // Reads a WAV file and converts it to stereo floats at the given rate. Returns null and
    // fills the error text when the file cannot be read or converted.
    static SoundClip* LoadWav(const std::string& nativePath, int sampleRate, std::string& error);
    // The same for a WAV file's bytes in memory. A chunk that declares more bytes than the
    // file holds, or sound data beyond the engine's limit, is refused before anything is
    // allocated for it.
    static SoundClip* FromWavBytes(const std::string& bytes, int sampleRate, std::string& error);

    const float* Samples() const { return mSamples.data(); }
    int FrameCount() const { return static_cast<int>(mSamples.size() / 2); }

    // Channels started on a looping clip repeat until they are given a loop count.
    bool LoopByDefault() const { return mLoopByDefault; }

private:
    std::vector<float> mSamples;
    bool mLoopByDefault;
};
