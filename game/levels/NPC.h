#pragma once
// A character Dezira can talk to. Near it a speech bubble pops up with the key prompt; the
// talk key opens its dialogue, holds Dezira still and glides the camera to a framing of the
// two; when the dialogue box goes away the camera glides back. A new talk waits until the
// glide back has had its time, so a key press cannot start a talk mid-glide.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"

#include <glm/vec3.hpp>

#include <cfloat>
#include <string>

class Camera;
class GameObject;
class SpineAnimation;
class SpriteComponent;
class Transform2D;

class NPC : public Script
{
    DORVEL_COMPONENT(NPC)

    // Where the camera looks and how wide it sees.
    struct Framing
    {
        glm::vec3 mPosition{0.0f};
        float mWidth = 0.0f;
    };

    NPC();

    void Initialize() override {}
    void OnAwake() override;
    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionEnded(const EventSystem::CollisionEvent* event) override;

    bool IsTalking() const { return mMachine.mCurrent == &mTalking; }

    // The glide's share done after timer seconds of a glide lasting time (eased in and out);
    // a glide of no length is done at once.
    static float GlideShare(float timer, float time);

    std::string message;
    float mInterpolation = 0.0f;
    float mLastZoom = 0.0f;
    float mYPos = 0.0f;
    bool mActivated = false;
    bool mFlipped = false;

    // The two ends of the current camera glide (scripts may raise the target's y mid-talk).
    Framing mGlideStart;
    Framing mGlideTarget;
    float mGlideTimer = 0.0f;
    float mTalkPlayerX = 0.0f;
    float mTalkCooldown = FLT_MAX;
    float mPromptTimer = 0.0f;

private:
    void WaitingEnter();
    void WaitingUpdate();
    void TalkingEnter();
    void TalkingUpdate();
    void TalkingExit();
    void ApplyGlide();
    void ResetBubble();
    void ShowPrompts(bool controller, bool keyboard);

    State mWaiting;
    State mTalking;
    StateMachine mMachine;

    SpriteComponent* mDialogueBox = nullptr;
    GameObject* mPlayer = nullptr;
    Transform2D* mPlayerTransform = nullptr;
    SpineAnimation* mSpine = nullptr;
    Transform2D* mTransform = nullptr;
    Transform2D* mCameraTransform = nullptr;
    Camera* mCamera = nullptr;
    SpineAnimation* mBubble = nullptr;
    SpriteComponent* mPromptA = nullptr;
    SpriteComponent* mPromptE = nullptr;
};
