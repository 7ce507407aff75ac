/*
 * Connects the box's offset and size multiplier to the editor, to JSON and to the world-space
 * queries, which work out centre and size anew at each call.
 */
#include "physics/BoxCollider.h"

#include "core/GameObject.h"
#include "data/JsonHelpers.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(BoxCollider, ColliderComponent)

BoxCollider::BoxCollider() : ColliderComponent(ColliderShape::Box)
{
}

void BoxCollider::Init()
{
    InitTransformFirst();
}

void BoxCollider::OnEditor()
{
    // InputFloat2 writes two floats from this address, so it relies on x and y being adjacent.
    bool changed = ImGui::InputFloat2("Size", &mSizeMultiplier.x, "%.3f");
    // Unlike ||, |= still makes this call when the size changed, so the offset field is drawn
    // either way.
    changed |= ImGui::InputFloat2("Offset", &mOffset.x, "%.3f");
    if (changed)
        ShapeChanged();
    CommonEditor();
}

void BoxCollider::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["BoxCollider"];
    JsonWrite(mOffset, member["mOffset"]);
    JsonWrite(mSizeMultiplier, member["mSizeMultiplier"]);
    WriteCommonJson(member);
}

void BoxCollider::FromJson(const Json::Value& value)
{
    // The keys must match those ToJson writes, or saved values are not found again.
    JsonRead(mOffset, JsonMember(value, "mOffset"));
    JsonRead(mSizeMultiplier, JsonMember(value, "mSizeMultiplier"));
    ReadCommonJson(value);
}

void BoxCollider::DebugDraw()
{
    DrawRectangle(GetWorldCenter(), GetWorldSize(), 0.0f);
}

glm::vec3 BoxCollider::GetWorldCenter() const
{
    return BoxWorldCenter(mOffset);
}

glm::vec3 BoxCollider::GetWorldSize() const
{
    return BoxWorldSize(mSizeMultiplier);
}
