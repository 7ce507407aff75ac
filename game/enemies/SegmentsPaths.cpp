/*
 * Stores one time offset for a body piece and carries it between the editor panel and JSON.
 */
#include "game/enemies/SegmentsPaths.h"

#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"

DORVEL_REGISTER_COMPONENT(SegmentsPaths, Script)

void SegmentsPaths::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void SegmentsPaths::OnEditor()
{
    GamePanel::Float(*this, "mOffsetTime", mOffsetTime);
}

void SegmentsPaths::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mOffsetTime, componentMap["SegmentsPaths"]["mOffsetTime"]);
}

void SegmentsPaths::FromJson(const Json::Value& value)
{
    // ToJson nests the field under the component's name, while this reads it directly, so the
    // value passed in must be that inner object.
    JsonRead(mOffsetTime, JsonMember(value, "mOffsetTime"));
}
