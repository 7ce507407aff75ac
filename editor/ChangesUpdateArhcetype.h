#pragma once
#include "editor/Changes.h"

class Archetype;

namespace Changes
{
    // An archetype taken over from one of its instances in the inspector: the archetype's
    // JSON from before. Undo and redo swap it back into the archetype (rebuilding every
    // instance) while the object that carried the update keeps its own state.
    struct UpdateArhcetype : iChange
    {
        // Made before the update.
        UpdateArhcetype(Archetype& archetype, const GameObject& object);
        void Undo() override;
        void Redo() override;

        // Used only while the registry still holds it (archetypes keep their address when
        // renamed), so a deleted archetype makes the record do nothing.
        Archetype* mArchetype = nullptr;
    };
}
