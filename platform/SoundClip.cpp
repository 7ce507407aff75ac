/*
 * Turns a WAV file into a new clip of interleaved stereo floats, which the caller owns. Loading by
 * path only reads the bytes and passes them to the in-memory route, which checks the chunk sizes,
 * has SDL decode the sound and convert it to the requested rate, and copies the result. A failure
 * along the way returns null with the error text set.
 */
#include "platform/SoundClip.h"

#include "data/FileSystem.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <optional>

SoundClip::SoundClip(std::vector<float> interleavedStereo, bool loopByDefault)
    : mSamples(std::move(interleavedStereo)), mLoopByDefault(loopByDefault)
{
    // Half a frame at the end is dropped: 5 samples become 4, so FrameCount's division by two
    // covers them exactly.
    if (mSamples.size() % 2 != 0)
        mSamples.pop_back();
}

namespace
{
    // Longer than any music track the game plays (about 45 minutes of 48 kHz stereo).
    constexpr uint32_t MaxSoundDataBytes = 512u * 1024u * 1024u;

    uint32_t LittleEndian32(const std::string& bytes, size_t at)
    {
        // Going through unsigned char keeps a byte such as 0xFF at 255; sign extension would fill
        // the upper bits and spoil the OR.
        const auto byte = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[at + i])); };
        return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    }

    // The WAV reader allocates each chunk at the size its header declares, so a few bytes
    // that declare gigabytes are refused here, from the file's real size.
    std::string DeclaredSizeProblem(const std::string& bytes)
    {
        // The reader also takes files that start at their "WAVE" tag, without the RIFF header.
        size_t at = 0;
        if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0)
            at = 12;
        else if (bytes.size() >= 4 && bytes.compare(0, 4, "WAVE") == 0)
            at = 4;
        else
            return "no RIFF and WAVE tags";
        while (bytes.size() - at >= 8)
        {
            const std::string id = bytes.substr(at, 4);
            const uint32_t declared = LittleEndian32(bytes, at + 4);
            const size_t room = bytes.size() - at - 8;
            if (declared > room)
                return "the chunk \"" + id + "\" declares " + std::to_string(declared) + " bytes, but only " +
                       std::to_string(room) + " follow it";
            if (id == "data" && declared > MaxSoundDataBytes)
                return "the sound data of " + std::to_string(declared) + " bytes is beyond the largest the engine loads";
            // Chunks are padded to an even length: 5 declared bytes move on by 8 + 5 + 1 = 14. The
            // last pad byte may be missing, which puts the position one past the end, and the loop
            // must stop there before its unsigned subtraction wraps.
            at += 8 + size_t(declared) + (declared & 1u);
            if (at > bytes.size())
                break;
        }
        return {};
    }
}

SoundClip* SoundClip::LoadWav(const std::string& nativePath, int sampleRate, std::string& error)
{
    const std::optional<std::string> bytes = FileSystem::ReadText(nativePath);
    if (!bytes)
    {
        error = "Couldn't open " + nativePath;
        return nullptr;
    }
    return FromWavBytes(*bytes, sampleRate, error);
}

SoundClip* SoundClip::FromWavBytes(const std::string& file, int sampleRate, std::string& error)
{
    // SDL takes the size as an int, so larger files are turned away before the cast below.
    const std::string problem = file.size() > size_t(INT32_MAX) ? "the file is larger than 2 GB" : DeclaredSizeProblem(file);
    if (!problem.empty())
    {
        error = "Bad WAV file: " + problem;
        return nullptr;
    }
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1, &spec, &data, &length))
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

    // SDL converts in place, so the buffer needs room for the largest stage: one 16-bit mono
    // sample of 2 bytes grows to two floats, 8 bytes.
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
    // Without a conversion len_cvt is not filled in, and the decoded length already is the result.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;

    std::vector<float> samples(bytes / sizeof(float));
    if (!samples.empty())
        std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return new SoundClip(std::move(samples), true);
}
