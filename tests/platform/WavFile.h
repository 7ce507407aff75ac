#pragma once
// Writes tiny 16-bit PCM WAV files for the audio tests, so no binary fixtures are needed.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace WavFile
{
    inline void PutLittleEndian(std::ofstream& out, uint32_t value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }

    // Interleaved samples in [-1, 1] for the given channel count.
    inline void Write(const std::string& path, const std::vector<float>& samples, int channels, int rate)
    {
        std::ofstream out(path, std::ios::binary);
        const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
        out.write("RIFF", 4);
        PutLittleEndian(out, 36 + dataBytes, 4);
        out.write("WAVEfmt ", 8);
        PutLittleEndian(out, 16, 4);
        PutLittleEndian(out, 1, 2);
        PutLittleEndian(out, static_cast<uint32_t>(channels), 2);
        PutLittleEndian(out, static_cast<uint32_t>(rate), 4);
        PutLittleEndian(out, static_cast<uint32_t>(rate * channels * 2), 4);
        PutLittleEndian(out, static_cast<uint32_t>(channels * 2), 2);
        PutLittleEndian(out, 16, 2);
        out.write("data", 4);
        PutLittleEndian(out, dataBytes, 4);
        for (float sample : samples)
            PutLittleEndian(out, static_cast<uint16_t>(static_cast<int16_t>(sample * 32767.0f)), 2);
    }

    // A mono tone of constant level lasting the given number of seconds.
    inline void WriteConstant(const std::string& path, float level, double seconds, int rate = 48000)
    {
        Write(path, std::vector<float>(static_cast<size_t>(seconds * rate), level), 1, rate);
    }
}
