#pragma once
// Camera shots and the glide between them, shared by every scripted camera director (the
// boss fight's, the end game's, the hub's and level 2's). A director holds a fixed set of
// named shots, each a position, a camera width and a travel time, and glides the camera
// from wherever it is to one of them. Each director decides what a shot's position means
// (absolute, or an offset from the ship) and which factor (linear or eased) moves what; the
// timer, the easing and the width change live here so that they agree everywhere.
#include <json/json.h>

#include <glm/vec3.hpp>

#include <functional>

class Component;
class Transform2D;

// One camera shot.
struct CameraState
{
    glm::vec3 mPos{0.0f};
    // The camera's width at the shot: its transform's scale x.
    float mZoom = 0.0f;
    // Seconds the travel to the shot takes.
    float mInterpolationTime = 0.0f;
    // Empty unless a director assigns one.
    std::function<void()> mStep;

    // {"mPos": {"x", "y", "z"}, "mZoom", "mInterpolationTime"}; a missing key reads as 0.
    static CameraState FromJson(const Json::Value& value);
    Json::Value ToJson() const;
};

// 0 at the start, 0.5 half-way and 1 at the end, slow at both ends. A time of 0 or less
// counts as already arrived.
float EaseInOutQuad(float timer, float time);

// The glide record each director holds: from where, to where, and how far along.
struct CameraGlide
{
    glm::vec3 mStart{0.0f};
    glm::vec3 mTarget{0.0f};
    float mTime = 0.0f;
    float mTimer = 0.0f;
    float mStartWidth = 0.0f;
    float mTargetWidth = 0.0f;
    bool mMoving = false;

    // Starts a glide from the camera's position and width to the shot.
    void Start(const glm::vec3& from, float fromWidth, const CameraState& shot);
    // timer / time; 1 when the time is 0 or less.
    float Linear() const;
    float Eased() const;
    glm::vec3 Position(float factor) const;
    float Width(float factor) const;
    // Adds dt to the timer. Returns true while this frame still takes the moving branch (the
    // frame on which the timer reaches the time included) and ends the move after it.
    bool Advance(float dt);
};

// The camera's width, its transform's scale x. 0 without a transform.
float CameraWidth(const Transform2D* cameraTransform);
// Changes the camera's width and keeps its aspect: scale y follows scale x by the ratio
// they had. A camera whose width was 0 takes the width as its height too.
void SetCameraWidth(Transform2D& cameraTransform, float width);

// An inspector node for one shot: "Zoom" and "Interpolation Time" (step 1, "%.3f"), after
// the position fields the caller draws inside the open node through `positionFields`.
// Records the owner for undo before a changed value is written. Returns whether it changed.
bool CameraShotPanel(Component& owner, const char* node, CameraState& shot,
                     const std::function<bool()>& positionFields = {});
