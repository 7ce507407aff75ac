#include "core/GameObject.h"

#include "core/EngineGlobals.h"
#include "core/EngineHooks.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Script.h"
#include "core/TagRegistry.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/Factory.h"
#include "data/JsonFile.h"
#include "data/JsonHelpers.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// The live children of a tree, taken before a copy is made, so that a copy placed inside
// its own source is not copied again.
struct GameObject::CloneSource
{
    GameObject* object = nullptr;
    std::vector<CloneSource> children;
};

namespace
{
    const char* const kDontSerialize = "DontSerialize";
    const char* const kDefaultCamera = "DefaultCamera";

    std::string ReadName(const Json::Value& record)
    {
        std::string name;
        JsonRead(name, JsonMember(record, "mName"));
        return name;
    }

    bool HoldsComment(const Json::Value& value)
    {
        for (const Json::CommentPlacement placement : {Json::commentBefore, Json::commentAfterOnSameLine, Json::commentAfter})
        {
            if (value.hasComment(placement))
                return true;
        }
        if (value.isArray() || value.isObject())
        {
            for (const Json::Value& member : value)
            {
                if (HoldsComment(member))
                    return true;
            }
        }
        return false;
    }

    // The text with depth tabs after every line end, as the writer indents a value that
    // starts at that depth.
    void AppendIndented(std::string& text, std::string_view part, std::size_t depth)
    {
        std::size_t start = 0;
        for (std::size_t end = part.find('\n'); end != std::string_view::npos; end = part.find('\n', start))
        {
            text.append(part.substr(start, end + 1 - start));
            text.append(depth, '\t');
            start = end + 1;
        }
        text.append(part.substr(start));
    }

    void AppendOnNewLine(std::string& text, std::size_t depth, char bracket)
    {
        text += '\n';
        text.append(depth, '\t');
        text += bracket;
    }

    // Re-derives the local transform against the new parent so the world placement stays.
    void KeepWorldTransform(GameObject* object)
    {
        if (Transform2D* transform = object->GetComponent<Transform2D>())
            transform->KeepWorldTransform();
    }

    // Every object that exists, so that objects unlinked from the tree can still be found.
    using LiveSet = std::unordered_set<GameObject*, std::hash<GameObject*>, std::equal_to<GameObject*>, PoolAllocator<GameObject*>>;

    LiveSet& LiveObjects()
    {
        static LiveSet objects;
        return objects;
    }

    std::uint64_t deletions = 0;
    // The last mark handed out for mListedMark.
    std::uint64_t lastMark = 0;

    // While records are read with their ids, each read id is checked against the objects
    // that hold it. A walk of the tree per id would make a level's load grow with the square
    // of its size, so the holders are listed by id once per reading and the list is kept up
    // to date with the objects made and the ids given meanwhile. Entries may go stale (an
    // object deleted, an id replaced): every holder found is checked as it stands now.
    struct ReadIdIndex
    {
        int depth = 0;
        bool built = false;
        std::unordered_map<std::uint32_t, std::vector<GameObject*>> holders;
        std::vector<GameObject*> made;   // made since the last look-up
    };

    ReadIdIndex& ReadIds()
    {
        static ReadIdIndex index;
        return index;
    }

    // Whether the object is in the live tree of root or of World: it and every object above
    // it alive, each listed by its parent.
    bool InLiveTree(const GameObject* object, const GameObject* root)
    {
        const GameObject* top = object;
        for (;;)
        {
            if (!top->mAlive)
                return false;
            const GameObject* parent = top->mParent;
            if (parent == nullptr)
                break;
            if (!GameObject::IsLive(parent))
                return false;
            const std::vector<GameObject*>& siblings = parent->mChildList;
            if (std::find(siblings.begin(), siblings.end(), top) == siblings.end())
                return false;
            top = parent;
        }
        return top == root || top == World;
    }

    // Every archetype's instance list, not only the one the object names now: a name
    // changed behind the registry's back must not leave a deleted object listed.
    void LeaveArchetypes(GameObject* object)
    {
        for (auto& entry : ArchetypeRegistry)
        {
            if (entry.second != nullptr)
                entry.second->RemoveInstance(object);
        }
    }
}

GameObject::GameObject(const std::string& name, GameObject* parent) : mParent(parent), mName(name)
{
    LiveObjects().insert(this);
    if (ReadIds().built)
        ReadIds().made.push_back(this);
}

