#pragma once
#include "editor/Changes.h"

namespace Changes
{
    // A deleted object: holds its parent's id and its record; undo makes it again as the
    // parent's last child, redo removes it once more.
    struct DestroyObject : iChange
    {
        explicit DestroyObject(const GameObject& object);
        void Undo() override;
        void Redo() override;
    };
}
