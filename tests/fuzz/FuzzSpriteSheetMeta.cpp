// Sprite-sheet descriptions (named rectangles or a grid of cells) over a shipped image,
// read as the threaded level loader does: decoded here, uploaded later (never, here).
#include "FuzzSupport.h"

#include "data/ResourceManager.h"
#include "data/TextureUploadQueue.h"
#include "graphics/GraphicSys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::Start();
    static const std::string image =
        Fuzz::Write("Assets/Sprites/Sheet.png", Fuzz::Read(DORVEL_TEST_DATA "/spine/tiny.png"));
    const std::string description = Fuzz::Write("Assets/Sprites/meta_Sheet.json", Fuzz::Bytes(data, size));
    ResourceManager::DeleteInstance();
    ResourceManager::Instance()->LoadAtlasThreaded(description, image);
    TextureUploadQueue::Clear();
    GraphicSys::UnloadTexture(ResourceManager::AssetKey(image));
    ResourceManager::DeleteInstance();
    return 0;
}
