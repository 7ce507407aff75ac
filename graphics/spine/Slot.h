#pragma once
// A slot of one skeleton: the colour and attachment it currently shows on its bone.
#include "graphics/Color.h"
#include "graphics/spine/SlotSetup.h"

namespace Rig
{
    class Attachment;
    class Bone;

    class Slot
    {
    public:
        Slot(const SlotSetup& setup, Bone* slotBone) : bone(slotBone), color(setup.color), mSetup(&setup) {}

        const SlotSetup& Setup() const { return *mSetup; }
        const std::string& Name() const { return mSetup->name; }
        BlendMode Blend() const { return mSetup->blend; }

        Bone* bone;
        Color color;
        const Attachment* attachment = nullptr;

    private:
        const SlotSetup* mSetup;
    };
}
