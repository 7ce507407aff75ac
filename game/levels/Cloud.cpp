/*
 * Moves its transform left by mSpeed each second and puts it back at the right end after the left
 * one.
 */
#include "game/levels/Cloud.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"

DORVEL_REGISTER_COMPONENT(Cloud, Script)

void Cloud::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void Cloud::Update()
{
    float& x = mTransform->mLocalTransform.mPosition.x;
    x -= mSpeed * DeltaTime;
    // The overshoot is dropped: -280.5 becomes exactly 1320. The loop is 1600 units, 80 seconds at
    // speed 20.
    if (x < LeftEnd)
        x = RightEnd;
}

void Cloud::OnEditor()
{
    GamePanel::Float(*this, "Speed", mSpeed, 0.2f);
}

void Cloud::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mSpeed, componentMap["Cloud"]["mSpeed"]);
}

void Cloud::FromJson(const Json::Value& value)
{
    JsonRead(mSpeed, JsonMember(value, "mSpeed"));
}
