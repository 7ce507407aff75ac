#include "platform/SoundClip.h"

#include <SDL.h>

#include <cstring>

SoundClip::SoundClip(std::vector<float> interleavedStereo, bool loopByDefault)
    : mSamples(std::move(interleavedStereo)), mLoopByDefault(loopByDefault)
{
    if (mSamples.size() % 2 != 0)
        mSamples.pop_back();
}

SoundClip* SoundClip::LoadWav(const std::string& nativePath, int sampleRate, std::string& error)
{
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(nativePath.c_str(), &spec, &data, &length))
    {
        error = SDL_GetError();
        return nullptr;
    }

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, sampleRate) < 0)
    {
        error = SDL_GetError();
        SDL_FreeWAV(data);
        return nullptr;
    }

    std::vector<Uint8> buffer(static_cast<size_t>(length) * cvt.len_mult);
    if (length > 0)
        std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
    {
        error = SDL_GetError();
        return nullptr;
    }
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;

    std::vector<float> samples(bytes / sizeof(float));
    if (!samples.empty())
        std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return new SoundClip(std::move(samples), true);
}
