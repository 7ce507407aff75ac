// Level object files: World and its tree built from the file, written back, built and
// written again. Scripts stay asleep, as in the editor.
#include "FuzzSupport.h"

#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "data/Archetype.h"
#include "data/Factory.h"

// A level without the camera archetype makes it again from its camera (and saves it).
static void Forget()
{
    if (World)
        Manager::ClearWorld();
    while (!ArchetypeRegistry.empty())
        UnloadArchetype(ArchetypeRegistry.begin()->first);
}

static bool LoadAndSave(const std::string& from, const std::string& to)
{
    Forget();
    NextObjectId = 0;
    Factory::LoadObjects(from.c_str());
    return World && Factory::SaveObjects(to.c_str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::RoundTrip("Level.json", data, size, LoadAndSave, "Object file");
    Forget();
    return 0;
}
