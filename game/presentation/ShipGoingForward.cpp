/*
 * Advances the object's local x each frame and turns two positions on that path into camera
 * events. mChasing links them: it is set when the chase starts, and the hangar event is sent only
 * while it is set. The TranslateToHangar event then switches the script off, which ends the
 * movement.
 */
#include "game/presentation/ShipGoingForward.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"

DORVEL_REGISTER_COMPONENT(ShipGoingForward, Script)

ShipGoingForward::ShipGoingForward()
{
    GameEvents::Listen(this, &ShipGoingForward::OnTranslateToHangar);
}

ShipGoingForward::~ShipGoingForward()
{
    GameEvents::Unlisten<TranslateToHangarEvent>(this);
}

void ShipGoingForward::Update()
{
    float& x = mOwnerObj->GetOrAddComponent<Transform2D>()->mLocalTransform.mPosition.x;
    x += mVelocity * DeltaTime;
    // With mPlayer set the object only moves, so the ship and its rider do not both send the
    // camera events.
    if (mPlayer)
        return;
    // With mStartCamera 100 and mChangeToHangar 300, the chase is sent at the first x above 100,
    // and mChasing stops it from being sent again.
    if (!mChasing && mStartCamera < x && x < mChangeToHangar)
    {
        GameEvents::Send(CameraChaseShip{});
        mChasing = true;
    }
    if (mChasing && x > mChangeToHangar)
    {
        GameEvents::Send(GoToHangar{});
        // Cleared so the event is not repeated; the chase cannot restart either while x stays
        // beyond mChangeToHangar.
        mChasing = false;
    }
}

void ShipGoingForward::OnEditor()
{
    GamePanel::Float(*this, "mVelocity", mVelocity, 1.0f);
    GamePanel::Float(*this, "mStartCamera", mStartCamera, 1.0f);
    GamePanel::Float(*this, "mChangeToHangar", mChangeToHangar, 1.0f);
    GamePanel::Check(*this, "mPlayer", mPlayer);
}

void ShipGoingForward::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["ShipGoingForward"];
    JsonWrite(mVelocity, member["mVelocity"]);
    JsonWrite(mStartCamera, member["mStartCamera"]);
    JsonWrite(mChangeToHangar, member["mChangeToHangar"]);
    JsonWrite(mPlayer, member["mPlayer"]);
}

void ShipGoingForward::FromJson(const Json::Value& value)
{
    JsonRead(mVelocity, JsonMember(value, "mVelocity"));
    JsonRead(mStartCamera, JsonMember(value, "mStartCamera"));
    JsonRead(mChangeToHangar, JsonMember(value, "mChangeToHangar"));
    JsonRead(mPlayer, JsonMember(value, "mPlayer"));
}
