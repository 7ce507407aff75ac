/*
 * Reads the parent's id, 0 for an object without one, and the JSON while the object still exists,
 * for undo to rebuild from.
 */
#include "editor/ChangesDestroyObject.h"

#include "core/GameObject.h"

namespace Changes
{
    DestroyObject::DestroyObject(const GameObject& object)
    {
        mId = object.mParent != nullptr ? object.mParent->mId : 0;
        object.ToJson(mSnapshot);
    }

    void DestroyObject::Undo()
    {
        RecreateObject(mId, mSnapshot);
    }

    void DestroyObject::Redo()
    {
        RemoveObject(mId, &mSnapshot);
    }
}
