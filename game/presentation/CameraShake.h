#pragma once
// Places the camera: every frame the camera object's position becomes the gameplay
// camera's desired position (CameraLogic::mCameraPos, or the position a scripted camera
// director names with FollowDirector) plus a random shake offset drawn
// from the strongest running shake. Shakes arrive as CameraShakeEvent or are appended by
// gameplay scripts with AddShake; strong ones also rumble the game controller. Finished
// shakes leave the list, so its length follows the shakes that are running.
#include "core/Script.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

class CameraLogic;
class GameObject;
class Transform2D;
struct CameraShakeEvent;

struct ShakeRecord
{
    enum Type : int { RampUp = 0, RampDown = 1, Constant = 2 };

    int type = RampUp;
    float magnitude = 0.0f;
    float time = 0.0f;
    float elapsed = 0.0f;
    float current = 0.0f;
};

class CameraShake : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(CameraShake)

    CameraShake();
    ~CameraShake() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // Appends a shake: type 0 starts at strength 0, types 1 and 2 at the magnitude.
    void AddShake(int type, float magnitude, float time);
    // Advances every shake by DeltaTime and draws the frame's offset.
    void ComputeShake();
    // From now on the camera goes where the director's desired position says, instead of
    // the gameplay camera's; null goes back to the gameplay camera. The director owns the
    // position and must outlive this or call FollowDirector(nullptr) first.
    void FollowDirector(const glm::vec3* desiredPosition) { mDirectorPosition = desiredPosition; }

    // The strength above which the controller rumbles (at magnitude / 7).
    static constexpr float RumbleAbove = 2.0f;

    std::vector<ShakeRecord> mShakes;
    float mMagnitude = 0.0f;
    glm::vec2 mShakeOffset{0.0f};

private:
    void OnCameraShakeEvent(const CameraShakeEvent* event);

    Transform2D* mTransform = nullptr;
    CameraLogic* mCameraLogic = nullptr;
    const glm::vec3* mDirectorPosition = nullptr;
    GameObject* mPlayer = nullptr;
    bool mPlayerMissingLogged = false;
};
