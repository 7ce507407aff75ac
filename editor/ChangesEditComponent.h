#pragma once
#include "editor/Changes.h"

namespace Changes
{
    // One component's fields before a panel changed them. Undo and redo are the same swap
    // of the component's JSON with the snapshot, so each one flips between the two states.
    struct EditComponent : iChange
    {
        // Made before the change: the owner's id and the component's JSON as it stands.
        explicit EditComponent(const Component& component);
        void Undo() override;
        void Redo() override;

        std::string mClassName;
    };
}