GameObject::IdReadScope::IdReadScope()
{
    ++ReadIds().depth;
}

GameObject::IdReadScope::~IdReadScope()
{
    ReadIdIndex& index = ReadIds();
    if (--index.depth > 0)
        return;
    index.built = false;
    index.holders.clear();
    index.made.clear();
}

GameObject* CreateGameObject(const std::string& name, GameObject* parent)
{
    return new GameObject(name, parent);
}

TypeRecord GameObject::GetType() const
{
    return StaticTypeRecord();
}

const TypeRecord& GameObject::StaticTypeRecord()
{
    static const TypeRecord record("class GameObject", nullptr);
    return record;
}

GameObject::~GameObject()
{
    DeleteComponents();
    RemoveFromParentList();
    mTag.ClearTags();
    LeaveArchetypes(this);
    LiveObjects().erase(this);
    ++deletions;
    // Only children someone unlinked from the tree can still be listed here; they become
    // roots rather than keep a pointer to this object.
    for (GameObject* child : mChildList)
    {
        if (LiveObjects().count(child) != 0 && child->mParent == this)
            child->mParent = nullptr;
    }
}

std::vector<GameObject*> GameObject::DetachedFrom(const GameObject* root)
{
    std::vector<GameObject*> detached;
    if (root == nullptr)
        return detached;
    const LiveSet& live = LiveObjects();
    // The objects the root's lists reach are deleted with its tree, whatever else holds
    // them: they are marked by a walk of those lists and passed over below, which spares
    // the live-set look-ups of nearly every object of a level.
    const std::uint64_t reached = ++lastMark;
    static std::vector<GameObject*> stack;   // main thread only
    stack.assign(root->mChildList.begin(), root->mChildList.end());
    while (!stack.empty())
    {
        GameObject* object = stack.back();
        stack.pop_back();
        object->mListedMark = reached;
        stack.insert(stack.end(), object->mChildList.begin(), object->mChildList.end());
    }
    // Every other object some list holds is marked once: looking each object up in its
    // parent's list would cost the square of a long list's length. Listed pointers are
    // followed only once the live set knows them.
    const std::uint64_t mark = ++lastMark;
    for (const GameObject* object : live)
    {
        if (object->mListedMark == reached)
            continue;
        for (GameObject* child : object->mChildList)
        {
            if (live.count(child) != 0)
                child->mListedMark = mark;
        }
    }
    for (GameObject* object : live)
    {
        if (object->mListedMark == reached)
            continue;
        GameObject* parent = object->mParent;
        if (parent == nullptr)
            continue;
        // Pointers are compared with the live set before they are followed: the parent of
        // an unlinked object may have been deleted since.
        if (live.count(parent) == 0)
        {
            detached.push_back(object);
            continue;
        }
        if (object->mListedMark == mark)
            continue;
        for (const GameObject* above = parent; above != nullptr; above = above->mParent)
        {
            if (above == root || live.count(above->mParent) == 0)
            {
                if (above == root || above->mParent != nullptr)
                    detached.push_back(object);
                break;
            }
        }
    }
    return detached;
}

void GameObject::DeleteLeftovers(const std::vector<GameObject*>& detached)
{
    for (GameObject* object : detached)
    {
        if (LiveObjects().count(object) == 0)
            continue;
        object->mParent = nullptr;
        object->DestroyChildren();
        delete object;
    }
}

void GameObject::LeaveListsBeforeDeletion(GameObject* root, const std::vector<GameObject*>& detached)
{
    std::size_t listed = 0;
    for (const auto& entry : TagRegistry)
        listed += entry.second.size();
    for (const auto& entry : ArchetypeRegistry)
        listed += entry.second != nullptr ? entry.second->mInstances.size() : 0;
    if (listed == 0 || root == nullptr)
        return;
    // The root's lists are followed as the deletion follows them; the detached trees'
    // lists may name deleted objects, so there a pointer is followed once it is live.
    const std::uint64_t mark = ++lastMark;
    std::vector<std::pair<GameObject*, bool>> stack{{root, false}};
    for (GameObject* object : detached)
        stack.emplace_back(object, true);
    while (!stack.empty())
    {
        const auto [object, checked] = stack.back();
        stack.pop_back();
        if ((checked && !IsLive(object)) || object->mListedMark == mark)
            continue;
        object->mListedMark = mark;
        for (GameObject* child : object->mChildList)
            stack.emplace_back(child, checked);
    }
    const auto leaving = [mark](GameObject* object) { return !IsLive(object) || object->mListedMark == mark; };
    for (auto& entry : TagRegistry)
        std::erase_if(entry.second, leaving);
    for (auto& entry : ArchetypeRegistry)
    {
        if (entry.second != nullptr)
            std::erase_if(entry.second->mInstances, leaving);
    }
}

