#include "graphics/spine/Bone.h"

#include <cmath>
#include <numbers>

namespace Rig
{
    namespace
    {
        constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

        // A 2x2 matrix, column by column as the bone stores it: x axis (a, c), y axis (b, d).
        struct Axes
        {
            float a, b, c, d;
        };

        Axes Times(const Axes& left, const Axes& right)
        {
            return {left.a * right.a + left.b * right.c, left.a * right.b + left.b * right.d,
                    left.c * right.a + left.d * right.c, left.c * right.b + left.d * right.d};
        }

        // Rotation, shear and scale in degrees, as the bone's local values give them.
        Axes LocalAxes(float rotation, float shearX, float shearY, float scaleX, float scaleY)
        {
            const float xAxis = (rotation + shearX) * DegreesToRadians;
            const float yAxis = (rotation + 90.0f + shearY) * DegreesToRadians;
            return {std::cos(xAxis) * scaleX, std::cos(yAxis) * scaleY, std::sin(xAxis) * scaleX,
                    std::sin(yAxis) * scaleY};
        }

        // The parent's matrix without its rotation and reflection: the scale along the
        // parent's own x axis and across it (its area kept), turned back to the parent's axes,
        // so a child's local rotation reads as a rotation in the skeleton.
        Axes WithoutRotation(const Axes& parent, float& parentAngle)
        {
            const float lengthSquared = parent.a * parent.a + parent.c * parent.c;
            if (lengthSquared <= 0.0001f)
            {
                // The x axis has collapsed: only the y axis says where the parent points.
                parentAngle = 90.0f - std::atan2(parent.d, parent.b) / DegreesToRadians;
                return {0, -parent.b, 0, parent.d};
            }
            const float across = std::fabs(parent.a * parent.d - parent.b * parent.c) / lengthSquared;
            parentAngle = std::atan2(parent.c, parent.a) / DegreesToRadians;
            return {parent.a, -parent.c * across, parent.c, parent.a * across};
        }

        // The direction the parent gives a local rotation, as a unit x axis, with the unit y
        // axis a quarter turn from it (the other way when the parent is reflected): the
        // parent's rotation and reflection without its scale.
        Axes WithoutScale(const Axes& parent, float rotation)
        {
            const float turn = rotation * DegreesToRadians;
            float xa = parent.a * std::cos(turn) + parent.b * std::sin(turn);
            float xc = parent.c * std::cos(turn) + parent.d * std::sin(turn);
            const float length = std::sqrt(xa * xa + xc * xc);
            if (length > 0.00001f)
            {
                xa /= length;
                xc /= length;
            }
            float side = std::sqrt(xa * xa + xc * xc);
            if (parent.a * parent.d - parent.b * parent.c < 0)
                side = -side;
            const float yAngle = std::numbers::pi_v<float> / 2 + std::atan2(xc, xa);
            return {xa, std::cos(yAngle) * side, xc, std::sin(yAngle) * side};
        }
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
        Axes world = LocalAxes(rotation, shearX, shearY, scaleX, scaleY);
        if (!mParent)
        {
            SetAxes(world.a, world.b, world.c, world.d);
            worldX = x;
            worldY = y;
            return;
        }
        const Bone& p = *mParent;
        const Axes parent{p.a, p.b, p.c, p.d};
        worldX = p.a * x + p.b * y + p.worldX;
        worldY = p.c * x + p.d * y + p.worldY;
        switch (mSetup->inherit)
        {
        case BoneInherit::Normal:
            world = Times(parent, world);
            break;
        case BoneInherit::OnlyTranslation:
            break;
        case BoneInherit::NoRotationOrReflection:
        {
            float parentAngle = 0;
            const Axes scaleOnly = WithoutRotation(parent, parentAngle);
            world = Times(scaleOnly, LocalAxes(rotation - parentAngle, shearX, shearY, scaleX, scaleY));
            break;
        }
        case BoneInherit::NoScale:
            world = Times(WithoutScale(parent, rotation), LocalAxes(0, shearX, shearY, scaleX, scaleY));
            break;
        }
        SetAxes(world.a, world.b, world.c, world.d);
    }

    float Bone::WorldRotation() const
    {
        return std::atan2(c, a) / DegreesToRadians;
    }
}
