// The level list Levels.json: read at start, written back at exit, read and written again.
// The list lives at its fixed path, so each load copies its file there first.
#include "FuzzSupport.h"

#include "core/EngineGlobals.h"
#include "data/ResourceManager.h"

static const char* const ListPath = "Assets/Levels/Levels.json";

static bool LoadAndSave(const std::string& from, const std::string& to)
{
    Fuzz::Write(ListPath, Fuzz::Read(from));
    ResourceManager::DeleteInstance();
    CurrentLevel = NextLevel = 0;
    ResourceManager::Instance()->LoadLvls();
    ResourceManager::Instance()->SaveLevels();
    Fuzz::Write(to, Fuzz::Read(ListPath));
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::RoundTrip("Levels.json", data, size, LoadAndSave, "Level list");
    ResourceManager::DeleteInstance();
    return 0;
}