std::size_t GameObject::LiveCount()
{
    return LiveObjects().size();
}

bool GameObject::IsLive(const GameObject* object)
{
    return LiveObjects().count(const_cast<GameObject*>(object)) != 0;
}

std::uint64_t GameObject::DeletionCount()
{
    return deletions;
}

// --- Tree operations -----------------------------------------------------------------------

GameObject* GameObject::AddChild(const std::string& name)
{
    GameObject* child = Manager::CreateObject(name, this);
    mChildList.push_back(child);
    return child;
}

bool GameObject::CanAdopt(const GameObject* object, const char* function) const
{
    if (object == nullptr)
        return false;
    for (const GameObject* above = this; above != nullptr; above = above->mParent)
    {
        if (above == object)
        {
            Log::Error("GameObject", function, object->mName + " cannot move below itself");
            return false;
        }
    }
    return true;
}

void GameObject::AttachChild(GameObject* object)
{
    if (!CanAdopt(object, "AttachChild"))
        return;
    Manager::BeforeObjectMoves();
    object->RemoveFromParentList();
    object->mParent = this;
    mChildList.push_back(object);
    KeepWorldTransform(object);
}

void GameObject::MoveChildAfter(GameObject* object, GameObject* sibling)
{
    if (object == sibling || !CanAdopt(object, "MoveChildAfter"))
        return;
    Manager::BeforeObjectMoves();
    object->RemoveFromParentList();
    object->mParent = this;
    InsertAfter(object, sibling);
    KeepWorldTransform(object);
}

void GameObject::InsertAfter(GameObject* object, GameObject* sibling)
{
    const auto found = std::find(mChildList.begin(), mChildList.end(), sibling);
    // A sibling from elsewhere would leave the object in no list while it names this
    // object as parent, out of reach of every deletion; it goes to the end instead.
    if (found == mChildList.end())
        mChildList.push_back(object);
    else
        mChildList.insert(found + 1, object);
}

void GameObject::RemoveFromParentList()
{
    if (mParent == nullptr || LiveObjects().count(mParent) == 0)
        return;
    std::vector<GameObject*>& siblings = mParent->mChildList;
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    if (found != siblings.end())
        siblings.erase(found);
}

GameObject* GameObject::FindChild(const std::string& name) const
{
    for (GameObject* child : mChildList)
    {
        if (GameObject* found = child->FindChild(name))
            return found;
        if (child->mName == name)
            return child;
    }
    return nullptr;
}

GameObject* GameObject::FindChildById(uint32_t id) const
{
    for (GameObject* child : mChildList)
    {
        if (GameObject* found = child->FindChildById(id))
            return found;
        if (child->mId == id)
            return child;
    }
    return nullptr;
}

namespace
{
    void SetActivation(GameObject& object, bool active)
    {
        object.mActive = active;
        for (auto& entry : object.mComponentMap)
        {
            entry.second->mActive = active;
            if (EngineHooks::SetDrawableVisible != nullptr)
                EngineHooks::SetDrawableVisible(*entry.second, active);
        }
    }
}

void GameObject::Activate()
{
    SetActivation(*this, true);
}

void GameObject::Deactivate()
{
    SetActivation(*this, false);
}

void GameObject::DestroyChildren()
{
    // First to last; the list is turned round once so that each child leaves it from the
    // back, which keeps deleting a long list linear.
    std::reverse(mChildList.begin(), mChildList.end());
    while (!mChildList.empty())
    {
        GameObject* child = mChildList.back();
        mChildList.pop_back();
        child->mParent = nullptr;
        child->DestroyChildren();
        delete child;
    }
}

void GameObject::Update()
{
    if (!mActive)
        return;
    ForEachComponent([](Component& component) {
        if (component.mActive)
            component.Update();
    });
}

GameObject::CloneSource GameObject::SnapshotTree(GameObject* object)
{
    CloneSource source;
    source.object = object;
    for (GameObject* child : object->mChildList)
        source.children.push_back(SnapshotTree(child));
    return source;
}

