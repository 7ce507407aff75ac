/*
 * Stores camera shots as JSON and computes the motion from one view to another. A director calls
 * Start once, then Advance each frame, and feeds Linear or Eased into Position and Width while
 * Advance returns true. The glide only calculates: the caller applies the results, for the width
 * through SetCameraWidth.
 */
#include "game/presentation/CameraState.h"

#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"

#include <imgui.h>

CameraState CameraState::FromJson(const Json::Value& value)
{
    // mStep is not part of the JSON, so a shot that is read back has an empty one.
    CameraState shot;
    JsonRead(shot.mPos, JsonMember(value, "mPos"));
    JsonRead(shot.mZoom, JsonMember(value, "mZoom"));
    JsonRead(shot.mInterpolationTime, JsonMember(value, "mInterpolationTime"));
    return shot;
}

Json::Value CameraState::ToJson() const
{
    Json::Value value(Json::objectValue);
    JsonWrite(mPos, value["mPos"]);
    JsonWrite(mZoom, value["mZoom"]);
    JsonWrite(mInterpolationTime, value["mInterpolationTime"]);
    return value;
}

float EaseInOutQuad(float timer, float time)
{
    if (time <= 0.0f)
        return 1.0f;
    // t runs from 0 to 2 so that each half of the travel has its own parabola. With a time of 4,
    // timer 1 gives 0.125, timer 2 gives 0.5 and timer 3 gives 0.875.
    const float t = 2.0f * timer / time;
    if (t < 1.0f)
        return 0.5f * t * t;
    return 0.5f * (2.0f - (t - 1.0f)) * (t - 1.0f) + 0.5f;
}

void CameraGlide::Start(const glm::vec3& from, float fromWidth, const CameraState& shot)
{
    // The shot's values are copied, so later edits to the shot do not affect a glide under way.
    // Calling this during a glide replaces it from the given position.
    mStart = from;
    mTarget = shot.mPos;
    mStartWidth = fromWidth;
    mTargetWidth = shot.mZoom;
    mTime = shot.mInterpolationTime;
    mTimer = 0.0f;
    mMoving = true;
}

float CameraGlide::Linear() const
{
    return mTime > 0.0f ? mTimer / mTime : 1.0f;
}

float CameraGlide::Eased() const
{
    return EaseInOutQuad(mTimer, mTime);
}

glm::vec3 CameraGlide::Position(float factor) const
{
    return mStart + (mTarget - mStart) * factor;
}

float CameraGlide::Width(float factor) const
{
    return mStartWidth + (mTargetWidth - mStartWidth) * factor;
}

bool CameraGlide::Advance(float dt)
{
    if (!mMoving)
        return false;
    mTimer += dt;
    // A time of 0 or less still returns true once, and both factors are then 1, so the camera
    // jumps to the target in a single frame.
    if (mTime <= 0.0f || mTimer >= mTime)
        mMoving = false;
    return true;
}

float CameraWidth(const Transform2D* cameraTransform)
{
    return cameraTransform ? cameraTransform->mLocalTransform.mScale.x : 0.0f;
}

void SetCameraWidth(Transform2D& cameraTransform, float width)
{
    glm::vec3& scale = cameraTransform.mLocalTransform.mScale;
    // The ratio has to be taken before scale.x is overwritten. A 16 by 9 camera set to width 32
    // gets height 18.
    const float aspect = scale.x != 0.0f ? scale.y / scale.x : 1.0f;
    scale.x = width;
    scale.y = width * aspect;
}

bool CameraShotPanel(Component& owner, const char* node, CameraState& shot, const std::function<bool()>& positionFields)
{
    // A closed node must return before TreePop, which may only match an open one.
    if (!ImGui::TreeNode(node))
        return false;
    bool changed = false;
    if (positionFields)
        changed |= positionFields();
    // The |= evaluates its right side even when changed is already true, so the later fields are
    // still drawn after an edit.
    changed |= GamePanel::Float(owner, "Zoom", shot.mZoom, 1.0f);
    changed |= GamePanel::Float(owner, "Interpolation Time", shot.mInterpolationTime, 1.0f);
    ImGui::TreePop();
    return changed;
}
