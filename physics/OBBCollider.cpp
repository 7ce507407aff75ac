/*
 * Describes a box that turns with its owner: shared box helpers give the centre and size, and the
 * angle is the owner's plus a local one. The editor and the JSON functions work on the same three
 * local fields, and an edit to them is announced through ShapeChanged once, after all the widgets
 * have run.
 */
#include "physics/OBBCollider.h"

#include "core/GameObject.h"
#include "data/JsonHelpers.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(OBBCollider, ColliderComponent)

namespace
{
    constexpr float DegreesPerRadian = 57.29578f;
    constexpr float RadiansPerDegree = 0.017453292f;
}

OBBCollider::OBBCollider() : ColliderComponent(ColliderShape::OrientedBox)
{
}

void OBBCollider::Init()
{
    InitBodyFirst();
}

void OBBCollider::OnEditor()
{
    bool changed = ImGui::InputFloat2("Offset", &mOffset.x, "%.3f");
    // With |= the widget is drawn even when the one before it reported a change.
    changed |= ImGui::InputFloat2("Size", &mSizeMultiplier.x, "%.1f");
    float degrees = mOrientation * DegreesPerRadian;
    if (ImGui::InputFloat("Orientation [deg]", &degrees, 3.0f, 0.0f, "%.3f"))
    {
        // Written back only on an edit, so the stored angle does not drift through repeated
        // conversion; 90 becomes about 1.5708.
        mOrientation = degrees * RadiansPerDegree;
        changed = true;
    }
    if (changed)
        ShapeChanged();
    CommonEditor();
}

void OBBCollider::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["OBBCollider"];
    JsonWrite(mOffset, member["mOffset"]);
    JsonWrite(mSizeMultiplier, member["mSizeMultiplier"]);
    JsonWrite(mOrientation, member["mOrientation"]);
    WriteCommonJson(member);
}

void OBBCollider::FromJson(const Json::Value& value)
{
    JsonRead(mOffset, JsonMember(value, "mOffset"));
    JsonRead(mSizeMultiplier, JsonMember(value, "mSizeMultiplier"));
    JsonRead(mOrientation, JsonMember(value, "mOrientation"));
    ReadCommonJson(value);
}

void OBBCollider::DebugDraw()
{
    DrawRectangle(GetWorldCenter(), GetWorldSize(), GetAngle());
}

glm::vec3 OBBCollider::GetWorldCenter() const
{
    return BoxWorldCenter(mOffset);
}

glm::vec3 OBBCollider::GetWorldSize() const
{
    return BoxWorldSize(mSizeMultiplier);
}

// The sum is not wrapped: 6 from the owner plus 1 gives 7, beyond a full turn.
float OBBCollider::GetAngle() const
{
    return WorldOrientation() + mOrientation;
}
