#pragma once
// Several objects made at once (a paste, a Ctrl-drag duplication). One id and one record
// per object: undo removes them all, redo makes them again from the records taken when
// they were made.
#include "editor/Changes.h"

#include <vector>

class GameObject;

namespace Changes
{
    struct CreateMoreObject : iChange
    {
        // Adds a new object: its id and its record.
        void Add(const GameObject& object);
        void Undo() override;
        void Redo() override;

        std::vector<uint32_t> mIds;
        std::vector<Json::Value> mSnapshots;
    };
}
