#pragma once
// Several objects deleted at once: one parent id and one record per object; undo makes
// them all again, redo removes them once more.
#include "editor/Changes.h"

#include <vector>

class GameObject;

namespace Changes
{
    struct DestroyMoreObject : iChange
    {
        // Adds an object about to be deleted: its parent's id and its record.
        void Add(const GameObject& object);
        void Undo() override;
        void Redo() override;

        std::vector<uint32_t> mIds;
        std::vector<Json::Value> mSnapshots;
    };
}
