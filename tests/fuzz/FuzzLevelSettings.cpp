// A level settings file: read, written back, read and written again.
#include "FuzzSupport.h"

#include "data/LvlSettings.h"

static bool LoadAndSave(const std::string& from, const std::string& to)
{
    LvlSettings& settings = *LvlSettings::Instance();
    settings = LvlSettings();
    settings.Loads(from);
    settings.Save(to);
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::RoundTrip("Level_LvlSetts.json", data, size, LoadAndSave, "Level settings");
    return 0;
}
