#pragma once
#include "editor/Changes.h"

namespace Changes
{
    // A component added in the inspector: the object's component map from before the
    // addition. Undo and redo both swap the object's whole component set with the snapshot.
    struct AddComponent : iChange
    {
        // Made before the addition.
        explicit AddComponent(const GameObject& object);
        void Undo() override;
        // The swap, then in play mode the object's scripts and buttons are woken.
        void Redo() override;

    private:
        // False when the object is gone.
        bool Swap();
    };
}
