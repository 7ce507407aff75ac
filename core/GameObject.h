#pragma once
// A node of the level's object tree: a named object with an id, tags, a parent, ordered
// children and at most one component per class. Behaviour lives in the components.
//
// Ownership: an object owns its components and deletes them (in record order) when it is
// destroyed. It does not delete its children; whoever deletes objects deletes a subtree
// bottom-up (Manager::Refresh, Manager::ClearWorld, DestroyChildren). Objects are made
// only by Manager::CreateObject (directly or through AddChild), always on the heap.
//
// The JSON record of an object (ToJson/FromJson and the archetype form) is the one format
// for object trees: level files, archetype files, editor copies and undo records.
#include "core/BlockPool.h"
#include "core/Component.h"
#include "core/TagSet.h"
#include "core/TypeRecord.h"

#include <json/json.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace JsonFile
{
    class TextWriter;
}

class GameObject
{
public:
    using ComponentMap = std::map<const TypeRecord*, Component*, TypeRecordOrder,
                                  PoolAllocator<std::pair<const TypeRecord* const, Component*>>>;

    DORVEL_POOLED_ALLOCATION

    // A copy of GameObject's record ("class GameObject", no parent).
    virtual TypeRecord GetType() const;
    // Deletes the components, leaves the parent's list, the tag registry and the
    // archetype's instance list. Children are not deleted.
    virtual ~GameObject();

    static const TypeRecord& StaticTypeRecord();

    // Tree operations.

    // Creates a child with that name and appends it to mChildList.
    GameObject* AddChild(const std::string& name);
    // Moves the object from its parent's list to the end of this object's list, keeping
    // its world placement.
    void AttachChild(GameObject* object);
    // Moves the object into this object's list right after the sibling, keeping its world
    // placement; nothing when the two are the same. A sibling that is not a child of this
    // object puts the object at the end of the list.
    void MoveChildAfter(GameObject* object, GameObject* sibling);
    // Depth-first search of the descendants: each child's subtree before the child itself.
    GameObject* FindChild(const std::string& name) const;
    GameObject* FindChildById(uint32_t id) const;
    // Sets mActive, every component's mActive and every drawable's visible flag.
    void Activate();
    void Deactivate();
    // Deletes every descendant, deepest first.
    void DestroyChildren();
    // The Update of every active component in record order, when the object is active.
    void Update();
    // A deep copy as a new child of parent (null: this object's parent), with fresh ids.
    // In play mode the copy's scripts are woken once the whole copy exists.
    GameObject* Clone(GameObject* parent = nullptr);

    // Object records.

    // Replaces the value by this object's record (children tagged "DontSerialize" are left
    // out).
    void ToJson(Json::Value& record) const;
    // Reads a record into this object, creating children and components. With readIds the
    // stored ids are kept; a stored 0, or an id some other live object holds already, is
    // replaced by a fresh one.
    void FromJson(Json::Value record, bool readIds);
    // The file text of the ToJson record (JsonFile::ToText's form), put together one
    // object's record at a time: the whole tree's record, held at once, costs more per
    // object the larger the level grows.
    std::string RecordText() const;
    // Replaces the value by the archetype form: no "mId"/"mArchetype" on the root, every
    // child written.
    void ToArchetypeJson(Json::Value& json) const;
    // Replaces children, tags and components by the archetype's, keeping this object's
    // name, lock, world position and orientation.
    void ApplyArchetypeJson(const Json::Value& json);
    // Builds, attaches and reads the components the map names (except those left out),
    // then calls Init on every component of the object.
    void LoadComponents(const Json::Value& componentMap, const std::vector<std::string>& leaveOut = {});
    // Every component's ToJson into the map, in record order.
    void ComponentsToJson(Json::Value& componentMap) const;

    // Component lookups.

    // The component of exactly class T, or null.
    template <class T>
    T* GetComponent() const
    {
        const auto found = mComponentMap.find(&T::StaticTypeRecord());
        return found == mComponentMap.end() ? nullptr : dynamic_cast<T*>(found->second);
    }

    // The component of class T, made, attached and initialised when missing.
    template <class T>
    T* GetOrAddComponent()
    {
        if (T* existing = GetComponent<T>())
            return existing;
        T* component = new T();
        if (AttachComponent(component) == nullptr)
            return nullptr;
        component->Init();
        return component;
    }

    // The first component, in record order, whose class derives directly from T.
    template <class T>
    T* GetDerivedComponent() const
    {
        return dynamic_cast<T*>(FindComponentWithParent(T::StaticTypeRecord().GetName()));
    }

    // Deletes the component of class T, if there is one.
    template <class T>
    void RemoveComponent()
    {
        RemoveComponent(&T::StaticTypeRecord());
    }

    // The first component whose record name without its first six characters equals the
    // name: "Transform2D" for a class, " PowerUps" (with the blank) for the struct.
    Component* GetComponentByTypeName(const std::string& name) const;
    // The first component, in record order, whose record's direct parent has that type name.
    Component* FindComponentWithParent(const std::string& parentTypeName) const;
    // Sets the owner and stores the component under its record. When the object holds a
    // component of that class already, the new one is deleted and null returned. No Init.
    Component* AttachComponent(Component* component);
    // Deletes the component stored under the record, if any.
    void RemoveComponent(const TypeRecord* record);
    // Deletes every component in record order and empties the map.
    void DeleteComponents();

