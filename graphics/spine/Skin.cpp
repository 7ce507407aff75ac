/*
 * Files attachments in a map ordered by slot, then placeholder, so one slot's entries lie
 * together.
 */
#include "graphics/spine/Skin.h"

namespace Rig
{
    void Skin::Add(int slotIndex, const std::string& placeholder, std::unique_ptr<Attachment> attachment)
    {
        // Replacing destroys the earlier attachment, and pointers Find gave for it dangle.
        mAttachments[{slotIndex, placeholder}] = std::move(attachment);
    }

    const Attachment* Skin::Find(int slotIndex, const std::string& placeholder) const
    {
        auto found = mAttachments.find({slotIndex, placeholder});
        return found == mAttachments.end() ? nullptr : found->second.get();
    }

    const std::string* Skin::PlaceholderOf(int slotIndex, const Attachment* attachment) const
    {
        // An empty string sorts first, so the walk begins at the slot's first entry: among (1,b),
        // (2,a), (2,c), (3,a), slot 2 visits two.
        for (auto it = mAttachments.lower_bound({slotIndex, std::string()});
             it != mAttachments.end() && it->first.first == slotIndex; ++it)
            if (it->second.get() == attachment)
                return &it->first.second;
        return nullptr;
    }
}
