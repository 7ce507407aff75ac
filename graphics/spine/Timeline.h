#pragma once
// One animated property (or group of properties) of one bone or slot over time.
namespace Rig
{
    class PoseBuffer;

    class Timeline
    {
    public:
        virtual ~Timeline() = default;

        // Keys this timeline's values at animation time t into the pose's current layer.
        virtual void Apply(float t, PoseBuffer& pose) const = 0;

        // The time of the last key.
        virtual float Duration() const = 0;
    };
}
