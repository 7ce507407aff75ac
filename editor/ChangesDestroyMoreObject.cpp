/*
 * Pushes a parent id, or 0 without a parent, and a JSON record per call, keeping both lists the
 * same length for undo.
 */
#include "editor/ChangesDestroyMoreObject.h"

#include "core/GameObject.h"

namespace Changes
{
    void DestroyMoreObject::Add(const GameObject& object)
    {
        mIds.push_back(object.mParent != nullptr ? object.mParent->mId : 0);
        mSnapshots.emplace_back();
        object.ToJson(mSnapshots.back());
    }

    void DestroyMoreObject::Undo()
    {
        RecreateObjects(mIds, mSnapshots);
    }

    void DestroyMoreObject::Redo()
    {
        RemoveObjects(mIds);
    }
}