    // Calls fn on every component in record order. Components that fn adds after the
    // current one are reached too, and removing components on the way is safe.
    template <class F>
    void ForEachComponent(F fn)
    {
        auto next = mComponentMap.begin();
        while (next != mComponentMap.end())
        {
            const TypeRecord* key = next->first;
            fn(*next->second);
            next = mComponentMap.upper_bound(key);
        }
    }

    // While one lives, ids read from records are checked against an index of the objects
    // that exist instead of a walk of the tree per id. FromJson opens one itself; a caller
    // reading many records in a row (a level's load) keeps one open around them all. Ids
    // written into mId by hand while it lives are not seen.
    class IdReadScope
    {
    public:
        IdReadScope();
        ~IdReadScope();
        IdReadScope(const IdReadScope&) = delete;
        IdReadScope& operator=(const IdReadScope&) = delete;
    };

    // Editor panels. They need the editor's state and the GUI library, so the editor area
    // defines them in its own files; nothing else calls them.

    // One node of a hierarchy tree with this object's children below it. listName: empty
    // in the Object List, the tag's name in the Tag manager, the archetype's name in the
    // Archetype Manager; archetypeList is true only in the Archetype Manager.
    void ShowHierarchyNode(const std::string& listName, bool archetypeList);
    // The inspector of this object.
    void ShowInspector();

    // What every walk of the tree reads comes first, so that a walk touches the fewest
    // cache lines of each object.
    GameObject* mParent = nullptr;
    std::vector<GameObject*> mChildList;
    ComponentMap mComponentMap;
    // The update pass that last reached this object (Manager::UpdateObjects).
    std::uint32_t mUpdatePass = 0;
    bool mAlive = true;
    bool mActive = true;
    bool mLocked = false;

private:
    // Scratch of DetachedFrom: the mark of the last search that found this object listed.
    std::uint64_t mListedMark = 0;

public:
    uint32_t mId = 0;
    std::string mName;
    TagSet mTag{this};
    std::string mArchetype;
    // Scratch text of the editor's hierarchy and inspector panels.
    char mEditName[32] = {};
    char mEditText[32] = {};

private:
    friend GameObject* CreateGameObject(const std::string& name, GameObject* parent);
    GameObject(const std::string& name, GameObject* parent);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    struct CloneSource;
    static CloneSource SnapshotTree(GameObject* object);
    static GameObject* CloneTree(const CloneSource& source, GameObject* parent);
    void WriteOwnFields(Json::Value& record) const;
    // Appends this object's part of RecordText, its first line at the depth. False when a
    // value of the record carries a comment, whose layout only the whole record keeps.
    bool AppendRecordText(JsonFile::TextWriter& writer, std::string& text, std::size_t depth) const;
    // False (and a log line) when the object is this one or one of its ancestors, which
    // would make the tree a loop.
    bool CanAdopt(const GameObject* object, const char* function) const;
    void RemoveFromParentList();
    void InsertAfter(GameObject* object, GameObject* sibling);
    // FromJson's work on a record that nothing changes while it is read: the record
    // FromJson copied, whose children are then read in place rather than copied again.
    void ReadRecord(const Json::Value& record, bool readIds);
    // With ownCopy the children's records belong to a copy of this reading's own; otherwise
    // each child reads a copy of its record, as the source may change under the reading.
    void ReadChildren(const Json::Value& children, bool readIds, bool ownCopy);
    void AssignReadId(bool readIds);
    bool IdInUse(uint32_t id) const;
    // Joins the instance list of the archetype the object names; true when that is the
    // unregistered "DefaultCamera", which the object then has to create.
    bool JoinArchetype();
    void CreateDefaultCamera();

    // Set while this object's record is being read: its id is still provisional.
    bool mReadingRecord = false;

public:
    // Objects that scripts took out of their parent's list without deleting them still
    // belong to the level: the live objects whose parents lead up to the root but which the
    // root's tree no longer reaches, and those whose parent was deleted meanwhile.
    // Collected before the root's tree is deleted, deleted afterwards with DeleteLeftovers.
    static std::vector<GameObject*> DetachedFrom(const GameObject* root);
    static void DeleteLeftovers(const std::vector<GameObject*>& detached);
    // Takes the objects of the root's tree and of the detached trees out of the tag lists
    // and the archetypes' instance lists, one sweep per list, before they are deleted
    // together: each deletion on its own would search and shift lists as long as the level.
    static void LeaveListsBeforeDeletion(GameObject* root, const std::vector<GameObject*>& detached);
    // The number of objects that exist, wherever they are.
    static std::size_t LiveCount();
    // Whether the pointer names an object that still exists.
    static bool IsLive(const GameObject* object);
    // Goes up by one at every deletion: a walk that holds pointers across script calls
    // checks them against the live set only when this moved.
    static std::uint64_t DeletionCount();
};

// Used only by Manager::CreateObject.
GameObject* CreateGameObject(const std::string& name, GameObject* parent);
