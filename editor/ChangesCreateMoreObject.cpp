/*
 * Pushes id and JSON together in Add, so index i of both lists means the same object when redo
 * rebuilds them.
 */
#include "editor/ChangesCreateMoreObject.h"

#include "core/GameObject.h"

namespace Changes
{
    void CreateMoreObject::Add(const GameObject& object)
    {
        mIds.push_back(object.mId);
        mSnapshots.emplace_back();
        object.ToJson(mSnapshots.back());
    }

    void CreateMoreObject::Undo()
    {
        RemoveObjects(mIds);
    }

    void CreateMoreObject::Redo()
    {
        RecreateObjects(mIds, mSnapshots);
    }
}
