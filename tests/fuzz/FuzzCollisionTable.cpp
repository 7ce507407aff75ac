// A collision table: read, written back, read and written again.
#include "FuzzSupport.h"

#include "physics/CollisionSystem.h"

static bool LoadAndSave(const std::string& from, const std::string& to)
{
    CollisionSystem::DeSerialize(from);
    CollisionSystem::Serialize(to);
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::RoundTrip("Level_CollTable.json", data, size, LoadAndSave, "Collision table");
    return 0;
}
