/*
 * The record redo reads is the one whose address undo passes to RemoveObject.
 */
#include "editor/ChangesCreateObject.h"

namespace Changes
{
    void CreateObject::Undo()
    {
        RemoveObject(mId, &mSnapshot);
    }

    void CreateObject::Redo()
    {
        RecreateObject(mId, mSnapshot);
    }
}
