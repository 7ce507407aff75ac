/*
 * Keeps the list of named cameras and converts between world and window coordinates. Init lists a
 * camera under its object's name and gives it the transform whose world values GetViewProjection
 * turns into a matrix; ScreenToWorld inverts that same matrix. The zoom is the transform's local
 * scale, so a larger value shows more of the world.
 */
#include "graphics/Camera.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "platform/WindowManager.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <imgui.h>

#include <algorithm>

DORVEL_REGISTER_COMPONENT(Camera, Component)

void (*Camera::RecordEdit)(Component& component) = nullptr;

namespace
{
// Holds plain pointers in Init order and owns none of them, so the destructor has to take its
// camera off.
std::vector<Camera*> CameraList;

// 1 / v, or 0 for a zero scale, so a collapsed camera gives a degenerate matrix rather than
// infinities.
float Reciprocal(float v)
{
    return v == 0.0f ? 0.0f : 1.0f / v;
}

// Archetypes made at (0, 0) appear where the first listed camera looks; the data area
// cannot see cameras, so the list answers for it.
GameObject* FirstCameraOwner()
{
    return CameraList.empty() ? nullptr : CameraList.front()->mOwnerObj;
}

// Exists for its initialiser, which installs the hook during static initialisation.
const bool CameraOwnerHookInstalled = [] {
    Archetype::FirstCameraOwner = &FirstCameraOwner;
    return true;
}();
}

Camera::Camera()
{
    WindowManager* window = WindowManager::Instance();
    mViewport = window->GetCurrentViewport();
    // Without a current viewport the first one serves; with none at all mViewport is null.
    if (mViewport == nullptr && !window->GetViewports().empty())
        mViewport = window->GetViewports().front();
}

Camera::~Camera()
{
    const auto found = std::find(CameraList.begin(), CameraList.end(), this);
    // A camera that Init refused, or that ClearCameraList dropped, is not on the list.
    if (found != CameraList.end())
        CameraList.erase(found);
}

void Camera::Init()
{
    if (mOwnerObj == nullptr)
        return;
    // A camera initialised again (its object's components reloaded) is already listed.
    if (std::find(CameraList.begin(), CameraList.end(), this) != CameraList.end())
        return;
    // Must follow the check for this camera itself, whose own name would otherwise count as a
    // duplicate. A refused camera gets neither mName nor mTransform here.
    if (FindByName(mOwnerObj->mName, true) != nullptr)
    {
        Log::Error("Camera", "Init", "a camera already exists with this name. (" + mOwnerObj->mName + ")");
        return;
    }
    mName = mOwnerObj->mName;
    CameraList.push_back(this);
    // Made when missing: a camera on an object without a transform views from the origin
    // instead of reading through a null pointer every frame.
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

Camera* Camera::FindByName(const std::string& name, bool quiet)
{
    for (Camera* camera : CameraList)
        if (camera->mName == name)
            return camera;
    if (!quiet)
        Log::Line("WARNING: in file Camera in function Init: No camera exists with this name. (" + name + ")");
    return nullptr;
}

const std::vector<Camera*>& Camera::GetCameraList()
{
    return CameraList;
}

// Forgets the cameras without deleting them; Init can list one again.
void Camera::ClearCameraList()
{
    CameraList.clear();
}

glm::mat4 Camera::ViewProjection(const glm::vec3& position, const glm::vec2& scale, float orientation,
                                 float windowWidth, float windowHeight)
{
    const float aspect = windowWidth == 0.0f ? 1.0f : windowHeight / windowWidth;
    // Each glm call multiplies on the right, so a point is first moved, then turned, then scaled.
    // In a 1600 x 900 window at scale 10, unrotated, a point 10 above the camera lands at y 1, the
    // top edge, and one about 17.8 to the right lands at x 1.
    glm::mat4 vp = glm::scale(glm::mat4(1.0f), glm::vec3(aspect, 1.0f, 1.0f));
    vp = glm::scale(vp, glm::vec3(Reciprocal(scale.x), Reciprocal(scale.y), 1.0f));
    vp = glm::rotate(vp, -orientation, glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::translate(vp, -position);
}

glm::vec3 Camera::ScreenToWorld(const glm::mat4& viewProjection, const glm::vec2& windowPosition, float windowWidth,
                                float windowHeight)
{
    // A zero scale leaves a matrix that cannot be inverted, so the origin is returned.
    if (glm::determinant(viewProjection) == 0.0f || windowWidth == 0.0f || windowHeight == 0.0f)
        return glm::vec3(0.0f);
    // Window y runs down and clip y up: in an 800 x 600 window (0, 0) becomes (-1, 1) and (400,
    // 300) becomes (0, 0). The matrix has no perspective, so no division by w is needed.
    const glm::vec4 ndc(windowPosition.x / windowWidth * 2.0f - 1.0f, 1.0f - windowPosition.y / windowHeight * 2.0f,
                        0.0f, 1.0f);
    return glm::vec3(glm::inverse(viewProjection) * ndc);
}

glm::mat4 Camera::GetViewProjection() const
{
    const TransformData world = mTransform == nullptr ? TransformData() : mTransform->mWorldTransform;
    const WindowManager* window = WindowManager::Instance();
    return ViewProjection(world.mPosition, glm::vec2(world.mScale), world.mOrientation, float(window->GetWidth()),
                          float(window->GetHeight()));
}

glm::vec3 Camera::ScreenToWorld(const glm::vec2& windowPosition) const
{
    const WindowManager* window = WindowManager::Instance();
    return ScreenToWorld(GetViewProjection(), windowPosition, float(window->GetWidth()), float(window->GetHeight()));
}

void Camera::OnEditor()
{
    Transform2D* transform = mOwnerObj == nullptr ? nullptr : mOwnerObj->GetComponent<Transform2D>();
    if (transform == nullptr)
        return;
    float zoom = transform->mLocalTransform.mScale.x;
    ImGui::InputFloat("Zoom", &zoom, 0.5f, 0.5f, "%.3f", ImGuiInputTextFlags_CharsScientific);
    if (zoom == transform->mLocalTransform.mScale.x)
        return;
    // Called before the change, so the callback still finds the old zoom in the transform.
    if (RecordEdit != nullptr)
        RecordEdit(*this);
    SetZoom(zoom);
}

void Camera::SetZoom(float zoom)
{
    Transform2D* transform = mOwnerObj == nullptr ? nullptr : mOwnerObj->GetComponent<Transform2D>();
    if (transform == nullptr)
        return;
    glm::vec3& scale = transform->mLocalTransform.mScale;
    // A camera collapsed in x has no ratio to keep; its height stays as it is.
    if (scale.x != 0.0f)
        scale.y = scale.y / scale.x * zoom;
    // Set last, because the ratio above needs the old x: scale (4, 2) at zoom 6 becomes (6, 3).
    scale.x = zoom;
}

void Camera::ToJson(Json::Value& componentMap) const
{
    Json::Value& value = componentMap["Camera"];
    JsonWrite(mActive, value["mActive"]);
    JsonWrite(mClearBack, value["mClearBack"]);
}

void Camera::FromJson(const Json::Value& value)
{
    JsonRead(mActive, JsonMember(value, "mActive"));
    JsonRead(mClearBack, JsonMember(value, "mClearBack"));
    // The viewport is not saved; loading moves the camera to the first one, whatever the
    // constructor chose.
    std::vector<Viewport*>& viewports = WindowManager::Instance()->GetViewports();
    if (!viewports.empty())
        mViewport = viewports.front();
}
