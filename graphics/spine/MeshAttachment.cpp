#include "graphics/spine/MeshAttachment.h"

#include "graphics/spine/AtlasPage.h"
#include "graphics/spine/AtlasRegion.h"
#include "graphics/spine/Bone.h"
#include "graphics/spine/Skeleton.h"
#include "graphics/spine/Slot.h"

namespace Rig
{
    MeshAttachment::MeshAttachment(std::string name, const AtlasRegion* region)
        : Attachment(AttachmentType::Mesh, std::move(name)), mRegion(region)
    {
    }

    void MeshAttachment::UpdateUvs()
    {
        const AtlasRegion& r = *mRegion;
        const float pageWidth = float(r.page->width), pageHeight = float(r.page->height);
        const float ow = float(r.originalWidth), oh = float(r.originalHeight);
        // Pixels stripped from the top edge: what the original had above the packed part.
        const float strippedTop = float(r.originalHeight - r.offsetY - r.height);
        mUvs.resize(regionUvs.size());
        for (size_t i = 0; i + 1 < regionUvs.size(); i += 2)
        {
            const float s = regionUvs[i], t = regionUvs[i + 1];
            if (r.rotate)
            {
                mUvs[i] = (r.x - strippedTop + t * oh) / pageWidth;
                mUvs[i + 1] = (r.y + r.width + r.offsetX - s * ow) / pageHeight;
            }
            else
            {
                mUvs[i] = (r.x - r.offsetX + s * ow) / pageWidth;
                mUvs[i + 1] = (r.y - strippedTop + t * oh) / pageHeight;
            }
        }
    }

    void MeshAttachment::ComputeWorldVertices(const Skeleton& skeleton, const Slot& slot, float* out) const
    {
        if (!weighted)
        {
            const Bone& bone = *slot.bone;
            for (size_t i = 0; i + 1 < vertices.size(); i += 2)
            {
                const float vx = vertices[i], vy = vertices[i + 1];
                out[i] = vx * bone.a + vy * bone.b + bone.worldX;
                out[i + 1] = vx * bone.c + vy * bone.d + bone.worldY;
            }
            return;
        }
        const std::vector<Bone>& bones = skeleton.Bones();
        size_t cursor = 0;
        for (int w = 0; w < WorldVerticesLength(); w += 2)
        {
            float wx = 0, wy = 0;
            const int count = int(vertices[cursor++]);
            for (int k = 0; k < count; ++k, cursor += 4)
            {
                const Bone& bone = bones[size_t(vertices[cursor])];
                const float bx = vertices[cursor + 1], by = vertices[cursor + 2], weight = vertices[cursor + 3];
                wx += (bx * bone.a + by * bone.b + bone.worldX) * weight;
                wy += (bx * bone.c + by * bone.d + bone.worldY) * weight;
            }
            out[w] = wx;
            out[w + 1] = wy;
        }
    }
}
