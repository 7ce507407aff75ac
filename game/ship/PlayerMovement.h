#pragma once
// Dezira, the script of the object "Player": she runs, jumps, flies with the jetpack,
// attacks, mans the cannon and the wheel, repairs, is stunned by hits (then blinks while
// invincible) and is put back on the ship when she falls far below it. A state machine of
// ten states; stations, repairs, bombs and cutscenes drive her by writing the next state
// (SetNextState) and read the current one.
#include "core/Script.h"
#include "core/State.h"
#include "core/StateMachine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>
#include <string>

class ColliderComponent;
class JetPack;
class PlayerAttack;
class RigidBody;
class SpriteAnimation;
class SpriteComponent;
class StationInterface;
class Transform2D;
class Voice;
struct DamagePlayer;

class PlayerMovement : public Script, public EventSystem::Listener
{
    DORVEL_COMPONENT(PlayerMovement)

    enum StateId : int
    {
        Idle, Run, JumpStart, Fly, Manning, Attack, JumpAttack, Landing, Stunned, Repairing, StateCount, NoState = -1
    };
    static constexpr float NoTimer = -5.0f;

    PlayerMovement();
    ~PlayerMovement() override;

    void Initialize() override;
    void OnAwake() override;
    void Update() override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void HandleEvent(const EventSystem::Event* event) override { mHandlers.Dispatch(event); }

    // The state the next update changes to (writing the current one changes nothing).
    void SetNextState(StateId state);
    StateId CurrentState() const;
    StateId NextState() const;
    // A station may be manned now: a state runs and it is neither Fly nor Stunned.
    bool CanManStation() const;
    // Whether this contact lands the player on top of the other collider's object.
    bool IsLanding(const ColliderComponent& own, const ColliderComponent& other) const;

    // Tuning (stored).
    float mMoveNormalSpeed = 0.0f;
    float mMoveRockSpeed = 0.0f;
    float mMoveAttackSpeed = 0.0f;
    float mJumpVel = 0.0f;
    float mDownRespawn = 25.0f;
    float mStunTime = 2.0f;
    float mInvincibleTime = 2.0f;

    float mCurrentSpeed = 0.0f;
    float mInvincibleTimer = NoTimer;
    float mRespawnDelay = 3.0f;
    float mRespawnTimer = 1.5f;
    float mStunTimer = 0.0f;
    float mBlinkPeriod = 0.15f;
    float mBlinkDimTime = 0.04f;
    float mBlinkTimer = NoTimer;
    float mBlinkAlpha = 0.3f;
    unsigned mBlinkCount = 0;
    bool mTalking = false;
    glm::vec3 mIdlePosition{0.0f};
    int mSlopeMode = 0;
    float mSlopeHoldTimer = 0.0f;
    float mRockContactTimer = 0.0f;
    bool mWallRight = false;
    bool mWallLeft = false;
    float mStunX = 0.0f;
    float mJumpStartTimer = 0.0f;
    float mJumpStartTime = 0.2f;
    glm::vec2 mManningOffset{0.0f};
    bool mStarted = false;

private:
    void OnDamagePlayer(const DamagePlayer* event);
    void Blink();
    void Respawn();
    void CrushCheck();
    void StartBlinking();
    void SetAlpha(float alpha);
    void PlayAnimation(const std::string& name);
    bool AnimationFinished() const;
    void HorizontalControl();
    bool AttackReady() const;
    bool StartAttack();
    void CastWallRays(const ColliderComponent& other, bool& right, bool& left, bool perLevel[3]) const;
    void SetPosition(const glm::vec3& position);

    void IdleEnter();
    void IdleUpdate();
    void RunEnter();
    void RunUpdate();
    void JumpStartEnter();
    void JumpStartUpdate();
    void FlyEnter();
    void FlyUpdate();
    void FlyExit();
    void ManningEnter();
    void ManningUpdate();
    void ManningExit();
    void AttackEnter();
    void AttackUpdate();
    void JumpAttackEnter();
    void JumpAttackUpdate();
    void JumpAttackExit();
    void LandingEnter();
    void LandingUpdate();
    void StunnedEnter();
    void StunnedUpdate();
    void StunnedExit();
    void RepairingEnter();
    void RepairingUpdate();
    void AfterAction();

    std::vector<State> mStates;
    StateMachine mStateMachine;

    Transform2D* mTransform = nullptr;
    RigidBody* mBody = nullptr;
    SpriteComponent* mSprite = nullptr;
    SpriteAnimation* mAnimation = nullptr;
    StationInterface* mShipControl = nullptr;
    JetPack* mJetPack = nullptr;
    PlayerAttack* mAttack = nullptr;
    GameObject* mShip = nullptr;
    Transform2D* mShipTransform = nullptr;
    Voice* mStunVoice = nullptr;
    Voice* mConfettiVoice = nullptr;
    GameObject* mConfetti = nullptr;

    std::string mIdleAnimation, mRunAnimation, mRepairAnimation, mFlyAnimation, mLandingAnimation,
        mAttackAnimation, mJumpAttackAnimation, mDeathAnimation, mPoseAnimation;
};
