/*
 * Times one melee swing with two countdowns that run in sequence: the swing, then the recoil.
 * Start arms the first and switches the component on; Update counts it down, opens the hit phase
 * near its end, then hands over to the recoil and finally switches the component off. The slash
 * sprite's visibility doubles as the hit-phase flag, and the collision handlers act on whatever
 * the box touches.
 */
#include "game/ship/PlayerAttack.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/presentation/CameraShake.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/PlayerMovement.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

DORVEL_REGISTER_COMPONENT(PlayerAttack, Script)

namespace
{
    constexpr float AttackReach = 0.58f;
    // Put on the body during a ground lunge; Update sets NormalDrag again when the swing ends.
    constexpr float LungeDrag = 0.001f;
    constexpr float NormalDrag = 0.99f;
}

void PlayerAttack::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mCollider = mOwnerObj->GetComponent<BoxCollider>();
    mSlash = mOwnerObj->GetComponent<SpriteComponent>();
    Hide();
}

// Hiding the sprite also ends the hit phase, because InHitPhase reads its visibility.
void PlayerAttack::Hide()
{
    if (mSlash)
        mSlash->mVisible = false;
    if (mCollider)
        mCollider->mActive = false;
}

void PlayerAttack::OnAwake()
{
    mPlayer = mOwnerObj->mParent;
    if (mPlayer)
    {
        mPlayerSprite = mPlayer->GetComponent<SpriteComponent>();
        mMovement = mPlayer->GetComponent<PlayerMovement>();
        mPlayerBody = mPlayer->GetComponent<RigidBody>();
    }
    GameObject* camera = Manager::FindObject("Camera");
    mShake = camera ? camera->GetComponent<CameraShake>() : nullptr;
    if (!mShake)
        Log::Error("PlayerAttack", "OnAwake", "no object \"Camera\" with a CameraShake: hits shake nothing");
    mActive = false;
}

// Does not test the recoil itself; callers ask Ready first where that matters.
void PlayerAttack::Start(bool facingLeft)
{
    mAttackTimer = mAttackTime;
    mActive = true;
    if (mSlash)
        mSlash->mFlip = facingLeft;
    // The offset is local, so the box sits 0.58 to the left or right of its parent.
    mTransform->mLocalTransform.mPosition.x = facingLeft ? -AttackReach : AttackReach;
}

bool PlayerAttack::InHitPhase() const
{
    return mSlash && mSlash->mVisible;
}

void PlayerAttack::Update()
{
    if (mAttackTimer > 0.0f)
    {
        mAttackTimer -= DeltaTime;
        // With an mAttackTime of 0.4 the hit phase opens when 0.1 is left, after 0.3 of wind-up.
        // The timer is reduced before this test, so even one very long frame gives a swing of
        // positive length one hit-phase frame.
        if (mAttackTimer <= 0.25f * mAttackTime)
        {
            if (mSlash)
                mSlash->mVisible = true;
            if (mCollider)
                mCollider->mActive = true;
            GameSound::PlayOnce(mAttackVoice, "player_attack", 0.5f);
            if (mPlayerBody)
            {
                // Only the ground attack lowers the drag; a jump attack keeps the drag it has.
                if (mMovement && mMovement->CurrentState() == PlayerMovement::Attack && mPlayerBody->mDrag != LungeDrag)
                    mPlayerBody->mDrag = LungeDrag;
                // The direction comes from the flip that Start stored, and the speed is written
                // again on every hit-phase frame.
                const bool left = mSlash && mSlash->mFlip;
                mPlayerBody->mVelocity.x = left ? -mDashSpeed : mDashSpeed;
            }
        }
    }
    else if (mAttackTimer != Idle)
    {
        // Runs once per swing, since the timer then becomes Idle. The recoil set here already
        // starts counting in the block below.
        Hide();
        mRecoilTimer = mRecoilTime;
        mAttackTimer = Idle;
        if (mPlayerBody)
            mPlayerBody->mDrag = NormalDrag;
    }

    if (mRecoilTimer > 0.0f)
    {
        mRecoilTimer -= DeltaTime;
    }
    else if (mRecoilTimer != Idle)
    {
        mRecoilTimer = Idle;
        mActive = false;
    }
}

// Both hooks stay null until assigned, so each call tests them first.
void (*PlayerAttack::PopBalloon)(GameObject& balloon) = nullptr;
void (*PlayerAttack::ReflectArrow)(GameObject& arrow) = nullptr;

void PlayerAttack::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (!other)
        return;
    if (other->mName == "MineBalloon" && PopBalloon)
        PopBalloon(*other);
    if (other->mTag.HasTag("Enemy") && mShake)
        mShake->AddShake(mShakeType, mShakeMagnitude, mShakeTime);
}

// Repeats while contact lasts, so an arrow already touching the box is still caught once the slash
// shows.
void PlayerAttack::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (other && InHitPhase() && other->mArchetype == "ArcherBullet" && ReflectArrow)
        ReflectArrow(*other);
}

void PlayerAttack::OnEditor()
{
    GamePanel::Float(*this, "Attack Time", mAttackTime, 3.0f);
    GamePanel::Float(*this, "Recoil Time", mRecoilTime, 3.0f);
    GamePanel::Float(*this, "mDashSpeed", mDashSpeed, 3.0f);
    GamePanel::Float(*this, "mShakeTime", mShakeTime, 3.0f);
    GamePanel::Float(*this, "mShakeMagnitude", mShakeMagnitude, 3.0f);
}

// The keys must match those in FromJson. mShakeType is not stored.
void PlayerAttack::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["PlayerAttack"];
    JsonWrite(mAttackTime, member["mAttackTime"]);
    JsonWrite(mRecoilTime, member["mRecoilTime"]);
    JsonWrite(mDashSpeed, member["mDashSpeed"]);
    JsonWrite(mShakeTime, member["mShakeTime"]);
    JsonWrite(mShakeMagnitude, member["mShakeMagnitude"]);
}

void PlayerAttack::FromJson(const Json::Value& value)
{
    JsonRead(mAttackTime, JsonMember(value, "mAttackTime"));
    JsonRead(mRecoilTime, JsonMember(value, "mRecoilTime"));
    JsonRead(mDashSpeed, JsonMember(value, "mDashSpeed"));
    JsonRead(mShakeTime, JsonMember(value, "mShakeTime"));
    JsonRead(mShakeMagnitude, JsonMember(value, "mShakeMagnitude"));
}
