#include "game/levels/LoopingBG.h"

#include "core/GameObject.h"
#include "core/Log.h"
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
    if (x >= mLeftlimit && x <= mRightlimit)
        return;
    const float span = mRightlimit - mLeftlimit;
    if (span <= 0.0f)
    {
        if (!mBadLimitsLogged)
            Log::Error("LoopingBG", "Update", "\"" + mOwnerObj->mName + "\": the right limit is not right of the left one, it does not loop");
        mBadLimitsLogged = true;
        return;
    }
    // The step that carried the piece past one limit carries on past the other, so the tiles
    // of a strip keep their spacing however many times they go round, either way (a ship
    // backing up slides the strips right).
    x += x < mLeftlimit ? span : -span;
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
