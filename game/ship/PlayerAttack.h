#pragma once
// Dezira's melee hit box, on her child "Attack". An attack winds up for the first three
// quarters of mAttackTime with nothing visible; in the last quarter (the hit phase) the
// slash shows, the box collides, the attack sound plays and Dezira lunges forward; then a
// recoil runs before the next attack may start, and the component switches itself off.
// Enemies react to the box on their own side; the box itself kills nothing.
#include "core/Script.h"

class BoxCollider;
class CameraShake;
class PlayerMovement;
class RigidBody;
class SpriteComponent;
class Transform2D;
class Voice;

class PlayerAttack : public Script
{
    DORVEL_COMPONENT(PlayerAttack)

    static constexpr float Idle = -5.0f;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Starts an attack facing the way the player's sprite faces (flipped: left).
    void Start(bool facingLeft);
    // The slash shows and the box is on (the hit phase).
    bool InHitPhase() const;
    // A new attack may start: the last one and its recoil are over.
    bool Ready() const { return mRecoilTimer == Idle; }

    // What the attack does to mine balloons and archers' arrows, set by their scripts.
    static void (*PopBalloon)(GameObject& balloon);
    static void (*ReflectArrow)(GameObject& arrow);

    float mAttackTime = 0.0f;
    float mRecoilTime = 0.3f;
    float mDashSpeed = 0.0f;
    float mShakeTime = 0.0f;
    float mShakeMagnitude = 0.0f;
    int mShakeType = 1;
    float mAttackTimer = 0.0f;
    float mRecoilTimer = Idle;

private:
    void Hide();

    Transform2D* mTransform = nullptr;
    BoxCollider* mCollider = nullptr;
    SpriteComponent* mSlash = nullptr;
    GameObject* mPlayer = nullptr;
    SpriteComponent* mPlayerSprite = nullptr;
    PlayerMovement* mMovement = nullptr;
    RigidBody* mPlayerBody = nullptr;
    CameraShake* mShake = nullptr;
    Voice* mAttackVoice = nullptr;
};
