#pragma once
// Rotation, translation, scale or shear of one bone. Keys are relative to the setup pose:
// an angle and offsets added to it, scale factors multiplied with it.
#include "graphics/spine/Keyframes.h"
#include "graphics/spine/Timeline.h"

namespace Rig
{
    class BoneTimeline : public Timeline
    {
    public:
        enum class Kind { Rotate, Translate, Scale, Shear };

        BoneTimeline(Kind kind, int boneIndex);

        // Adds one key: the angle (rotate, second value unused) or the x, y pair.
        void AddKey(float time, float first, float second, Curve curve);

        void Apply(float t, PoseBuffer& pose) const override;
        float Duration() const override { return mKeys.LastTime(); }

    private:
        Kind mKind;
        int mBone;
        Keyframes mKeys;
    };
}
