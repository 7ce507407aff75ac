#pragma once
// Which attachment one slot shows; changes at each key, without blending.
#include "graphics/spine/Timeline.h"

#include <optional>
#include <string>
#include <vector>

namespace Rig
{
    class SlotAttachmentTimeline : public Timeline
    {
    public:
        explicit SlotAttachmentTimeline(int slotIndex) : mSlot(slotIndex) {}

        // A key showing the placeholder, or nothing when it is absent.
        void AddKey(float time, std::optional<std::string> placeholder);

        void Apply(float t, PoseBuffer& pose) const override;
        float Duration() const override { return mTimes.empty() ? 0 : mTimes.back(); }

    private:
        int mSlot;
        std::vector<float> mTimes;
        std::vector<std::optional<std::string>> mNames;
    };
}
