#pragma once
// Random draws in the range the game's data was tuned for: a 15-bit generator (0..32767),
// so that "rand() / 32767" is a uniform draw in [0, 1] on every platform.

namespace Random
{
    constexpr int Max = 32767;

    // Seeds the C library's generator (done once at start-up).
    void Seed(unsigned seed);

    // An integer in [0, 32767].
    int Next();

    // A float in [0, 1]: Next() / 32767.
    float Unit();
}
