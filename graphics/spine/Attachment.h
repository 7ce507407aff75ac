#pragma once
// Something a slot shows. Only regions and meshes are drawn; bounding boxes and points
// load so that files carrying them still read, and are skipped by the draw.
#include "graphics/Color.h"

#include <string>

namespace Rig
{
    enum class AttachmentType { Region, Mesh, Other };

    class Attachment
    {
    public:
        Attachment(AttachmentType type, std::string name) : mType(type), mName(std::move(name)) {}
        virtual ~Attachment() = default;

        AttachmentType Type() const { return mType; }
        const std::string& Name() const { return mName; }

        Color color; // read from the file; the renderer tints by skeleton and slot colour only

    private:
        AttachmentType mType;
        std::string mName;
    };
}
