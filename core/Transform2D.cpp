/*
 * Converts between local and world transforms and keeps the shared list of watched transforms that
 * moved. UpdateWorldTransform goes from local to world through Compose. The world setters go the
 * other way: they store the wanted world value and derive the local one from the parent's stored
 * world transform, so that one has to be up to date first. Both ways store through AssignWorld,
 * which is where a watched transform enters the moved list. Saving, loading and the inspector
 * panel work on the local transform and leave the world one as it was.
 */
#include "core/Transform2D.h"

#include "core/EngineGlobals.h"
#include "core/GameHooks.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "data/JsonHelpers.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <imgui.h>

#include <cmath>

DORVEL_REGISTER_COMPONENT(Transform2D, Component)

void (*Transform2D::RecordEdit)(Component&) = [](Component&) {};
// Starts as a function that does nothing rather than as null, so the destructor can call it
// without a test.
void (*Transform2D::WatchedDestroyed)(uint32_t) = [](uint32_t) {};

namespace
{
    const glm::vec3 kAxisZ(0.0f, 0.0f, 1.0f);

    float ReciprocalOrZero(float value)
    {
        return value == 0.0f ? 0.0f : 1.0f / value;
    }

    glm::vec3 RotateZ(const glm::vec3& v, float angle)
    {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        return glm::vec3(c * v.x - s * v.y, s * v.x + c * v.y, v.z);
    }

    // The distance the object's scrolling scripts have moved it since the level started.
    float ScrollCorrectionX(const GameObject& owner)
    {
        // The flags are tested one by one, so several scripts on one object add up: at a distance
        // of 100, a parallaxLevelX of 0.5 adds 50 and an islandLevelX of 0.2 takes off 20, which
        // leaves 30.
        const GameHooks::ScrollFields fields = GameHooks::ReadScrollFields(owner);
        const float distance = static_cast<float>(ShipDistance);
        const float time = static_cast<float>(LevelTime);
        float correction = 0.0f;
        if (fields.hasParallax)
            correction += distance * fields.parallaxLevelX;
        if (fields.hasWorldMovement)
            correction += time * fields.independentSpeed + distance * fields.speed;
        if (fields.hasActiveIsland)
            correction -= distance * fields.islandLevelX;
        return correction;
    }

    // Kept out of the setters, which run for every moving object of every frame.
    [[gnu::noinline, gnu::cold]] void ReportNoOwner(const char* function)
    {
        Log::Error("Transform2D", function, "mOwnerObj is nullptr!");
    }
}

glm::mat4 TransformData::GetModelMatrix(bool flipX, bool flipY) const
{
    const glm::vec3 scale(flipX ? -mScale.x : mScale.x, flipY ? -mScale.y : mScale.y, mScale.z);
    glm::mat4 model = glm::translate(glm::mat4(1.0f), mPosition);
    model = glm::rotate(model, mOrientation, kAxisZ);
    return glm::scale(model, scale);
}

glm::mat4 TransformData::GetInverseMatrix() const
{
    // The z factor of 0 flattens what passes through, so StoreWorldPosition gives a child a local
    // z of 0.
    const glm::vec3 inverseScale(ReciprocalOrZero(mScale.x), ReciprocalOrZero(mScale.y), 0.0f);
    glm::mat4 inverse = glm::scale(glm::mat4(1.0f), inverseScale);
    inverse = glm::rotate(inverse, -mOrientation, kAxisZ);
    return glm::translate(inverse, -mPosition);
}

TransformData::Turn TransformData::GetTurn() const
{
    return Turn{std::cos(mOrientation), std::sin(mOrientation)};
}

TransformData TransformData::Compose(const TransformData& parent, const TransformData& local)
{
    return Compose(parent, parent.GetTurn(), local);
}

TransformData TransformData::Compose(const TransformData& parent, const Turn& parentTurn, const TransformData& local)
{
    const float c = parentTurn.cosine;
    const float s = parentTurn.sine;
    // The offset is scaled before it is turned. Under a parent at (10, 0) with scale 2 and a
    // quarter turn, a child at local (3, 0) gets the offset (6, 0), which turns into (0, 6) and
    // lands at world (10, 6).
    const float offsetX = local.mPosition.x * parent.mScale.x;
    const float offsetY = local.mPosition.y * parent.mScale.y;

    TransformData world;
    world.mPosition = glm::vec3(parent.mPosition.x + c * offsetX - s * offsetY,
                                parent.mPosition.y + s * offsetX + c * offsetY, 0.0f);
    world.mScale = glm::vec3(local.mScale.x * parent.mScale.x, local.mScale.y * parent.mScale.y, 1.0f);
    world.mOrientation = local.mOrientation + parent.mOrientation;
    return world;
}

