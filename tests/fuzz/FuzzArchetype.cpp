// Archetype files: read, instantiated into a level with a camera, taken back from the
// instance and written, then the same again from the written file.
#include "FuzzSupport.h"

#include "core/EngineGlobals.h"
#include "core/Manager.h"
#include "data/Archetype.h"
#include "data/FilePath.h"

static void Forget()
{
    while (!ArchetypeRegistry.empty())
        UnloadArchetype(ArchetypeRegistry.begin()->first);
    if (World)
        Manager::ClearWorld();
}

static bool LoadAndSave(const std::string& from, const std::string& to)
{
    Forget();
    NextObjectId = 0;
    World = Manager::CreateObject("World", nullptr);
    World->AddChild("Camera");
    Archetype* archetype = RegisterArchetype("Fuzzed");
    archetype->mPath = FilePath(from);
    if (!archetype->FromJson())
        return false;
    GameObject* instance = archetype->Instantiate(1.0f, 2.0f);
    if (!instance)
        return false;
    archetype->UpdateFromObject(instance);
    archetype->mPath = FilePath(to);
    return archetype->ToJson();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::RoundTrip("Assets/Archetypes/Fuzzed.json", data, size, LoadAndSave, "Archetype");
    Forget();
    return 0;
}
