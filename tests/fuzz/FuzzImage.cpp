// Image files (PNG, TGA and the decoder's other formats) decoded as a texture's pixels.
#include "FuzzSupport.h"

#include "graphics/Texture.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    Texture texture;
    if (texture.DecodeBytes(Fuzz::Bytes(data, size), "fuzz") && (texture.mWidth <= 0 || texture.mHeight <= 0))
        std::abort();
    return 0;
}
