#include "graphics/ImageCheck.h"

#include <cstdint>
#include <cstring>

namespace
{
    const unsigned char PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    // Deflate turns one byte into at most 1032, and a PNG row holds at least one bit per
    // pixel: no real PNG has more pixels than this many per byte of image data.
    constexpr long long PngPixelsPerDataByte = 8LL * 1032LL;
    // A run-length packet of a TGA is a count byte and at least one byte of colour, for at
    // most 128 pixels.
    constexpr long long TgaRunPixelsPerByte = 64LL;

    uint32_t BigEndian32(const unsigned char* at)
    {
        return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
    }

    uint32_t LittleEndian16(const unsigned char* at)
    {
        return uint32_t(at[0]) | uint32_t(at[1]) << 8;
    }

    bool IsPng(const unsigned char* bytes, size_t size)
    {
        return size >= sizeof(PngSignature) && std::memcmp(bytes, PngSignature, sizeof(PngSignature)) == 0;
    }

    // Every chunk must fit in the file; the image data bounds the picture it can hold.
    std::string PngProblem(const unsigned char* bytes, size_t size, long long pixels)
    {
        size_t at = sizeof(PngSignature);
        long long dataBytes = 0;
        // A chunk is its length, its type, its data and a check sum; the reader takes the
        // length once it has the first eight bytes.
        while (size - at >= 8)
        {
            const uint32_t length = BigEndian32(bytes + at);
            if (length > 0x7FFFFFFFu || length > size - at - 8)
                return "a PNG chunk declares " + std::to_string(length) + " bytes, more than the file holds";
            if (std::memcmp(bytes + at + 4, "IDAT", 4) == 0)
                dataBytes += length;
            if (std::memcmp(bytes + at + 4, "IEND", 4) == 0)
                break;
            if (size - at - 8 - length < 4)
                break;
            at += 12 + size_t(length);
        }
        if (pixels > dataBytes * PngPixelsPerDataByte)
            return "a PNG declares " + std::to_string(pixels) + " pixels for " + std::to_string(dataBytes) +
                   " bytes of image data";
        return {};
    }

    // A TGA (the one other format read) holds its pixels as they are or in run-length
    // packets; either way the file's size bounds how many it can describe.
    std::string TgaProblem(const unsigned char* bytes, size_t size, long long pixels)
    {
        if (size < 18)
            return "a TGA of " + std::to_string(size) + " bytes is shorter than its header";
        const unsigned imageType = bytes[2];
        const long long pixelBytes = (bytes[16] + 7) / 8 > 0 ? (bytes[16] + 7) / 8 : 1;
        if (imageType == 1 || imageType == 2 || imageType == 3)
        {
            const long long colourMapBytes = bytes[1] == 1 ? LittleEndian16(bytes + 5) * ((bytes[7] + 7LL) / 8) : 0;
            const long long needed = 18 + bytes[0] + colourMapBytes + pixels * pixelBytes;
            if (needed > (long long)size)
                return "a TGA declares " + std::to_string(pixels) + " pixels, which need " + std::to_string(needed) +
                       " bytes, in " + std::to_string(size);
        }
        else if ((imageType == 9 || imageType == 10 || imageType == 11) && pixels > (long long)size * TgaRunPixelsPerByte)
            return "a TGA declares " + std::to_string(pixels) + " pixels in " + std::to_string(size) + " bytes";
        return {};
    }
}

namespace ImageCheck
{
    std::string DeclaredSizeProblem(const unsigned char* bytes, size_t size, int width, int height)
    {
        if (width <= 0 || height <= 0)
            return {};
        if (width > MaxSide || height > MaxSide || (long long)width * height > MaxPixels)
            return "the image declares " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels, beyond the largest the engine decodes";
        const long long pixels = (long long)width * height;
        return IsPng(bytes, size) ? PngProblem(bytes, size, pixels) : TgaProblem(bytes, size, pixels);
    }
}
