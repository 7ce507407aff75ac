// Group membership and event delivery shared by the three shapes. The script list is kept
// in step with the scripts' lifetimes through the engine hooks set up at the bottom: a
// script joins once when initialised and leaves when it is destroyed, so a contact is never
// delivered to a deleted script.
#include "physics/ColliderComponent.h"

#include "core/EngineHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Script.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "data/LvlSettings.h"
#include "data/Settings.h"
#include "graphics/Color.h"
#include "graphics/GraphicSys.h"
#include "graphics/LineRender.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/ColliderChanges.h"
#include "physics/CollisionSystem.h"
#include "physics/ContactManifold.h"
#include "physics/NarrowPhase.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"
#include "physics/WorldTransforms.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

DORVEL_ABSTRACT_COMPONENT(ColliderComponent, Component)

namespace
{
    // The colliders' own listener registry: colliders subscribe to it, nothing broadcasts.
    EventSystem& ColliderListeners()
    {
        // Built at the first call, so it exists before the first collider subscribes, whatever
        // order the files' static objects are set up in.
        static EventSystem registry;
        return registry;
    }

    void AttachScript(Component& collider, Script& script)
    {
        // The hook passes a plain Component, so the cast picks out the colliders and any other
        // component is passed over.
        if (auto* owner = dynamic_cast<ColliderComponent*>(&collider))
            owner->AddScript(&script);
    }

    void DetachScript(Component& collider, Script& script)
    {
        if (auto* owner = dynamic_cast<ColliderComponent*>(&collider))
            owner->RemoveScript(&script);
    }

    // The bool exists only so that its initialiser runs at program start and fills in the hooks;
    // its value carries nothing.
    const bool HooksInstalled = [] {
        EngineHooks::AttachScriptToCollider = &AttachScript;
        EngineHooks::DetachScriptFromCollider = &DetachScript;
        return true;
    }();
}

ColliderComponent::ColliderComponent(ColliderShape shape) : mShape(shape)
{
    ColliderListeners().Subscribe(this, EventSystem::EventName<EventSystem::CollisionEvent>());
}

ColliderComponent::~ColliderComponent()
{
    // Everything that holds this collider's address has to let go here. Without the Unwatch, for
    // example, the watch table would hand the dead pointer to the next ColliderChanges::Take.
    CollisionSystem::UnregisterCollider(this);
    ColliderChanges::Unwatch(this);
    ColliderListeners().Unsubscribe(this, EventSystem::EventName<EventSystem::CollisionEvent>());
}

void ColliderComponent::Update()
{
    if (Settings::Instance()->Debug && mActive)
        DebugDraw();
    // AddToGroupIfInRange returns true only when the collider joined just now, so one that joined
    // is not tested for leaving in the same update. One already listed gets false and goes on to
    // the leaving test.
    if (!AddToGroupIfInRange())
        RemoveFromGroupIfOutOfRange();
}

