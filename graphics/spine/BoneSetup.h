#pragma once
// A bone as the skeleton file defines it: its setup (rest) pose in its parent's space.
#include <string>

namespace Rig
{
    // How a bone takes on its parent's world matrix: whole, not at all, without the
    // parent's rotation and reflection (it keeps the parent's scale), or without its scale.
    enum class BoneInherit { Normal, OnlyTranslation, NoRotationOrReflection, NoScale };

    struct BoneSetup
    {
        int index = 0;
        std::string name;
        const BoneSetup* parent = nullptr;
        float length = 0;
        float x = 0, y = 0;
        float rotation = 0; // degrees, counter-clockwise
        float scaleX = 1, scaleY = 1;
        float shearX = 0, shearY = 0; // degrees
        BoneInherit inherit = BoneInherit::Normal;
    };
}
