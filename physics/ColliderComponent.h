#pragma once
// The shape of an object in one named collision group. The collision pass tests the
// colliders of group pairs its table joins, pushes solid pairs apart through their rigid
// bodies and hands started/persisted/ended events to both colliders; each collider passes
// them on to the scripts of its object.
//
// Group membership follows the level's working draw limits: a collider joins its group's
// list once its object is strictly inside them and leaves it only when it is more than
// mMargin beyond them, so objects at the edge do not flicker in and out of the pass.
#include "core/Component.h"
#include "core/EventSystem.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

class RigidBody;
class Script;
class Transform2D;
struct ContactManifold;

// Fixed by each shape's constructor; any other value collides with nothing.
enum class ColliderShape : uint8_t
{
    Circle = 0,
    Box = 1,
    OrientedBox = 2,
};

class ColliderComponent : public Component, public EventSystem::Listener
{
    DORVEL_COMPONENT(ColliderComponent)

    explicit ColliderComponent(ColliderShape shape);
    ~ColliderComponent() override;

    // Keeps the group-list membership in step with the draw limits; outlines the shape
    // when the setting Debug is on.
    void Update() override;

    // The narrow-phase test of this collider against the other, chosen by the two shapes.
    // The manifold's normal points from this collider to the other, except when this is a
    // circle and the other a box: then from the other to this circle.
    virtual bool Collide(ColliderComponent* other, ContactManifold* manifold);
    // Outlines the shape through the debug line batch.
    virtual void DebugDraw() = 0;
    // The shape's centre in world space.
    virtual glm::vec3 GetWorldCenter() const = 0;
    // The shape's width and height in world space ((0, 0, 0) for a circle).
    virtual glm::vec3 GetWorldSize() const = 0;
    // Moves the collider to the group of that name; an unknown name logs and changes nothing.
    virtual void ChangeCollisionTable(const std::string& name);

    // Passes a collision event to the handler map of every script in the list.
    void HandleEvent(const EventSystem::Event* event) override;

    // Joins the group's list when not listed and strictly inside the draw limits.
    bool AddToGroupIfInRange();
    // Leaves the group's list when listed and more than the margin beyond a limit.
    bool RemoveFromGroupIfOutOfRange();

    // Tells the collision pass that a shape field (offset, size, radius, own orientation)
    // changed, so that it reads this collider's bounds again: every writer of those fields
    // calls it once done. Moves of the transform need no call.
    void ShapeChanged();

    // Moves the collider to group index (already checked), relisting it when it was listed.
    void SetCollisionGroup(uint8_t index);
    // Changes only the index, for the tables' own renumbering when groups come and go.
    void RenumberGroup(uint8_t index) { mCollisionGroup = index; }

    // The script list, kept by Script::Init and the script's destructor.
    void AddScript(Script* script);
    void RemoveScript(Script* script);

    ColliderShape GetShape() const { return mShape; }
    uint8_t GetCollisionGroup() const { return mCollisionGroup; }
    bool IsListed() const { return mListed; }
    void SetListed(bool listed) { mListed = listed; }

    bool mGhost = false;
    Transform2D* mTransform = nullptr;       // the owner's, set by Init
    Transform2D* mParentTransform = nullptr; // the owner's parent's, null under World
    RigidBody* mBody = nullptr;              // the owner's, set by Init
    std::vector<Script*> mScripts;           // the owner's scripts, in the order they joined
    float mMargin = 10.0f;

    // Scratch of the broad phase: the memory (SweepOrder id) that last placed this collider
    // and its index in that memory's list.
    // mSweepShared: some other memory placed it before (it moved lists, or two lists hold it).
    uint64_t mSweepOrderId = 0;
    uint32_t mSweepIndex = 0;
    bool mSweepShared = false;
    // Scratch of the broad phase: the number of the pass that took this collider's last told
    // change (see ColliderChanges).
    uint64_t mChangedInPass = 0;
    // The key of the transform this collider watches (see ColliderChanges), 0 for none.
    uint32_t mWatchKey = 0;
    // Scratch of the bounds of a turned box: the angle they were last computed for (none at
    // first) and the sizes of its cosine and sine.
    mutable float mBoundsAngle = std::numeric_limits<float>::quiet_NaN();
    mutable float mBoundsCos = 1.0f;
    mutable float mBoundsSin = 0.0f;

protected:
    // Init of the box and the circle: transform, body, parent transform, group, list.
    void InitTransformFirst();
    // Init of the oriented box: the same with the body taken before the transform.
    void InitBodyFirst();

    // The common JSON keys after a class's own: "mActive", "mGhost", "mCollisionGroup".
    void WriteCommonJson(Json::Value& member) const;
    // Reads them, and tells the collision pass that the shape read before may be new.
    void ReadCommonJson(const Json::Value& member);
    // The common end of every panel: "Active", "Ghost" and the "Collision Group" combo.
    void CommonEditor();

    // The box rule shared by BoxCollider and OBBCollider: the offset scaled and turned with
    // the owner, and the size scaled but never turned.
    glm::vec3 BoxWorldCenter(glm::vec2 offset) const;
    glm::vec3 BoxWorldSize(glm::vec2 sizeMultiplier) const;
    // Outlines a rectangle turned by angle about its centre in the debug colour, edges
    // top-left to bottom-left, bottom-left to bottom-right, bottom-right to top-right and
    // top-right to top-left.
    static void DrawRectangle(glm::vec3 centre, glm::vec3 size, float angle);
    static void DrawCircle(glm::vec3 centre, float radius);

    // World placement of the owner (zero without a transform).
    glm::vec3 WorldPosition() const;
    glm::vec3 WorldScale() const;
    float WorldOrientation() const;

private:
    void FinishInit();
    void FindParentTransform();

    ColliderShape mShape;
    uint8_t mCollisionGroup = 0;
    bool mListed = false;
    // The group name read from data that names no group of the loaded table; written back
    // unchanged so that saving a level whose table failed to load loses no group names.
    std::string mUnresolvedGroupName;
};