// Chooses the exact test from both shapes. A mixed pair has a single test with a fixed argument
// order, so the two colliders are swapped where needed to fit it. The manifold may be null when
// only the yes or no is wanted.
bool ColliderComponent::Collide(ColliderComponent* other, ContactManifold* manifold)
{
    // An inactive collider on either side means no contact, and the manifold is left as it was.
    if (!mActive || !other->mActive)
        return false;

    switch (mShape)
    {
    case ColliderShape::Circle:
    {
        auto* self = static_cast<CircleCollider*>(this);
        switch (other->mShape)
        {
        case ColliderShape::Circle: return CircleVsCircle(self, static_cast<CircleCollider*>(other), manifold);
        case ColliderShape::Box: return BoxVsCircle(static_cast<BoxCollider*>(other), self, manifold);
        case ColliderShape::OrientedBox: return CircleVsOBB(static_cast<OBBCollider*>(other), self, manifold);
        }
        return false;
    }
    case ColliderShape::Box:
    {
        auto* self = static_cast<BoxCollider*>(this);
        switch (other->mShape)
        {
        case ColliderShape::Circle: return BoxVsCircle(self, static_cast<CircleCollider*>(other), manifold);
        case ColliderShape::Box: return BoxVsBox(self, static_cast<BoxCollider*>(other), manifold);
        case ColliderShape::OrientedBox:
        {
            // BoxVsOBB takes the oriented box first, while here the plain box is the one asked.
            // The normal is therefore turned round to suit the swapped roles: one along +x comes
            // out along -x. Without a contact the manifold is not touched.
            const bool touching = BoxVsOBB(static_cast<OBBCollider*>(other), self, manifold);
            if (touching && manifold != nullptr)
                manifold->normal = -manifold->normal;
            return touching;
        }
        }
        return false;
    }
    case ColliderShape::OrientedBox:
    {
        auto* self = static_cast<OBBCollider*>(this);
        switch (other->mShape)
        {
        case ColliderShape::Circle: return CircleVsOBB(self, static_cast<CircleCollider*>(other), manifold);
        case ColliderShape::Box: return BoxVsOBB(self, static_cast<BoxCollider*>(other), manifold);
        case ColliderShape::OrientedBox: return OBBVsOBB(self, static_cast<OBBCollider*>(other), manifold);
        }
        return false;
    }
    }
    // Reached only if mShape is none of the three shapes.
    return false;
}

void ColliderComponent::ChangeCollisionTable(const std::string& name)
{
    // A negative index means the name is unknown; the collider then keeps the group it has.
    const int index = CollisionSystem::FindGroup(name);
    if (index < 0)
    {
        Log::Line("ERROR: In ColliderComponent in function ChangeCollisionTable, " + name +
                  " not existing collision group");
        return;
    }
    SetCollisionGroup(static_cast<uint8_t>(index));
}

void ColliderComponent::ShapeChanged()
{
    // Marking the transform is enough: Take finds this collider through the transform's watch key.
    // Before Init there is no transform to mark, and FinishInit calls this again once there is
    // one.
    if (mTransform != nullptr)
        mTransform->MarkMoved();
}

void ColliderComponent::SetCollisionGroup(uint8_t index)
{
    // A group chosen by index replaces a name kept from loading, so the next save writes the new
    // group and not the old name.
    mUnresolvedGroupName.clear();
    if (mListed)
    {
        // The order matters: the collider leaves while mCollisionGroup still holds the old index
        // and joins once it holds the new one. Moving from group 2 to 5, it is removed as a member
        // of 2 and added as a member of 5. mListed stays true throughout.
        CollisionSystem::RemoveFromGroupList(this);
        mCollisionGroup = index;
        CollisionSystem::AddToGroupList(this);
        return;
    }
    // An unlisted collider only stores the index; AddToGroupIfInRange uses it when the collider
    // comes into range.
    mCollisionGroup = index;
}

void ColliderComponent::HandleEvent(const EventSystem::Event* event)
{
    // The scripts listed when the event arrives hear it in list order. A handler may delete
    // a script (which then leaves the list and is skipped) without the ones after it being
    // passed over.
    const std::vector<Script*> listeners = mScripts;
    // The loop runs over the copy, so handlers may change mScripts freely; a script added
    // meanwhile first hears the next event.
    for (Script* script : listeners)
    {
        // Compares addresses only, so a script deleted by an earlier handler is never read.
        if (std::find(mScripts.begin(), mScripts.end(), script) == mScripts.end())
            continue;
        script->mHandlers.Dispatch(event);
        // Must come right after the dispatch: the next round would read mScripts, which is gone if
        // the handler destroyed this collider.
        if (CollisionSystem::DestroyedInPass(this))
            return;   // a script removed this very collider
    }
}

bool ColliderComponent::AddToGroupIfInRange()
{
    // Being listed already also gives false, so the result means "joined now", not "is in a
    // group".
    if (mListed || !CollisionSystem::HasGroup(mCollisionGroup))
        return false;
    const float x = WorldPosition().x;
    const LvlSettings* limits = LvlSettings::Instance();
    // Only x counts, and the limits themselves are outside: with limits -10 and 10, a collider at
    // exactly 10 does not join. A NaN position fails the comparison and stays out too.
    if (!(limits->mWorkingXDrawLimLeft < x && x < limits->mWorkingXDrawLimRight))
        return false;
    CollisionSystem::AddToGroupList(this);
    mListed = true;
    return true;
}

