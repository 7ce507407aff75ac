// WAV files, decoded and converted as the sound loader does.
#include "FuzzSupport.h"

#include "platform/SoundClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    std::string error;
    delete SoundClip::FromWavBytes(Fuzz::Bytes(data, size), 48000, error);
    return 0;
}
