#pragma once
// A textured triangle mesh. Unweighted meshes carry their vertices in the slot's bone
// space; weighted ones list, per vertex, the bones that pull it with a bind position and a
// weight each. Texture coordinates are converted into page space once at load.
#include "graphics/spine/Attachment.h"

#include <cstdint>
#include <vector>

namespace Rig
{
    struct AtlasRegion;
    class Skeleton;
    class Slot;

    class MeshAttachment : public Attachment
    {
    public:
        MeshAttachment(std::string name, const AtlasRegion* region);

        // Unweighted: x, y per vertex. Weighted: per vertex a bone count, then bone index,
        // bind x, bind y, weight for each bone (bone indices into the skeleton's bone list).
        std::vector<float> vertices;
        bool weighted = false;
        std::vector<float> regionUvs;      // as in the file: over the original image, t down
        std::vector<uint16_t> triangles;   // vertex indices, three per triangle
        int hullLength = 0;

        // Turns regionUvs into page texture coordinates (v measured down from the page top).
        void UpdateUvs();

        // x and y values of all vertices counted separately.
        int WorldVerticesLength() const { return int(regionUvs.size()); }
        const std::vector<float>& Uvs() const { return mUvs; }
        const AtlasRegion* Region() const { return mRegion; }

        // Writes WorldVerticesLength() values, x, y per vertex, in the skeleton's space.
        void ComputeWorldVertices(const Skeleton& skeleton, const Slot& slot, float* out) const;

    private:
        const AtlasRegion* mRegion;
        std::vector<float> mUvs;
    };
}
