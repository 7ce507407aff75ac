#pragma once
// A slot as the skeleton file defines it: the bone it hangs on, its setup colour and
// attachment, and how it blends. The slot list's order is the setup draw order.
#include "graphics/Color.h"

#include <string>

namespace Rig
{
    struct BoneSetup;

    enum class BlendMode { Normal, Additive, Multiply, Screen };

    struct SlotSetup
    {
        int index = 0;
        std::string name;
        const BoneSetup* bone = nullptr;
        Color color;
        bool hasAttachment = false;   // false: nothing shows in the setup pose
        std::string attachmentName;   // the skin key of the setup attachment
        BlendMode blend = BlendMode::Normal;
    };
}
