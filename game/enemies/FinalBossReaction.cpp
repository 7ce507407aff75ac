/*
 * Compares the object's local y with the ship's every frame and picks one of three outcomes:
 * inside the tolerance band the timer is cleared, outside it the timer first fills up to
 * mReactionTime, and after that y moves at mReactionVel. The rush events flip mActive and touch
 * the timer, so they share their state with Update.
 */
#include "game/enemies/FinalBossReaction.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/levels/WorldMovement.h"

DORVEL_REGISTER_COMPONENT(FinalBossReaction, Script)

FinalBossReaction::FinalBossReaction()
{
    GameEvents::Listen(this, &FinalBossReaction::OnStartRush);
    GameEvents::Listen(this, &FinalBossReaction::OnEndRush);
}

FinalBossReaction::~FinalBossReaction()
{
    GameEvents::Unlisten<StartRushShip>(this);
    GameEvents::Unlisten<EndRushShip>(this);
}

void FinalBossReaction::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void FinalBossReaction::OnAwake()
{
    GameObject* ship = Manager::FindObject("Ship");
    mShipTransform = ship ? ship->GetComponent<Transform2D>() : nullptr;
    if (!mShipTransform)
        Log::Error("FinalBossReaction", "OnAwake", "no object \"Ship\": \"" + mOwnerObj->mName + "\" stays at its height");
    if (WorldMovement* movement = mOwnerObj->GetOrAddComponent<WorldMovement>())
        movement->mScrolling = false;
}

void FinalBossReaction::Update()
{
    // Without a ship there is no height to follow, so the object keeps its own.
    if (!mShipTransform)
        return;
    float& y = mTransform->mLocalTransform.mPosition.y;
    const float shipY = mShipTransform->mLocalTransform.mPosition.y;
    if (y > shipY - Tolerance && y < shipY + Tolerance)
    {
        mTimer = 0.0f;
        return;
    }
    // The timer stays full while the object moves, so the wait is paid once per chase. With the
    // defaults, a gap of 1 unit closes after about 0.3 s of waiting and 0.5 s of moving.
    if (mTimer < mReactionTime)
    {
        mTimer += DeltaTime;
        return;
    }
    y += (y > shipY ? -1.0f : 1.0f) * mReactionVel * DeltaTime;
}

void FinalBossReaction::OnStartRush(const StartRushShip*)
{
    mActive = false;
}

void FinalBossReaction::OnEndRush(const EndRushShip*)
{
    mActive = true;
    // A value past mReactionTime skips the wait in Update, so the first frame off the ship's
    // height already moves.
    mTimer = mReactionTime + 1.0f;
}

void FinalBossReaction::OnEditor()
{
    GamePanel::Float(*this, "Reaction velocity", mReactionVel);
    GamePanel::Float(*this, "Reaction time", mReactionTime);
}

void FinalBossReaction::ToJson(Json::Value& componentMap) const
{
    Json::Value& object = componentMap["FinalBossReaction"];
    JsonWrite(mReactionVel, object["mReactionVel"]);
    JsonWrite(mReactionTime, object["mReactionTime"]);
}

void FinalBossReaction::FromJson(const Json::Value& value)
{
    JsonRead(mReactionVel, JsonMember(value, "mReactionVel"));
    JsonRead(mReactionTime, JsonMember(value, "mReactionTime"));
}
