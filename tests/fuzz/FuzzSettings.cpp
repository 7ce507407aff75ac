// Settings.json: read, written back, read and written again.
#include "FuzzSupport.h"

#include "data/Settings.h"

static bool LoadAndSave(const std::string& from, const std::string& to)
{
    // Drops the settings of the load before, so the second load cannot pass by keeping values its
    // file lacks.
    Settings::Destroy();
    Settings::LoadSettings(from);
    Settings::SaveSettings(to);
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::RoundTrip("Settings.json", data, size, LoadAndSave, "Settings");
    return 0;
}