Transform2D::Transform2D(const glm::vec2& position, const glm::vec2& scale, float orientation)
{
    mLocalTransform.mPosition = glm::vec3(position, 0.0f);
    mLocalTransform.mScale = glm::vec3(scale, 1.0f);
    mLocalTransform.mOrientation = orientation;
    mWorldTransform = mLocalTransform;
    UpdateWorldTransform();
}

Transform2D::~Transform2D()
{
    // The slot is set to null and not erased, because listed transforms remember their index and
    // erasing would shift those behind it.
    if (mWatch.listedAt != Watch::NotListed)
        sMovedList[mWatch.listedAt] = nullptr;
    if (mWatch.key != 0)
        WatchedDestroyed(mWatch.key);
}

void Transform2D::MarkMoved()
{
    // A transform already listed returns here, so several moves between two TakeMoved calls leave
    // one entry.
    if (mWatch.key == 0 || mWatch.listedAt != Watch::NotListed)
        return;
    mWatch.listedAt = static_cast<uint32_t>(sMovedList.size());
    sMovedList.push_back(this);
}

void Transform2D::TakeMoved(std::vector<Transform2D*>& into)
{
    for (Transform2D* transform : sMovedList)
    {
        if (transform == nullptr)
            continue;
        // Without this reset the next move would not be listed, and the destructor would write to
        // a slot of a list that has since been cleared.
        transform->mWatch.listedAt = Watch::NotListed;
        into.push_back(transform);
    }
    sMovedList.clear();
}

void Transform2D::AssignWorld(const TransformData& world)
{
    // NaN never equals itself, so a transform gone NaN counts as moving: the safe side.
    if (mWatch.key != 0 && !(world == mWorldTransform))
        MarkMoved();
    mWorldTransform = world;
}

// A missing owner is reported but does not stop the setter: the parent comes back null and the
// transform is treated as a root, with the same value written to world and local.
Transform2D* Transform2D::ParentForSetter(const char* function) const
{
    if (!mOwnerObj)
        ReportNoOwner(function);
    return GetParentTransform();
}

Transform2D* Transform2D::GetParentTransform() const
{
    if (!mOwnerObj || !mOwnerObj->mParent)
        return nullptr;
    return mOwnerObj->mParent->GetComponent<Transform2D>();
}

TransformData Transform2D::ComposedWorld(const Transform2D* parent) const
{
    return parent ? TransformData::Compose(parent->mWorldTransform, mLocalTransform) : mLocalTransform;
}

void Transform2D::StoreWorldPosition(const Transform2D* parent, const TransformData& world)
{
    AssignWorld(world);
    if (!parent)
    {
        mLocalTransform.mPosition = world.mPosition;
        return;
    }
    // Undoes Compose: world (10, 6) under a parent at (10, 0) with scale 2 and a quarter turn
    // becomes (0, 6), turned back (6, 0), halved (3, 0). On an axis where the parent's scale is 0
    // the local position becomes 0.
    const glm::vec4 local = parent->mWorldTransform.GetInverseMatrix() * glm::vec4(world.mPosition, 1.0f);
    mLocalTransform.mPosition = glm::vec3(local);
}

void Transform2D::UpdateWorldTransform()
{
    AssignWorld(ComposedWorld(GetParentTransform()));
}

void Transform2D::SetWorldPos(const glm::vec3& position)
{
    const Transform2D* parent = ParentForSetter("SetWorldPos");
    // Scale and orientation stay as last stored, even if the local transform has changed since;
    // TranslateWorld composes afresh instead.
    TransformData world = mWorldTransform;
    world.mPosition = position;
    StoreWorldPosition(parent, world);
}

void Transform2D::TranslateWorld(const glm::vec3& displacement)
{
    const Transform2D* parent = ParentForSetter("TranslateWorld");
    // Composing here takes in local changes the stored world transform has not seen yet, and the
    // result is stored once, after the displacement is added.
    TransformData world = ComposedWorld(parent);
    world.mPosition += displacement;
    StoreWorldPosition(parent, world);
}

void Transform2D::SetWorldScale(const glm::vec3& scale)
{
    const Transform2D* parent = ParentForSetter("SetWorldScale");
    TransformData world = mWorldTransform;
    world.mScale = scale;
    AssignWorld(world);
    if (!parent)
    {
        mLocalTransform.mScale = scale;
        return;
    }
    // A parent flattened to 0 on an axis has no meaningful child scale there; 0 keeps the
    // numbers finite, as the inverse matrix does.
    const glm::vec3& parentScale = parent->mWorldTransform.mScale;
    // Divides the parent's scale out: a world scale of 6 under a parent scale of 2 gives a local
    // scale of 3.
    mLocalTransform.mScale = glm::vec3(scale.x * ReciprocalOrZero(parentScale.x), scale.y * ReciprocalOrZero(parentScale.y), 1.0f);
}

void Transform2D::SetWorldRotation(float orientation)
{
    const Transform2D* parent = ParentForSetter("SetWorldRotation");
    TransformData world = mWorldTransform;
    world.mOrientation = orientation;
    AssignWorld(world);
    mLocalTransform.mOrientation = parent ? orientation - parent->mWorldTransform.mOrientation : orientation;
}

