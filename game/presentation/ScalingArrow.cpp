/*
 * Resizes and repositions the arrow each frame from the HUD camera's width, and toggles its sprite
 * on the help action. The order in Update matters: the world scale is set first, then the local
 * length is read back to work out the position.
 */
#include "game/presentation/ScalingArrow.h"

#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/presentation/HudCamera.h"
#include "graphics/SpriteComponent.h"
#include "platform/InputActions.h"

#include <cmath>

DORVEL_REGISTER_COMPONENT(ScalingArrow, Script)

void ScalingArrow::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mSprite = mOwnerObj->GetOrAddComponent<SpriteComponent>();
}

void ScalingArrow::OnAwake()
{
    if (!mCamera)
        mCamera = HudCamera::Find("ScalingArrow", mCameraLogged);
    // Starts hidden, so the first help action shows it.
    mSprite->mVisible = false;
}

void ScalingArrow::Update()
{
    // Comes before the camera check, so the arrow still toggles when no camera was found.
    if (ActionHelp())
        mSprite->mVisible = !mSprite->mVisible;
    if (!mCamera)
        return;
    mTransform->SetWorldScale(glm::vec3(mLenFactor * HudCamera::Width(mCamera), mTransform->mWorldTransform.mScale.y, 1.0f));
    const float angle = mTransform->mLocalTransform.mOrientation;
    const float half = mTransform->mLocalTransform.mScale.x / 2.0f;
    // The centre is moved half a length along the arrow's angle, which keeps its near end on the
    // parent's origin: length 10 at angle 0 puts the centre at (5, 0).
    mTransform->mLocalTransform.mPosition = glm::vec3(std::cos(angle) * half, std::sin(angle) * half, 0.0f);
}

void ScalingArrow::OnEditor()
{
    GamePanel::Float(*this, "lenght factor", mLenFactor);
}

void ScalingArrow::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mLenFactor, componentMap["ScalingArrow"]["mLenFactor"]);
}

void ScalingArrow::FromJson(const Json::Value& value)
{
    JsonRead(mLenFactor, JsonMember(value, "mLenFactor"));
}
