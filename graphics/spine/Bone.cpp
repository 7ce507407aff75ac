#include "graphics/spine/Bone.h"

#include <cmath>
#include <numbers>

namespace Rig
{
    namespace
    {
        constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;
    }

    Bone::Bone(const BoneSetup& setup, const Bone* parent) : mSetup(&setup), mParent(parent)
    {
        SetToSetupPose();
    }

    void Bone::SetToSetupPose()
    {
        x = mSetup->x;
        y = mSetup->y;
        rotation = mSetup->rotation;
        scaleX = mSetup->scaleX;
        scaleY = mSetup->scaleY;
        shearX = mSetup->shearX;
        shearY = mSetup->shearY;
    }

    void Bone::UpdateWorldTransform()
    {
        const float xAxis = (rotation + shearX) * DegreesToRadians;
        const float yAxis = (rotation + 90.0f + shearY) * DegreesToRadians;
        const float la = std::cos(xAxis) * scaleX, lc = std::sin(xAxis) * scaleX;
        const float lb = std::cos(yAxis) * scaleY, ld = std::sin(yAxis) * scaleY;

        if (!mParent)
        {
            a = la, b = lb, c = lc, d = ld;
            worldX = x;
            worldY = y;
            return;
        }
        const Bone& p = *mParent;
        worldX = p.a * x + p.b * y + p.worldX;
        worldY = p.c * x + p.d * y + p.worldY;
        if (mSetup->inherit == BoneInherit::OnlyTranslation)
        {
            a = la, b = lb, c = lc, d = ld;
            return;
        }
        a = p.a * la + p.b * lc;
        b = p.a * lb + p.b * ld;
        c = p.c * la + p.d * lc;
        d = p.c * lb + p.d * ld;
    }

    float Bone::WorldRotation() const
    {
        return std::atan2(c, a) / DegreesToRadians;
    }
}
