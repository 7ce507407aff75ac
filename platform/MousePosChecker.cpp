/*
 * Copies the shared MousePosition, converted by the camera, into the object's transform on each
 * update. Init caches both pointers, and Update does nothing while either is null.
 */
#include "platform/MousePosChecker.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "graphics/Camera.h"
#include "platform/InputManager.h"

DORVEL_REGISTER_COMPONENT(MousePosChecker, Component)

void MousePosChecker::Init()
{
    if (!mOwnerObj)
        return;
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    // The lookup is not repeated, so a camera object created after Init is not picked up.
    if (GameObject* camera = Manager::FindObject("Camera"))
        mCamera = camera->GetComponent<Camera>();
    else
        Log::Line("Could not get the camera for the mouse pos checker");
}

void MousePosChecker::Update()
{
    if (mCamera && mTransform)
        mTransform->mLocalTransform.mPosition = mCamera->ScreenToWorld(glm::vec2(MousePosition));
}

void MousePosChecker::ToJson(Json::Value& componentMap) const
{
    componentMap["MousePosChecker"] = Json::Value(Json::nullValue);
}