GameObject* GameObject::Clone(GameObject* parent)
{
    if (parent == nullptr)
        parent = mParent;
    if (parent == nullptr)
    {
        Log::Error("GameObject", "Clone", "an object without a parent has nowhere to be copied to");
        return nullptr;
    }
    GameObject* copy = CloneTree(SnapshotTree(this), parent);
    if (!EditorMode)
    {
        StartScripts(copy);
        if (EngineHooks::InitButtons != nullptr)
            EngineHooks::InitButtons(copy);
    }
    return copy;
}

GameObject* GameObject::CloneTree(const CloneSource& source, GameObject* parent)
{
    Json::Value record;
    source.object->WriteOwnFields(record);
    GameObject* copy = parent->AddChild(ReadName(record));
    copy->mTag.FromJson(record["mTag"]);
    copy->mLocked = source.object->mLocked;
    for (const CloneSource& child : source.children)
        CloneTree(child, copy);
    copy->mArchetype = source.object->mArchetype;
    if (Archetype* archetype = FindArchetype(copy->mArchetype))
        archetype->AddInstance(copy);
    copy->LoadComponents(record["mComponentMap"]);
    return copy;
}

// --- Components ----------------------------------------------------------------------------

Component* GameObject::GetComponentByTypeName(const std::string& name) const
{
    for (const auto& entry : mComponentMap)
    {
        const std::string typeName = entry.first->GetName();
        if (typeName.size() >= 6 && typeName.compare(6, std::string::npos, name) == 0)
            return entry.second;
    }
    return nullptr;
}

Component* GameObject::FindComponentWithParent(const std::string& parentTypeName) const
{
    for (const auto& entry : mComponentMap)
    {
        if (entry.first->HasParent(parentTypeName))
            return entry.second;
    }
    return nullptr;
}

Component* GameObject::AttachComponent(Component* component)
{
    if (component == nullptr)
        return nullptr;
    const TypeRecord* record = component->GetTypeRecord();
    if (mComponentMap.count(record) != 0)
    {
        delete component;
        return nullptr;
    }
    component->mOwnerObj = this;
    mComponentMap.emplace(record, component);
    return component;
}

void GameObject::RemoveComponent(const TypeRecord* record)
{
    const auto found = mComponentMap.find(record);
    if (found == mComponentMap.end())
        return;
    Component* component = found->second;
    // Out of the map first, so that its destructor sees the object without it.
    mComponentMap.erase(found);
    delete component;
}

void GameObject::DeleteComponents()
{
    while (!mComponentMap.empty())
    {
        const auto first = mComponentMap.begin();
        Component* component = first->second;
        mComponentMap.erase(first);
        delete component;
    }
}

// --- Object records ------------------------------------------------------------------------

void GameObject::WriteOwnFields(Json::Value& record) const
{
    record["mName"] = mName;
    record["mId"] = mId;
    record["mLocked"] = mLocked;
    mTag.ToJson(record["mTag"]);
    record["mArchetype"] = mArchetype;
    Json::Value& components = record["mComponentMap"];
    components = Json::nullValue;
    ComponentsToJson(components);
}

void GameObject::ToJson(Json::Value& record) const
{
    // A value written before (an editor record kept for reuse) must not keep its old tags
    // or children.
    record = Json::Value(Json::objectValue);
    WriteOwnFields(record);
    Json::Value children(Json::arrayValue);
    for (const GameObject* child : mChildList)
    {
        if (child->mTag.HasTag(kDontSerialize))
            continue;
        Json::Value childRecord(Json::objectValue);
        child->ToJson(childRecord);
        // Moved, not copied: a copy at every level would make saving a deep tree cost its
        // size times its depth.
        children.append(std::move(childRecord));
    }
    if (!children.empty())
        record["mChildList"] = std::move(children);
}

std::string GameObject::RecordText() const
{
    std::string text;
    JsonFile::TextWriter writer;
    if (AppendRecordText(writer, text, 0))
        return text + "\n\n";
    Json::Value record;
    ToJson(record);
    return JsonFile::ToText(record);
}

