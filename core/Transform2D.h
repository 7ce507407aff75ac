#pragma once
// Places an object in the plane: a local transform relative to the parent object and a
// world transform derived from it. Manager::UpdateWorldTransforms recomputes every world
// transform once per frame, parents first; the setters recompute their own transform at
// once (descendants follow at the next full recomputation). Angles are radians about z.
//
// Composition scales a child's offset along the parent's rotated axes, without shear, so a
// child's world z is always 0 and its world scale z 1; a root's world transform is its
// local one, z included. A zero scale anywhere maps to 0 rather than to a division by zero.
//
// A transform can be watched (the collision pass watches those its colliders stand on, so
// that it reads only the colliders that moved): every write that changes a watched world
// transform lists it once in the moved list, until the watcher takes the list.
#include "core/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

struct TransformData
{
    glm::vec3 mPosition{0.0f, 0.0f, 0.0f};
    glm::vec3 mScale{1.0f, 1.0f, 1.0f};
    float mOrientation = 0.0f;

    // translate(position) * rotateZ(orientation) * scale, x or y scale negated by a flip.
    glm::mat4 GetModelMatrix(bool flipX = false, bool flipY = false) const;
    // scale(1/sx, 1/sy, 0) * rotateZ(-orientation) * translate(-position); 1/0 reads as 0.
    glm::mat4 GetInverseMatrix() const;
    // The cosine and sine of the orientation: computed once, they serve every child.
    struct Turn
    {
        float cosine = 1.0f, sine = 0.0f;
    };
    Turn GetTurn() const;
    // The world transform of a child with the local transform under the parent's world one.
    static TransformData Compose(const TransformData& parent, const TransformData& local);
    // The same with the parent's turn computed already.
    static TransformData Compose(const TransformData& parent, const Turn& parentTurn, const TransformData& local);

    bool operator==(const TransformData& other) const = default;
};

class Transform2D : public Component
{
    DORVEL_COMPONENT(Transform2D)

    Transform2D() = default;
    Transform2D(const glm::vec2& position, const glm::vec2& scale, float orientation);
    ~Transform2D() override;

    // The inspector's "Position", "Scale" and "Orientation" (degrees) fields.
    void OnEditor() override;
    // Writes "Transform2D" / "mLocalTransform" into the component map, with x moved back by
    // what the object's scrolling scripts have moved it since the level started.
    void ToJson(Json::Value& componentMap) const override;
    // Reads "mLocalTransform" from the component's value; the world transform follows later.
    void FromJson(const Json::Value& value) override;

    // world = parent's world composed with local, or local without a parent transform.
    void UpdateWorldTransform();
    // Set the world value and derive the local one from the parent's world transform.
    void SetWorldPos(const glm::vec3& position);
    void SetWorldScale(const glm::vec3& scale);
    void SetWorldRotation(float orientation);
    // Recomputes the world transform, then sets the world scale to it plus the delta.
    void AddWorldScale(const glm::vec3& delta);
    // Recomputes the world transform, then moves the world position by the displacement
    // (the local one follows): UpdateWorldTransform and SetWorldPos in one, for the bodies'
    // steps and pushes, which do this for every moving object of every frame.
    void TranslateWorld(const glm::vec3& displacement);
    // Re-derives the local transform from the current world one (after a change of parent).
    void KeepWorldTransform();
    // Stores a world transform (the setters and the whole-tree recomputation write through it),
    // listing a watched transform as moved when the value changes.
    void AssignWorld(const TransformData& world);

    // Change tracking. The watcher gives the transforms it watches a key of its own (0: not
    // watched). MarkMoved lists a watched transform for the watcher's next TakeMoved (each
    // transform once); every write above that changes the world value calls it.
    uint32_t WatchKey() const { return mWatch.key; }
    void SetWatchKey(uint32_t key) { mWatch.key = key; }
    void MarkMoved();
    // Whether any watched transform moved since the last TakeMoved.
    static bool AnyMoved() { return !sMovedList.empty(); }
    // Appends the moved transforms to the list given (each once) and starts a new list.
    static void TakeMoved(std::vector<Transform2D*>& into);
    // Called when a watched transform is destroyed, with its key. Set by the watcher.
    static void (*WatchedDestroyed)(uint32_t key);

    // A world point into this transform's frame: translation and rotation only, z 0.
    glm::vec3 WorldToLocal(const glm::vec3& point) const;
    // A point of this transform's frame into the world: rotation, then translation.
    glm::vec3 LocalToWorld(const glm::vec3& point) const;
    // A vector turned by the world orientation.
    glm::vec3 RotateToWorld(const glm::vec3& vector) const;

    // The parent object's transform, or null without owner, parent or transform there.
    Transform2D* GetParentTransform() const;

    TransformData mLocalTransform;
    TransformData mWorldTransform;

    // Called by the inspector panel before it changes the transform, so the editor can
    // record the edit for undo. Does nothing until the editor sets it.
    static void (*RecordEdit)(Component& component);

private:
    // The parent transform for a setter; a missing owner is reported under the setter's name.
    Transform2D* ParentForSetter(const char* function) const;
    // The world transform the local one gives under the parent's (or alone without one).
    TransformData ComposedWorld(const Transform2D* parent) const;
    // Stores the world transform and derives the local position from its position.
    void StoreWorldPosition(const Transform2D* parent, const TransformData& world);
    // Destroyed transforms leave a null behind, so a list being taken never holds a dangling one.
    // Constant-initialised (no guard to test on every move), main thread only.
    static inline std::vector<Transform2D*> sMovedList;

    // The watch belongs to this transform alone: a copy starts unwatched and unlisted.
    struct Watch
    {
        static constexpr uint32_t NotListed = 0xffffffffu;
        uint32_t key = 0;
        uint32_t listedAt = NotListed;
        Watch() = default;
        Watch(const Watch&) {}
        Watch& operator=(const Watch&) { return *this; }
    };
    Watch mWatch;
};

// The point through the transform's world position, scale and orientation; the point
// unchanged for a null transform.
glm::vec3 TransformPoint(const Transform2D* transform, const glm::vec3& point);
