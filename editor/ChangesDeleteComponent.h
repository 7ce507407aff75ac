#pragma once
#include "editor/Changes.h"

#include <vector>

namespace Changes
{
    // Components deleted from an object in the inspector: the object's whole component map
    // from before the deletion and the class names that went. Undo builds those classes
    // again from the map; redo rebuilds the object's components without them.
    struct DeleteComponent : iChange
    {
        // Made before the deletion, naming the component deleted.
        DeleteComponent(const GameObject& object, const Component& component);
        // Names one more component deleted with the first (see FindDependentComponent).
        void AddType(const Component& component);
        void Undo() override;
        void Redo() override;

        std::vector<std::string> mClassNames;
    };
}