bool ColliderComponent::RemoveFromGroupIfOutOfRange()
{
    if (!mListed)
        return false;
    const float x = WorldPosition().x;
    const LvlSettings* limits = LvlSettings::Instance();
    // The margin keeps a collider hovering at the limit from joining and leaving over and over.
    // With a right limit of 10 and a margin of 2, it joins below 10 but leaves only beyond 12;
    // between the two it stays as it is.
    if (!(x < limits->mWorkingXDrawLimLeft - mMargin || x > limits->mWorkingXDrawLimRight + mMargin))
        return false;
    CollisionSystem::RemoveFromGroupList(this);
    mListed = false;
    return true;
}

void ColliderComponent::AddScript(Script* script)
{
    // Each script is held once, since a second entry would make it hear the same event twice.
    if (std::find(mScripts.begin(), mScripts.end(), script) == mScripts.end())
        mScripts.push_back(script);
}

void ColliderComponent::RemoveScript(Script* script)
{
    mScripts.erase(std::remove(mScripts.begin(), mScripts.end(), script), mScripts.end());
}

void ColliderComponent::InitTransformFirst()
{
    // Differs from InitBodyFirst only in which component is asked for first, and so in the order
    // they are added to an object that lacks both.
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mBody = mOwnerObj->GetOrAddComponent<RigidBody>();
    FinishInit();
}

void ColliderComponent::InitBodyFirst()
{
    mBody = mOwnerObj->GetOrAddComponent<RigidBody>();
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    FinishInit();
}

void ColliderComponent::FinishInit()
{
    FindParentTransform();
    // The transform may be another than at an earlier Init; what stood cached stands no more.
    ColliderChanges::Watch(this);
    ShapeChanged();
    // At load the world transforms are not computed yet; the group decision needs them.
    RefreshWorldTransforms(mOwnerObj);
    // On a repeated Init a collider that is already listed stays in its list, as this call then
    // does nothing.
    AddToGroupIfInRange();
    CollisionSystem::RegisterCollider(this);
}

void ColliderComponent::FindParentTransform()
{
    // Looked up anew at each Init, so an object that lost its parent ends with null and not the
    // earlier pointer.
    GameObject* parent = mOwnerObj->mParent;
    mParentTransform = parent != nullptr ? parent->GetComponent<Transform2D>() : nullptr;
}

void ColliderComponent::WriteCommonJson(Json::Value& member) const
{
    member["mActive"] = mActive;
    member["mGhost"] = mGhost;
    // A name that matched no group at loading is written back unchanged, so loading and saving
    // does not replace it with the name of the group in use.
    member["mCollisionGroup"] =
        mUnresolvedGroupName.empty() ? CollisionSystem::GroupName(mCollisionGroup) : mUnresolvedGroupName;
}

void ColliderComponent::ReadCommonJson(const Json::Value& member)
{
    // Each class reads its shape fields first: the pass must see them anew (undo and redo
    // restore through here too).
    ShapeChanged();
    JsonRead(mActive, JsonMember(member, "mActive"));
    JsonRead(mGhost, JsonMember(member, "mGhost"));
    // Stays empty when the key is missing, and then goes the same way as an unknown name.
    std::string name;
    JsonRead(name, JsonMember(member, "mCollisionGroup"));
    const int index = CollisionSystem::FindGroup(name);
    if (index < 0)
    {
        Log::Error("ColliderComponent", "FromJson", "'" + name + "' does not name a collision group");
        mUnresolvedGroupName = name;   // empty for a missing key: then group 0's name is written
        // The collider keeps the group it had; only the name is remembered, until
        // SetCollisionGroup clears it.
        return;
    }
    SetCollisionGroup(static_cast<uint8_t>(index));
}

