/*
 * Builds the quad for one atlas picture and moves it with a bone. UpdateCorners turns the
 * placement fields and the region into eight offsets and eight uvs, and ComputeWorldVertices later
 * runs those offsets through a bone's matrix. After a placement field changes, UpdateCorners has
 * to run again, or drawing goes on with the old corners.
 */
#include "graphics/spine/RegionAttachment.h"

#include "graphics/spine/AtlasRegion.h"
#include "graphics/spine/Bone.h"

#include <cmath>
#include <numbers>

namespace Rig
{
    RegionAttachment::RegionAttachment(std::string name, const AtlasRegion* region)
        : Attachment(AttachmentType::Region, std::move(name)), mRegion(region)
    {
    }

    void RegionAttachment::UpdateCorners()
    {
        const AtlasRegion& r = *mRegion;
        const float originalWidth = r.originalWidth > 0 ? float(r.originalWidth) : 1.0f;
        const float originalHeight = r.originalHeight > 0 ? float(r.originalHeight) : 1.0f;
        const float kx = width / originalWidth * scaleX;
        const float ky = height / originalHeight * scaleY;
        // The quad covers just the packed part of the picture. With width 64, original width 128,
        // scaleX 1, offset 10 and packed width 100, kx is 0.5 and the quad runs from -27 to 23.
        const float left = -width / 2 * scaleX + r.offsetX * kx;
        const float bottom = -height / 2 * scaleY + r.offsetY * ky;
        const float right = left + r.width * kx;
        const float top = bottom + r.height * ky;

        const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians), sine = std::sin(radians);
        const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
        for (int i = 0; i < 8; i += 2)
        {
            mOffsets[i] = corners[i] * cosine - corners[i + 1] * sine + x;
            mOffsets[i + 1] = corners[i] * sine + corners[i + 1] * cosine + y;
        }

        const float straight[8] = {r.u, r.v2, r.u, r.v, r.u2, r.v, r.u2, r.v2};
        // For a picture packed turned, each corner takes the uv that the corner before it has in
        // the straight order.
        const float turned[8] = {r.u2, r.v2, r.u, r.v2, r.u, r.v, r.u2, r.v};
        const float* uvs = r.rotate ? turned : straight;
        for (int i = 0; i < 8; ++i)
            mUvs[i] = uvs[i];
    }

    // out needs room for eight floats, and the bone's world transform must be up to date.
    void RegionAttachment::ComputeWorldVertices(const Bone& bone, float* out) const
    {
        for (int i = 0; i < 8; i += 2)
        {
            const float ox = mOffsets[i], oy = mOffsets[i + 1];
            out[i] = ox * bone.a + oy * bone.b + bone.worldX;
            out[i + 1] = ox * bone.c + oy * bone.d + bone.worldY;
        }
    }
}
