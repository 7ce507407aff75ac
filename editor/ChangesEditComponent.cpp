/*
 * Swaps one component's JSON with the stored one, naming the component by owner id and class name
 * rather than by pointer; a component without an owner gets id 0.
 */
#include "editor/ChangesEditComponent.h"

#include "core/Component.h"
#include "core/GameObject.h"

namespace Changes
{
    EditComponent::EditComponent(const Component& component) : mClassName(ClassNameOf(component))
    {
        mId = component.mOwnerObj != nullptr ? component.mOwnerObj->mId : 0;
        mSnapshot = Json::Value(Json::objectValue);
        component.ToJson(mSnapshot);
    }

    void EditComponent::Undo()
    {
        SwapComponentJson(mId, mClassName, mSnapshot);
    }

    void EditComponent::Redo()
    {
        SwapComponentJson(mId, mClassName, mSnapshot);
    }
}
