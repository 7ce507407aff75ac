#include "core/Random.h"

#include <cstdlib>

namespace Random
{
    void Seed(unsigned seed)
    {
        std::srand(seed);
    }

    int Next()
    {
        // glibc's rand() gives 31 bits; keep the low 15 for the range the data expects.
        return std::rand() & Max;
    }

    float Unit()
    {
        return static_cast<float>(Next()) / static_cast<float>(Max);
    }
}
