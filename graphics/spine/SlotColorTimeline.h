#pragma once
// The colour of one slot, absolute (not relative to the setup colour).
#include "graphics/Color.h"
#include "graphics/spine/Keyframes.h"
#include "graphics/spine/Timeline.h"

namespace Rig
{
    class SlotColorTimeline : public Timeline
    {
    public:
        explicit SlotColorTimeline(int slotIndex) : mSlot(slotIndex), mKeys(4) {}

        void AddKey(float time, const Color& color, Curve curve);

        void Apply(float t, PoseBuffer& pose) const override;
        float Duration() const override { return mKeys.LastTime(); }

    private:
        int mSlot;
        Keyframes mKeys;
    };
}
