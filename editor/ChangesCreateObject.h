#pragma once
#include "editor/Changes.h"

namespace Changes
{
    // A new object: undo removes it (keeping its record), redo makes it again.
    struct CreateObject : iChange
    {
        // Built empty; the maker sets mId to the new object's id.
        CreateObject() = default;
        explicit CreateObject(uint32_t objectId) { mId = objectId; }
        void Undo() override;
        void Redo() override;
    };
}
