/*
 * Slides a bar vertically when a Cinematic event arrives. The event handler stores start, target
 * and a fresh timer and sets mActive; Update interpolates between the two and clears mActive once
 * the time is up. Initialize has to run before OnAwake, which reads the transform it fetches.
 */
#include "game/presentation/BlackBar.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"

DORVEL_REGISTER_COMPONENT(BlackBar, Script)

BlackBar::BlackBar()
{
    GameEvents::Listen(this, &BlackBar::OnCinematic);
}

BlackBar::~BlackBar()
{
    GameEvents::Unlisten<Cinematic>(this);
}

void BlackBar::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void BlackBar::OnAwake()
{
    // The height at waking is the one that an "off" event returns to.
    mRestY = mTransform->mLocalTransform.mPosition.y;
    mActive = false;
}

void BlackBar::OnCinematic(const Cinematic* event)
{
    // The constructor already listens, so an event can arrive before Initialize has set the
    // transform.
    if (!mTransform)
        return;
    mStartY = mTransform->mLocalTransform.mPosition.y;
    mTargetY = event->on ? mYInsideCamera : mRestY;
    mTimer = 0.0f;
    mActive = true;
}

void BlackBar::Update()
{
    mTimer += DeltaTime;
    // A glide of no length lands at once.
    const float ratio = mMoveTime > 0.0f ? mTimer / mMoveTime : 1.0f;
    // From 10 to 6 with a quarter of the time gone: 10 + (6 - 10) * 0.25 = 9.
    mTransform->mLocalTransform.mPosition.y = mStartY + (mTargetY - mStartY) * ratio;
    if (mTimer > mMoveTime)
        mActive = false;
}

void BlackBar::OnEditor()
{
    GamePanel::Check(*this, "Up Bar", mUp);
    GamePanel::Float(*this, "Y Inside the camera", mYInsideCamera);
}

void BlackBar::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["BlackBar"];
    JsonWrite(mUp, member["mUp"]);
    JsonWrite(mYInsideCamera, member["mYInsideCamera"]);
}

void BlackBar::FromJson(const Json::Value& value)
{
    JsonRead(mUp, JsonMember(value, "mUp"));
    JsonRead(mYInsideCamera, JsonMember(value, "mYInsideCamera"));
}
