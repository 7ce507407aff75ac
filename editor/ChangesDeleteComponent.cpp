/*
 * Keeps the full component map and the deleted class names, so one map serves both directions:
 * undo builds only the named classes from it, and redo reloads the object from it with those names
 * passed along. AddType has to be called for each further deleted class, or undo would not bring
 * that class back.
 */
#include "editor/ChangesDeleteComponent.h"

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Script.h"
#include "data/Factory.h"

#include <algorithm>

namespace Changes
{
    DeleteComponent::DeleteComponent(const GameObject& object, const Component& component)
    {
        mId = object.mId;
        mSnapshot = Json::Value(Json::objectValue);
        object.ComponentsToJson(mSnapshot);
        mClassNames.push_back(ClassNameOf(component));
    }

    void DeleteComponent::AddType(const Component& component)
    {
        mClassNames.push_back(ClassNameOf(component));
    }

    void DeleteComponent::Undo()
    {
        GameObject* object = Manager::FindObjectById(mId);
        if (object == nullptr)
            return;
        // Built in the builder table's order, then initialised and woken once all exist, as
        // a level load does.
        std::vector<Component*> restored;
        // Walks the builders rather than mClassNames, so a name recorded twice does not build its
        // component twice.
        for (const auto& [name, builder] : ComponentBuilders())
        {
            if (std::find(mClassNames.begin(), mClassNames.end(), name) == mClassNames.end())
                continue;
            Component* component = object->AttachComponent(builder());
            if (component == nullptr)
                continue;
            component->FromJson(mSnapshot[name]);
            restored.push_back(component);
        }
        for (Component* component : restored)
            component->Init();
        for (Component* component : restored)
            if (auto* script = dynamic_cast<Script*>(component))
                script->OnAwake();
    }

    void DeleteComponent::Redo()
    {
        GameObject* object = Manager::FindObjectById(mId);
        if (object == nullptr)
            return;
        // The components that stay are rebuilt as well, from the snapshot and not from their
        // current fields.
        object->DeleteComponents();
        object->LoadComponents(mSnapshot, mClassNames);
    }
}
