// Frame-animation files: read, written back, read and written again.
#include "FuzzSupport.h"

#include "graphics/GraphicSys.h"
#include "graphics/SpriteSheet.h"

static void ForgetAnimations()
{
    for (auto& [name, sheet] : GraphicSys::mAnimations)
        delete sheet;
    GraphicSys::mAnimations.clear();
}

// Saves the animation the file registered, when it registered one.
static bool LoadAndSave(const std::string& from, const std::string& to)
{
    ForgetAnimations();
    GraphicSys::LoadAnimation(from);
    if (GraphicSys::mAnimations.empty())
        return false;
    const auto& [name, sheet] = *GraphicSys::mAnimations.begin();
    return sheet->SaveToFile(to, name);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::RoundTrip("Animation.json", data, size, LoadAndSave, "Animation");
    ForgetAnimations();
    return 0;
}
