#pragma once
// A bone of one skeleton: its local pose (which animations and scripts write) and the
// world matrix worked out from it. Values that no animation keys are never reset, so a
// script that moves a bone keeps it where it put it.
#include "graphics/spine/BoneSetup.h"

namespace Rig
{
    class Bone
    {
    public:
        Bone(const BoneSetup& setup, const Bone* parent);

        const BoneSetup& Setup() const { return *mSetup; }
        const std::string& Name() const { return mSetup->name; }
        const Bone* Parent() const { return mParent; }

        void SetToSetupPose();
        // Needs the parent's world transform to be current (bones update in list order).
        void UpdateWorldTransform();

        void SetLocalPosition(float localX, float localY)
        {
            x = localX;
            y = localY;
        }
        // atan2(c, a) in degrees: where the bone's x axis points in the skeleton.
        float WorldRotation() const;

        // Local pose, in the parent's space.
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
        // World matrix and position, in the skeleton's space.
        float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    private:
        void SetAxes(float worldA, float worldB, float worldC, float worldD)
        {
            a = worldA, b = worldB, c = worldC, d = worldD;
        }

        const BoneSetup* mSetup;
        const Bone* mParent;
    };
}