void Transform2D::AddWorldScale(const glm::vec3& delta)
{
    // SetWorldScale keeps the stored position and orientation, so a stale world transform would
    // carry over into those as well as into the sum.
    UpdateWorldTransform();
    SetWorldScale(mWorldTransform.mScale + delta);
}

void Transform2D::KeepWorldTransform()
{
    // The owner's mParent must already be the new parent, since each setter looks it up again. The
    // world value is written back unchanged, so a watched transform is not listed as moved unless
    // it holds a NaN.
    const TransformData world = mWorldTransform;
    SetWorldPos(world.mPosition);
    SetWorldScale(world.mScale);
    SetWorldRotation(world.mOrientation);
}

glm::vec3 Transform2D::WorldToLocal(const glm::vec3& point) const
{
    const glm::vec3 offset(point.x - mWorldTransform.mPosition.x, point.y - mWorldTransform.mPosition.y, 0.0f);
    return RotateZ(offset, -mWorldTransform.mOrientation);
}

glm::vec3 Transform2D::LocalToWorld(const glm::vec3& point) const
{
    // Scale is left out, unlike in TransformPoint: with scale 2 and no turn, the point (1, 0)
    // lands one unit from the position here and two units away there.
    return RotateZ(point, mWorldTransform.mOrientation) + mWorldTransform.mPosition;
}

glm::vec3 Transform2D::RotateToWorld(const glm::vec3& vector) const
{
    return RotateZ(vector, mWorldTransform.mOrientation);
}

void Transform2D::ToJson(Json::Value& componentMap) const
{
    glm::vec3 position = mLocalTransform.mPosition;
    if (mOwnerObj)
        position.x += ScrollCorrectionX(*mOwnerObj);

    Json::Value& local = componentMap["Transform2D"]["mLocalTransform"];
    JsonWrite(position, local["mPosition"]);
    JsonWrite(mLocalTransform.mOrientation, local["mOrientation"]);
    JsonWrite(mLocalTransform.mScale, local["mScale"]);
}

void Transform2D::FromJson(const Json::Value& value)
{
    const Json::Value& local = JsonMember(value, "mLocalTransform");
    JsonRead(mLocalTransform.mPosition, JsonMember(local, "mPosition"));
    JsonRead(mLocalTransform.mScale, JsonMember(local, "mScale"));
    JsonRead(mLocalTransform.mOrientation, JsonMember(local, "mOrientation"));
}

void Transform2D::OnEditor()
{
    float position[2] = {mLocalTransform.mPosition.x, mLocalTransform.mPosition.y};
    float scale[2] = {mLocalTransform.mScale.x, mLocalTransform.mScale.y};
    float degrees = glm::degrees(mLocalTransform.mOrientation);

    ImGui::InputFloat2("Position", position, "%.3f");
    // A camera's zoom lives in its scale; the camera's own panel edits it.
    const bool showScale = !(mOwnerObj && mOwnerObj->GetComponentByTypeName("Camera"));
    // While the field is hidden, the scale array keeps the stored values, so it neither counts as
    // a change nor alters the scale below.
    if (showScale)
        ImGui::InputFloat2("Scale", scale, "%.3f");
    ImGui::InputFloat("Orientation", &degrees, 3.0f, 3.0f, "%.3f");

    // Both sides go through the same conversion, so an untouched angle compares exactly equal.
    const bool turned = degrees != glm::degrees(mLocalTransform.mOrientation);
    const bool changed = position[0] != mLocalTransform.mPosition.x || position[1] != mLocalTransform.mPosition.y ||
                         scale[0] != mLocalTransform.mScale.x || scale[1] != mLocalTransform.mScale.y || turned;
    if (!changed)
        return;

    // Has to run before the writes below, while the component still holds the old values.
    RecordEdit(*this);
    // z is not shown in the panel and keeps its value.
    mLocalTransform.mPosition.x = position[0];
    mLocalTransform.mPosition.y = position[1];
    mLocalTransform.mScale.x = scale[0];
    mLocalTransform.mScale.y = scale[1];
    // Radians to degrees and back is not exact; an untouched angle keeps its stored value.
    if (turned)
        mLocalTransform.mOrientation = glm::radians(degrees);
}

glm::vec3 TransformPoint(const Transform2D* transform, const glm::vec3& point)
{
    if (!transform)
        return point;
    const TransformData& world = transform->mWorldTransform;
    const float c = std::cos(world.mOrientation);
    const float s = std::sin(world.mOrientation);
    const float x = point.x * world.mScale.x;
    const float y = point.y * world.mScale.y;
    // The point's own z is dropped; the result carries the transform's world z.
    return glm::vec3(x * c - y * s + world.mPosition.x, y * c + x * s + world.mPosition.y, world.mPosition.z);
}