bool GameObject::AppendRecordText(JsonFile::TextWriter& writer, std::string& text, std::size_t depth) const
{
    Json::Value record(Json::objectValue);
    WriteOwnFields(record);
    const auto written = [](const GameObject* child) { return !child->mTag.HasTag(kDontSerialize); };
    const bool writesChildren = std::any_of(mChildList.begin(), mChildList.end(), written);
    // An empty list holds the children's place in the object's own text.
    if (writesChildren)
        record["mChildList"] = Json::Value(Json::arrayValue);
    if (HoldsComment(record))
        return false;
    const std::string_view own = writer.Text(record);
    if (!writesChildren)
    {
        AppendIndented(text, own, depth);
        return true;
    }
    // Only the record's own members start a line with one tab, and its keys are unique.
    constexpr std::string_view kListMember = "\n\t\"mChildList\" : ";
    const std::size_t member = own.find(kListMember);
    if (member == std::string_view::npos)
        return false;   // a writer laid out otherwise: the whole record is written instead
    const std::size_t split = member + kListMember.size();
    AppendIndented(text, own.substr(0, split), depth);
    // The writer's next text replaces this one.
    const std::string rest(own.substr(split + std::string_view("[]").size()));
    AppendOnNewLine(text, depth + 1, '[');
    bool first = true;
    for (const GameObject* child : mChildList)
    {
        if (!written(child))
            continue;
        if (!first)
            text += ',';
        first = false;
        text += '\n';
        text.append(depth + 2, '\t');
        if (!child->AppendRecordText(writer, text, depth + 2))
            return false;
    }
    AppendOnNewLine(text, depth + 1, ']');
    AppendIndented(text, rest, depth);
    return true;
}

void GameObject::ToArchetypeJson(Json::Value& json) const
{
    json = Json::Value(Json::objectValue);
    json["mName"] = mName;
    mTag.ToJson(json["mTag"]);
    json["mLocked"] = mLocked;
    for (const GameObject* child : mChildList)
    {
        Json::Value childRecord(Json::objectValue);
        child->ToJson(childRecord);
        json["mChildList"].append(std::move(childRecord));
    }
    if (!mComponentMap.empty())
        ComponentsToJson(json["mComponentMap"]);
}

void GameObject::ComponentsToJson(Json::Value& componentMap) const
{
    for (const auto& entry : mComponentMap)
        entry.second->ToJson(componentMap);
}

void GameObject::ReadChildren(const Json::Value& children, bool readIds, bool ownCopy)
{
    if (children.isNull())
        return;
    if (!children.isArray())
    {
        Log::Error("GameObject", "FromJson", "\"mChildList\" of " + mName + " is not an array, children skipped");
        return;
    }
    for (Json::ArrayIndex i = 0; i < children.size(); ++i)
    {
        const Json::Value& element = children[i];
        if (!element.isObject() && !element.isNull())
        {
            Log::Error("GameObject", "FromJson", "a child of " + mName + " is not an object record, skipped");
            continue;
        }
        GameObject* child = AddChild(ReadName(element));
        if (ownCopy)
            child->ReadRecord(element, readIds);
        else
            child->FromJson(element, readIds);
    }
}

void GameObject::FromJson(Json::Value record, bool readIds)
{
    ReadRecord(record, readIds);
}

void GameObject::ReadRecord(const Json::Value& record, bool readIds)
{
    if (!record.isObject() && !record.isNull())
    {
        Log::Error("GameObject", "FromJson", "the record of " + mName + " is not an object, skipped");
        return;
    }
    const IdReadScope reading;
    mReadingRecord = true;
    ReadChildren(JsonMember(record, "mChildList"), readIds, true);
    if (readIds)
        JsonRead(mId, JsonMember(record, "mId"));
    mTag.FromJson(JsonMember(record, "mTag"));
    JsonRead(mArchetype, JsonMember(record, "mArchetype"));
    JsonRead(mLocked, JsonMember(record, "mLocked"));
    const bool createDefaultCamera = JoinArchetype();
    LoadComponents(JsonMember(record, "mComponentMap"));
    AssignReadId(readIds);
    mReadingRecord = false;
    if (createDefaultCamera)
        CreateDefaultCamera();
}

void GameObject::AssignReadId(bool readIds)
{
    // The counter goes above every id read; the largest id would turn it over to 0, after
    // which new objects would take the ids of World and of the first objects again.
    if (readIds && mId == std::numeric_limits<uint32_t>::max())
    {
        Log::Error("GameObject", "FromJson", "the id of " + mName + " is out of range, a fresh one is used");
        mId = 0;
    }
    if (readIds && mId != 0 && IdInUse(mId))
        mId = 0;
    if (mId >= NextObjectId)
        NextObjectId = mId + 1;
    if (mId == 0)
        mId = NextObjectId++;
    if (ReadIds().built)
        ReadIds().holders[mId].push_back(this);
}

