// A render-layers file: read, written back, read and written again (no GL is needed until
// the layers are drawn).
#include "FuzzSupport.h"

#include "graphics/GraphicSys.h"

static void Forget()
{
    GraphicSys::DeleteRenderLayers();
    GraphicSys::RenderToTextureEnabled = false;
    GraphicSys::RenderToTextureSource = nullptr;
}

static bool LoadAndSave(const std::string& from, const std::string& to)
{
    Forget();
    GraphicSys::LoadRenderLayers(from);
    GraphicSys::SaveRenderLayer(to);
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::RoundTrip("Level_RL.json", data, size, LoadAndSave, "Render layers");
    Forget();
    return 0;
}
