#pragma once
// The ship's sonar: a small device on deck whose sensor box reaches ahead of the bow. While
// a rock is inside it the device pulses red (a pause, then a short red flash with a
// growing aura, again and again) with a ping, and its little deck-hand runs out to the
// left and back, hopping at each turn. The rocks' own script clears the alarm when the
// rock breaks. The rocks inside are kept in order of arrival only to know when the first
// one has left; they are compared, never followed.
#include "core/Script.h"

#include <deque>

class RigidBody;
class SpriteAnimation;
class SpriteComponent;
class Transform2D;
class Voice;

class Sonar : public Script
{
    DORVEL_COMPONENT(Sonar)

    enum FigureState : int32_t { Resting = 0, RunningOut = 1, RunningBack = 2 };
    static constexpr float Idle = -5.0f;

    void Initialize() override;
    void Update() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionEnded(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    float mMovementDistance = 0.0f;
    float mMovementSpeed = 0.0f;
    float mHopSpeed = 1.0f;
    float mPulseTime = 0.2f;
    float mPulseTimer = Idle;
    float mGapTime = 0.3f;
    float mGapTimer = Idle;
    bool mDetecting = false;
    int32_t mState = Resting;
    std::deque<const GameObject*> mRocks;

private:
    void FindFigure();
    void RunFigure();
    void Hop();
    void Pulse();
    void StopAlarm();
    void SetColor(float r, float g, float b);

    Transform2D* mTransform = nullptr;
    SpriteComponent* mSprite = nullptr;
    Transform2D* mFigure = nullptr;
    RigidBody* mFigureBody = nullptr;
    SpriteAnimation* mFigureAnimation = nullptr;
    bool mFigureBodyFresh = false;
    Transform2D* mAura = nullptr;
    SpriteComponent* mAuraSprite = nullptr;
    float mHomeX = 0.0f;
    float mHomeY = 0.0f;
    float mOffsetX = 0.0f;
    Voice* mVoice = nullptr;
};