bool GameObject::IdInUse(uint32_t id) const
{
    ReadIdIndex& index = ReadIds();
    if (!index.built)
    {
        index.built = true;
        index.made.clear();
        for (GameObject* object : LiveObjects())
            index.holders[object->mId].push_back(object);
    }
    for (GameObject* object : index.made)
        index.holders[object->mId].push_back(object);
    index.made.clear();
    const auto found = index.holders.find(id);
    if (found == index.holders.end())
        return false;
    const GameObject* root = this;
    while (root->mParent != nullptr)
        root = root->mParent;
    for (const GameObject* holder : found->second)
    {
        // A killed object and its subtree give their ids up: the editor's redo brings an
        // object back under its old id before the next refresh deletes the old one. Objects
        // whose records are still being read hold provisional ids.
        if (holder != this && IsLive(holder) && holder->mId == id && !holder->mReadingRecord &&
            InLiveTree(holder, root))
            return true;
    }
    return false;
}

bool GameObject::JoinArchetype()
{
    if (mArchetype.empty())
        return false;
    if (Archetype* archetype = FindArchetype(mArchetype))
    {
        archetype->AddInstance(this);
        return false;
    }
    if (mArchetype == kDefaultCamera)
        return true;
    Log::Line("ERROR: Trying to implement object: " + mName + " , in archetype: " + mArchetype + " but not found");
    return false;
}

void GameObject::CreateDefaultCamera()
{
    // New levels are made from this archetype; a level that lacks it in its asset list
    // makes it again from its own camera, and records it there.
    Archetype* archetype = RegisterArchetype(kDefaultCamera);
    archetype->UpdateFromObject(this);
    archetype->AddInstance(this);
    archetype->Save();
}

void GameObject::LoadComponents(const Json::Value& componentMap, const std::vector<std::string>& leaveOut)
{
    if (!componentMap.isObject() && !componentMap.isNull())
        Log::Error("GameObject", "LoadComponents", "\"mComponentMap\" of " + mName + " is not an object, components skipped");
    else if (componentMap.isObject())
    {
        for (const std::string& name : componentMap.getMemberNames())
        {
            if (std::find(leaveOut.begin(), leaveOut.end(), name) != leaveOut.end())
                continue;
            const Json::Value& value = componentMap[name];
            if (!value.isObject() && !value.isNull())
            {
                Log::Error("GameObject", "LoadComponents", "the data of " + name + " in " + mName + " is not an object, skipped");
                continue;
            }
            if (ComponentBuilders().count(name) == 0)
            {
                Log::Line("Error: Factory, funtion LoadObjects: " + name + " builder not found");
                continue;
            }
            Component* built = BuildComponent(name);
            if (built == nullptr)
            {
                Log::Line("Error: Factory, funtion LoadObjects: " + name + " builder does not return a upcasteable to Component*");
                continue;
            }
            // An object keeps the component of a class it holds already.
            Component* component = AttachComponent(built);
            if (component == nullptr)
                continue;
            try
            {
                component->FromJson(value);
            }
            catch (const Json::Exception& error)
            {
                Log::Error("GameObject", "LoadComponents", "the data of " + name + " in " + mName + " could not be read: " + error.what());
            }
        }
    }
    ForEachComponent([](Component& component) { component.Init(); });
}

void GameObject::ApplyArchetypeJson(const Json::Value& json)
{
    if (!json.isObject())
    {
        Log::Error("GameObject", "ApplyArchetypeJson", "the archetype data for " + mName + " is not an object, skipped");
        return;
    }
    DestroyChildren();
    ReadChildren(JsonMember(json, "mChildList"), true, false);
    mTag.ClearTags();
    mTag.FromJson(JsonMember(json, "mTag"));

    const Transform2D* before = GetComponent<Transform2D>();
    const bool hadTransform = before != nullptr;
    const TransformData placement = hadTransform ? before->mWorldTransform : TransformData();
    DeleteComponents();
    LoadComponents(JsonMember(json, "mComponentMap"));

    // The archetype brings its own scale; position and orientation stay where they were.
    Transform2D* after = GetComponent<Transform2D>();
    if (hadTransform && after != nullptr)
    {
        after->SetWorldPos(placement.mPosition);
        after->SetWorldRotation(placement.mOrientation);
    }
}
