#pragma once
// One edit of the same component class on several objects (a mouse drag that moves or
// scales the whole selection): one snapshot per object, swapped like EditComponent's.
#include "editor/Changes.h"

#include <vector>

namespace Changes
{
    struct MultiComponentEdit : iChange
    {
        // Records the component's JSON as it stands, with its owner's id.
        void Add(const Component& component);
        void Undo() override;
        void Redo() override;

        std::string mClassName;
        std::vector<Json::Value> mSnapshots;
        std::vector<uint32_t> mIds;
    };
}
