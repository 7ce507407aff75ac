/*
 * Applies a single class name to all the stored ids, so every component added must be of the same
 * class, as Add overwrites the name each time. Redo can call Undo because the swap is its own
 * inverse.
 */
#include "editor/ChangesMultiComponentEdit.h"

#include "core/Component.h"
#include "core/GameObject.h"

namespace Changes
{
    void MultiComponentEdit::Add(const Component& component)
    {
        mClassName = ClassNameOf(component);
        mIds.push_back(component.mOwnerObj != nullptr ? component.mOwnerObj->mId : 0);
        mSnapshots.emplace_back(Json::objectValue);
        component.ToJson(mSnapshots.back());
    }

    void MultiComponentEdit::Undo()
    {
        for (size_t i = 0; i < mIds.size(); ++i)
            SwapComponentJson(mIds[i], mClassName, mSnapshots[i]);
    }

    void MultiComponentEdit::Redo()
    {
        Undo();
    }
}
