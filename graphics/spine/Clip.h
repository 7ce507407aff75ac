#pragma once
// A named animation: a set of timelines played together. Its length is the time of the
// last key of any of its timelines, or of a later key that changes no pose (an event), so
// a loop keeps the pause the designer left after its last move.
#include "graphics/spine/Timeline.h"

#include <memory>
#include <string>
#include <vector>

namespace Rig
{
    class Clip
    {
    public:
        explicit Clip(std::string name) : mName(std::move(name)) {}

        const std::string& Name() const { return mName; }
        float Duration() const { return mDuration; }

        void Add(std::unique_ptr<Timeline> timeline);
        // Makes the animation last at least until a key at that time.
        void CoverKey(float time);

        // Keys every timeline at animation time t into the pose's current layer.
        void Apply(float t, PoseBuffer& pose) const;

    private:
        std::string mName;
        float mDuration = 0;
        std::vector<std::unique_ptr<Timeline>> mTimelines;
    };
}
