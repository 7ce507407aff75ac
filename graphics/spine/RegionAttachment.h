#pragma once
// A textured quad fixed to its slot's bone. Its four corners are worked out once at load
// from the attachment's placement and its atlas region (whitespace stripping and rotated
// packing included), so drawing only transforms them by the bone.
#include "graphics/spine/Attachment.h"

namespace Rig
{
    struct AtlasRegion;
    class Bone;

    class RegionAttachment : public Attachment
    {
    public:
        RegionAttachment(std::string name, const AtlasRegion* region);

        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 32, height = 32;

        // Recomputes offsets and uvs from the fields above and the region.
        void UpdateCorners();

        // Writes the four corners as x, y pairs in the skeleton's space, corner order
        // bottom-left, upper-left, upper-right, bottom-right.
        void ComputeWorldVertices(const Bone& bone, float* out) const;

        const AtlasRegion* Region() const { return mRegion; }
        const float* Offsets() const { return mOffsets; }
        // Texture coordinates with v measured down from the page top, in corner order.
        const float* Uvs() const { return mUvs; }

    private:
        const AtlasRegion* mRegion;
        float mOffsets[8] = {};
        float mUvs[8] = {};
    };
}
