#include "game/levels/LoopingBG.h"

#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"

DORVEL_REGISTER_COMPONENT(LoopingBG, Script)

void LoopingBG::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void LoopingBG::Update()
{
    float& x = mTransform->mLocalTransform.mPosition.x;
    if (x < mLeftlimit)
        x = mRightlimit;
}

void LoopingBG::OnEditor()
{
    GamePanel::Float(*this, "Left Limit", mLeftlimit);
    GamePanel::Float(*this, "Right Limit", mRightlimit);
}

void LoopingBG::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["LoopingBG"];
    JsonWrite(mLeftlimit, member["mLeftlimit"]);
    JsonWrite(mRightlimit, member["mRightlimit"]);
}

void LoopingBG::FromJson(const Json::Value& value)
{
    JsonRead(mLeftlimit, JsonMember(value, "mLeftlimit"));
    JsonRead(mRightlimit, JsonMember(value, "mRightlimit"));
}