void ColliderComponent::CommonEditor()
{
    ImGui::Checkbox("Active", &mActive);
    ImGui::Checkbox("Ghost", &mGhost);
    // Shows the group in force, even while an unresolved name is being kept for saving.
    const std::string current = CollisionSystem::GroupName(mCollisionGroup);
    if (ImGui::BeginCombo("Collision Group", current.c_str()))
    {
        for (std::size_t i = 0; i < CollisionSystem::GroupNames.size(); ++i)
        {
            // Selectable is true only in the frame of the click, so the group is set once per
            // choice.
            if (ImGui::Selectable(CollisionSystem::GroupNames[i].c_str(), false))
                SetCollisionGroup(static_cast<uint8_t>(i));
        }
        // ImGui wants EndCombo only when BeginCombo returned true, hence its place inside the if.
        ImGui::EndCombo();
    }
}

// Before Init there is no transform; this and the two getters below then answer as for an
// unscaled, unturned object at the origin.
glm::vec3 ColliderComponent::WorldPosition() const
{
    return mTransform != nullptr ? mTransform->mWorldTransform.mPosition : glm::vec3(0.0f);
}

glm::vec3 ColliderComponent::WorldScale() const
{
    return mTransform != nullptr ? mTransform->mWorldTransform.mScale : glm::vec3(1.0f);
}

float ColliderComponent::WorldOrientation() const
{
    return mTransform != nullptr ? mTransform->mWorldTransform.mOrientation : 0.0f;
}

glm::vec3 ColliderComponent::BoxWorldCenter(glm::vec2 offset) const
{
    const glm::vec3 position = WorldPosition();
    // Without an offset, scale and angle change nothing, so the sine and cosine are spared.
    if (offset.x == 0.0f && offset.y == 0.0f)
        return position;
    const glm::vec3 scale = WorldScale();
    const float angle = WorldOrientation();
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // The offset is scaled first, then turned, then added to the position. With position (10, 5),
    // scale (2, 1), a quarter turn and offset (1, 0), it becomes (2, 0), turns to (0, 2), and the
    // centre is (10, 7). Scaling after the turn would stretch along the world's axes instead of
    // the box's own.
    const float x = offset.x * scale.x;
    const float y = offset.y * scale.y;
    return {position.x + c * x - s * y, position.y + s * x + c * y, position.z};
}

glm::vec3 ColliderComponent::BoxWorldSize(glm::vec2 sizeMultiplier) const
{
    const glm::vec3 scale = WorldScale();
    // This is the size along the box's own axes, before any turn: multiplier (0.5, 1) with scale
    // (4, 2) gives 2 by 2.
    return {sizeMultiplier.x * scale.x, sizeMultiplier.y * scale.y, 1.0f};
}

namespace
{
    const Color DebugColor(1.0f, 0.0f, 0.0f, 1.0f);
}

void ColliderComponent::DrawRectangle(glm::vec3 centre, glm::vec3 size, float angle)
{
    LineRender* lines = GraphicSys::mLineRender;
    if (lines == nullptr)
        return;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Turns a corner given relative to the centre by the angle in radians, then moves it to the
    // centre. For a size of 4 by 2 the top left is (-2, 1); a quarter turn puts it at (-1, -2)
    // from the centre.
    auto corner = [&](float x, float y) {
        return glm::vec2(centre.x + c * x - s * y, centre.y + s * x + c * y);
    };
    const float hw = size.x * 0.5f;
    const float hh = size.y * 0.5f;
    const glm::vec2 topLeft = corner(-hw, hh), bottomLeft = corner(-hw, -hh);
    const glm::vec2 bottomRight = corner(hw, -hh), topRight = corner(hw, hh);
    lines->AddLine(topLeft, bottomLeft, DebugColor);
    lines->AddLine(bottomLeft, bottomRight, DebugColor);
    lines->AddLine(bottomRight, topRight, DebugColor);
    lines->AddLine(topRight, topLeft, DebugColor);
}

void ColliderComponent::DrawCircle(glm::vec3 centre, float radius)
{
    // As with rectangles, nothing is drawn while there is no line renderer.
    if (LineRender* lines = GraphicSys::mLineRender)
        lines->AddCircle(glm::vec2(centre.x, centre.y), radius, DebugColor);
}
