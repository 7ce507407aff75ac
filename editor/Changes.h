#pragma once
// Undo records. Every change that the editor's user can take back is one record on the
// editor's undo stack (DorvelEditor::AddChange); the caller makes the change itself, and
// the record holds what it takes to go both ways. A record never holds an object pointer:
// objects come and go while records are applied, so it keeps the object's id (the parent's
// id while the object does not exist; 0 is World) and JSON snapshots, and finds the object
// again each time it runs. An object brought back by a record gets its old id back.
//
// Each record kind has its own file; this header gives the base and what they share.
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

class Component;
class GameObject;

namespace Changes
{
    struct iChange
    {
        // Take the change back / make it again. Both find their object by id when they run;
        // an object (or component) that is gone makes them do nothing.
        virtual void Undo() = 0;
        virtual void Redo() = 0;
        virtual ~iChange() = default;

        uint32_t mId = 0;
        Json::Value mSnapshot;
    };

    // The plain class name of a component: the name its data is stored under.
    std::string ClassNameOf(const Component& component);

    // The object's component of that plain class name ("Transform2D"), or null.
    Component* FindComponentByClassName(const GameObject& object, const std::string& className);

    // The component that goes together with a component of that class: a sprite's
    // animation, a collider's rigid body, a rigid body's collider, a transform's sprite.
    Component* FindDependentComponent(const std::string& className, const GameObject& object);

    // Kills the object with that id and takes it out of the editor's selection. The id
    // becomes the parent's and, when a snapshot is given, it takes the object's record.
    // False (nothing changed) when the object or its parent is gone.
    bool RemoveObject(uint32_t& id, Json::Value* snapshot);
    // Makes the object of the record again as the last child of the parent with that id,
    // with its stored ids; the id becomes the object's. Null when the parent is gone.
    GameObject* RecreateObject(uint32_t& id, const Json::Value& snapshot);

    // Swaps a component's JSON with the snapshot (a member named after the class): the
    // component's current state goes into the snapshot and the snapshot's into the
    // component. Nothing when the object or the component is gone.
    void SwapComponentJson(uint32_t objectId, const std::string& className, Json::Value& snapshot);

    // The same for lists of ids and records (the kinds that handle several objects).
    void RemoveObjects(std::vector<uint32_t>& ids);
    void RecreateObjects(std::vector<uint32_t>& ids, const std::vector<Json::Value>& snapshots);
}
