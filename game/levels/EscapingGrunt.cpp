/*
 * Moves a grunt along mPath once ActivateEscapingGrunts arrives. The constructor subscribes,
 * Initialize switches the component off and OnActivate switches it on; Update then advances
 * mElapsed and places the grunt at the path's point plus the ship's position, which OnAwake looked
 * up.
 */
#include "game/levels/EscapingGrunt.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "graphics/SpineAnimation.h"

DORVEL_REGISTER_COMPONENT(EscapingGrunt, Script)

EscapingGrunt::EscapingGrunt()
{
    GameEvents::Listen<ActivateEscapingGrunts>(this, &EscapingGrunt::OnActivate);
}

EscapingGrunt::~EscapingGrunt()
{
    // Must match the subscription, or events would go to a destroyed object.
    GameEvents::Unlisten<ActivateEscapingGrunts>(this);
}

void EscapingGrunt::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    // Still until the escape is announced.
    mActive = false;
}

void EscapingGrunt::OnAwake()
{
    GameObject* ship = Manager::FindObject("Ship");
    mShip = ship ? ship->GetComponent<Transform2D>() : nullptr;
}

void EscapingGrunt::OnActivate(const ActivateEscapingGrunts*)
{
    // mElapsed is not reset, so a second announcement does not restart the route.
    mActive = true;
}

void EscapingGrunt::Update()
{
    mElapsed += DeltaTime;
    // The empty test has to come first, as back() needs an element. The last segment's start ends
    // the route: with starts at 0, 2 and 5 the grunt is hidden from 5 seconds on.
    if (mPath.mSegments.empty() || mElapsed >= mPath.mSegments.back().StartTime)
    {
        if (SpineAnimation* look = mOwnerObj->GetComponent<SpineAnimation>())
            look->mVisible = false;
        return;
    }
    if (!mShip)
    {
        Log::Error("EscapingGrunt", "Update", "no \"Ship\": the grunt stays where it is");
        // Switching off also keeps the error from being logged on every update.
        mActive = false;
        return;
    }
    mTransform->mLocalTransform.mPosition = mPath.GetPositionAtTime(mElapsed) + mShip->mWorldTransform.mPosition;
}

void EscapingGrunt::OnEditor()
{
    mPath.OnEditor(mTransform ? mTransform->mLocalTransform.mPosition : glm::vec3(0.0f), false);
}

void EscapingGrunt::ToJson(Json::Value& componentMap) const
{
    mPath.ToJson(componentMap["EscapingGrunt"]["mPath"]);
}

void EscapingGrunt::FromJson(const Json::Value& value)
{
    mPath.FromJson(JsonMember(value, "mPath"));
}
