/*
 * The constructor subscribes to ShipForward, and that event sets the mActive flag which Initialize
 * cleared. Update integrates speed and position but does not test the flag itself.
 */
#include "game/levels/TutorialShipMovement.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"

DORVEL_REGISTER_COMPONENT(TutorialShipMovement, Script)

TutorialShipMovement::TutorialShipMovement() { GameEvents::Listen(this, &TutorialShipMovement::ActivateOnEvent); }

// The subscription holds this object's address, so it has to end with the object.
TutorialShipMovement::~TutorialShipMovement() { GameEvents::Unlisten<ShipForward>(this); }

void TutorialShipMovement::Initialize()
{
    mTransform = mOwnerObj->GetComponent<Transform2D>();
    mActive = false;
    mCurrentSpeed = 0.0f;
}

// Repeated events only set the same flag again; the speed already gathered is kept.
void TutorialShipMovement::ActivateOnEvent(const ShipForward*) { mActive = true; }

// The position moves by the speed of the previous frame, then the speed grows.
void TutorialShipMovement::Update()
{
    if (mTransform)
        mTransform->mLocalTransform.mPosition.x += DeltaTime * mCurrentSpeed;
    // With acceleration 2 and frames of 0.5, the first frame moves 0 and leaves speed 1, and the
    // second moves 0.5 and leaves speed 2.
    mCurrentSpeed += mAcceleration * DeltaTime;
}

void TutorialShipMovement::OnEditor() { GamePanel::Float(*this, "Acceleration", mAcceleration); }

void TutorialShipMovement::ToJson(Json::Value& componentMap) const { componentMap["TutorialShipMovement"]["mAcceleration"] = mAcceleration; }

void TutorialShipMovement::FromJson(const Json::Value& value) { JsonRead(mAcceleration, JsonMember(value, "mAcceleration")); }
