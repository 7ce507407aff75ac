/*
 * Exchanges an object's whole component set, held as JSON, with the live one, so a single swap
 * serves both directions. Undo puts the earlier set in and keeps what it replaced, which is then
 * what redo puts back. The object is looked up by id on every swap, so no pointer to it is held
 * between calls.
 */
#include "editor/ChangesAddComponent.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Script.h"

namespace Changes
{
    AddComponent::AddComponent(const GameObject& object)
    {
        mId = object.mId;
        mSnapshot = Json::Value(Json::objectValue);
        object.ComponentsToJson(mSnapshot);
    }

    bool AddComponent::Swap()
    {
        GameObject* object = Manager::FindObjectById(mId);
        if (object == nullptr)
            return false;
        Json::Value current(Json::objectValue);
        // Captured before DeleteComponents, because this is the only copy the opposite step will
        // have.
        object->ComponentsToJson(current);
        object->DeleteComponents();
        object->LoadComponents(mSnapshot);
        mSnapshot = current;
        return true;
    }

    void AddComponent::Undo()
    {
        Swap();
    }

    void AddComponent::Redo()
    {
        if (!Swap())
        {
            Log::Error("Changes", "Redo", "ownerObj == nullptr");
            return;
        }
        if (EditorMode)
            return;
        // Swap has just found this id, hence no second null check.
        GameObject* object = Manager::FindObjectById(mId);
        object->ForEachComponent([](Component& component) {
            if (auto* script = dynamic_cast<Script*>(&component))
                script->OnAwake();
        });
        GameHooks::CallInitButtons(object);
    }
}
