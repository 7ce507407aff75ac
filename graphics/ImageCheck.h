#pragma once
// Checks an image file's declared sizes before it is decoded. The decoder trusts what a
// header says: a few bytes that declare a huge chunk make it allocate gigabytes, and a tiny
// file that declares a huge picture keeps it filling pixels for seconds. Both are refused
// here, from the header and the file's real size alone. The engine reads PNG and TGA.
#include <cstddef>
#include <string>

namespace ImageCheck
{
    // The largest side and pixel count the engine decodes (well above any sprite sheet).
    constexpr int MaxSide = 16384;
    constexpr long long MaxPixels = 8192LL * 8192LL;

    // Empty when the declared sizes are plausible for a file of that many bytes, otherwise
    // what is wrong. width and height are those the header declares.
    std::string DeclaredSizeProblem(const unsigned char* bytes, size_t size, int width, int height);
}
