// Atlas texts: whatever is read must lie inside its page.
#include "FuzzSupport.h"

#include "graphics/spine/Atlas.h"
#include "graphics/spine/AtlasRegion.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    std::string error;
    const std::unique_ptr<Rig::Atlas> atlas = Rig::Atlas::FromText(Fuzz::Bytes(data, size), "", nullptr, error);
    if (!atlas)
        return 0;
    // Texture coordinates are fractions of the page, from 0 to 1. A region outside them aborts,
    // which libFuzzer reports as a crash, while a refused text simply ends the input.
    for (const Rig::AtlasRegion& region : atlas->Regions())
        if (region.u < 0 || region.v < 0 || region.u2 > 1 || region.v2 > 1)
            std::abort();
    return 0;
}
