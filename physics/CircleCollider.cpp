/*
 * Gives the shared collider code its circle: a centre and radius worked out afresh from the
 * transform at each call, and the editing and saving of the two shape fields. Because the broad
 * phase keeps bounds between passes, both the editor and the loading path end in ShapeChanged when
 * those fields are written.
 */
#include "physics/CircleCollider.h"

#include "core/GameObject.h"
#include "data/JsonHelpers.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(CircleCollider, ColliderComponent)

CircleCollider::CircleCollider() : ColliderComponent(ColliderShape::Circle)
{
}

void CircleCollider::Init()
{
    InitTransformFirst();
}

void CircleCollider::OnEditor()
{
    // The |= below still draws the offset field when this one changed; a short-circuiting || would
    // skip it for that frame.
    bool changed = ImGui::InputFloat("mRadiusMultiplier", &mRadiusMultiplier, 0.1f, 0.0f, "%.3f");
    changed |= ImGui::InputFloat2("Offset", &mOffset.x, "%.3f");
    if (changed)
        ShapeChanged();
    CommonEditor();
}

void CircleCollider::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["CircleCollider"];
    JsonWrite(mOffset, member["mOffset"]);
    JsonWrite(mRadiusMultiplier, member["mRadiusMultiplier"]);
    WriteCommonJson(member);
}

void CircleCollider::FromJson(const Json::Value& value)
{
    // Both shape fields are read before ReadCommonJson, which announces the change for them.
    JsonRead(mOffset, JsonMember(value, "mOffset"));
    JsonRead(mRadiusMultiplier, JsonMember(value, "mRadiusMultiplier"));
    ReadCommonJson(value);
}

void CircleCollider::DebugDraw()
{
    DrawCircle(GetWorldCenter(), GetRadius());
}

glm::vec3 CircleCollider::GetWorldCenter() const
{
    // The world position already holds the parent's transform, so the offset is simply
    // added (neither scaled nor turned).
    const glm::vec3 position = WorldPosition();
    return {position.x + mOffset.x, position.y + mOffset.y, 0.0f};
}

glm::vec3 CircleCollider::GetWorldSize() const
{
    return glm::vec3(0.0f);
}

float CircleCollider::GetRadius() const
{
    // With the default multiplier 0.5, a world x scale of 4 gives a radius of 2; the y scale plays
    // no part.
    return mRadiusMultiplier * WorldScale().x;
}
