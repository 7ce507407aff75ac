/*
 * Shows and hides a help picture and a dark filter together when the help action fires. Initialize
 * gets the transform that OnAwake reads, so it has to run first. OnAwake hides both sprites and
 * takes the picture's proportions from its world scale; Update toggles them and, while the picture
 * is visible, resizes it to the camera.
 */
#include "game/presentation/StationHelpOverlay.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "game/presentation/HudCamera.h"
#include "graphics/SpriteComponent.h"
#include "platform/InputActions.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(StationHelpOverlay, Script)

namespace
{
    constexpr float FilterZ = -50.0f;
    constexpr float OverlayZ = -55.0f;
    constexpr float FilterScale = 4.0f;
    constexpr float FilterDim = 0.3f;
}

void StationHelpOverlay::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void StationHelpOverlay::SetUpFilter()
{
    // The whole scene is searched first, then the children of "Camera". If neither has the filter,
    // mFilter stays null and the picture works without it.
    GameObject* filter = Manager::FindObject("overlayFilter");
    if (!filter)
        if (GameObject* camera = Manager::FindObject("Camera"))
            filter = camera->FindChild("overlayFilter");
    if (!filter)
    {
        Log::Error("StationHelpOverlay", "OnAwake", "no object \"overlayFilter\": the help view does not dim the screen");
        return;
    }
    Transform2D* transform = filter->GetOrAddComponent<Transform2D>();
    transform->mLocalTransform.mPosition = glm::vec3(0.0f);
    transform->mLocalTransform.mScale = glm::vec3(FilterScale, FilterScale, 1.0f);
    mFilter = filter->GetOrAddComponent<SpriteComponent>();
    mFilter->mColor = Color(0.0f, 0.0f, 0.0f, FilterDim);
    mFilter->mVisible = false;
    mFilter->mFlip = false;
    mFilter->mFlipY = false;
    mFilter->SetRenderLayer("HUD");
    mFilter->SetZ(FilterZ);
    filter->mTag.AddTag("DontSerialize");
    filter->mLocked = true;
}

void StationHelpOverlay::OnAwake()
{
    mSprite = mOwnerObj->GetOrAddComponent<SpriteComponent>();
    if (!mCamera)
        mCamera = HudCamera::Find("StationHelpOverlay", mCameraLogged);
    SetUpFilter();
    mSprite->mFlip = false;
    mSprite->mFlipY = false;
    mSprite->SetRenderLayer("HUD");
    mSprite->SetZ(OverlayZ);
    mSprite->mVisible = false;
    mOwnerObj->mLocked = true;
    const glm::vec3& scale = mTransform->mWorldTransform.mScale;
    // Height over width, so 4 wide and 2 high gives 0.5. A zero on either axis becomes 1, because
    // Update divides by it.
    mAspect = scale.x != 0.0f ? scale.y / scale.x : 1.0f;
    if (mAspect == 0.0f)
        mAspect = 1.0f;
    mStartScale = mTransform->mLocalTransform.mScale;
    mStartCameraWidth = HudCamera::Width(mCamera);
}

void StationHelpOverlay::Update()
{
    if (ActionHelp())
    {
        const bool show = !mSprite->mVisible;
        mSprite->mVisible = show;
        // The filter copies the picture's new state instead of flipping its own, so the two stay
        // in step.
        if (mFilter)
            mFilter->mVisible = show;
    }
    if (mSprite->mVisible && mCamera)
    {
        const float width = HudCamera::Width(mCamera);
        // The tenth is the height, and the width follows from the aspect: a camera 20 wide with
        // aspect 0.5 gives 2 high and 4 wide.
        mTransform->SetWorldScale(glm::vec3(WidthShare * width / mAspect, WidthShare * width, 1.0f));
    }
}

void StationHelpOverlay::OnEditor()
{
    ImGui::Text("Shown with the help action");
}

void StationHelpOverlay::ToJson(Json::Value& componentMap) const
{
    componentMap["StationHelpOverlay"] = Json::Value(Json::nullValue);
}
