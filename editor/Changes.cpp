/*
 * Holds the steps that undo records share: finding a component by class name, removing and
 * recreating objects, and swapping component state. An id changes meaning as a record runs:
 * RemoveObject turns an object's id into its parent's and RecreateObject turns it back, so the two
 * must alternate on the same id.
 */
#include "editor/Changes.h"

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "editor/DorvelEditor.h"
#include "physics/ColliderComponent.h"

namespace Changes
{
    std::string ClassNameOf(const Component& component)
    {
        return component.GetTypeRecord()->GetPlainName();
    }

    Component* FindComponentByClassName(const GameObject& object, const std::string& className)
    {
        for (const auto& [record, component] : object.mComponentMap)
            if (record->GetPlainName() == className)
                return component;
        return nullptr;
    }

    Component* FindDependentComponent(const std::string& className, const GameObject& object)
    {
        if (className == "SpriteComponent")
            return FindComponentByClassName(object, "SpriteAnimation");
        if (className == "BoxCollider" || className == "CircleCollider" || className == "OBBCollider")
            return FindComponentByClassName(object, "RigidBody");
        // Asks for the collider base class, so any kind of collider is found.
        if (className == "RigidBody")
            return object.GetDerivedComponent<ColliderComponent>();
        if (className == "Transform2D")
            return FindComponentByClassName(object, "SpriteComponent");
        return nullptr;
    }

    bool RemoveObject(uint32_t& id, Json::Value* snapshot)
    {
        GameObject* object = Manager::FindObjectById(id);
        // World and objects without a parent are refused, as there would be no parent id to store
        // for bringing them back.
        if (object == nullptr || object == World || object->mParent == nullptr)
            return false;
        if (snapshot != nullptr)
            object->ToJson(*snapshot);
        id = object->mParent->mId;
        // The object is only marked dead here, so it can still be passed to Deselect below.
        object->mAlive = false;
        if (DorvelEditor* editor = DorvelEditor::Existing())
            editor->Deselect(object);
        return true;
    }

    GameObject* RecreateObject(uint32_t& id, const Json::Value& snapshot)
    {
        GameObject* parent = Manager::FindObjectById(id);
        if (parent == nullptr || !snapshot.isObject())
            return nullptr;
        const Json::Value& name = snapshot["mName"];
        GameObject* object = parent->AddChild(name.isString() ? name.asString() : std::string());
        object->FromJson(snapshot, true);
        // Read after FromJson, which has put the stored id back in place of the one AddChild gave.
        id = object->mId;
        return object;
    }

    void SwapComponentJson(uint32_t objectId, const std::string& className, Json::Value& snapshot)
    {
        GameObject* object = Manager::FindObjectById(objectId);
        Component* component = object != nullptr ? FindComponentByClassName(*object, className) : nullptr;
        if (component == nullptr)
            return;
        Json::Value current(Json::objectValue);
        // The current state is saved before it is overwritten. If the component holds 5 and the
        // snapshot 2, they end as 2 and 5, and a second call swaps them back, so the same call
        // serves undo and redo.
        component->ToJson(current);
        component->FromJson(snapshot[className]);
        snapshot = current;
    }

    void RemoveObjects(std::vector<uint32_t>& ids)
    {
        for (uint32_t& id : ids)
            RemoveObject(id, nullptr);
    }

    void RecreateObjects(std::vector<uint32_t>& ids, const std::vector<Json::Value>& snapshots)
    {
        // Pairs ids and snapshots by position and stops at the shorter list.
        for (size_t i = 0; i < ids.size() && i < snapshots.size(); ++i)
            RecreateObject(ids[i], snapshots[i]);
    }
}
