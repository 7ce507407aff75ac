#pragma once
// A named set of attachments keyed by slot and placeholder name. Skins own their
// attachments; a skeleton looks a placeholder up in its current skin, then in "default".
#include "graphics/spine/Attachment.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Rig
{
    class Skin
    {
    public:
        explicit Skin(std::string name) : mName(std::move(name)) {}

        const std::string& Name() const { return mName; }

        // Takes ownership; a second attachment under the same key replaces the first.
        void Add(int slotIndex, const std::string& placeholder, std::unique_ptr<Attachment> attachment);

        const Attachment* Find(int slotIndex, const std::string& placeholder) const;

        // The placeholder under which this skin holds exactly that attachment for the slot,
        // or null when it does not hold it.
        const std::string* PlaceholderOf(int slotIndex, const Attachment* attachment) const;

    private:
        std::string mName;
        std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>> mAttachments;
    };
}
