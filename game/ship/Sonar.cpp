/*
 * Collision callbacks raise mDetecting; Update acts on it and lowers it again at its end, so the
 * alarm lasts only while callbacks keep arriving between updates. Two parts run from that flag:
 * RunFigure, a three-state walk of the child figure, and Pulse, which alternates two timers where
 * Idle means switched off. FindFigure has to come before both, since it fetches the child objects
 * they move and colour.
 */
#include "game/ship/Sonar.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/ship/CollisionPartner.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/RigidBody.h"

DORVEL_REGISTER_COMPONENT(Sonar, Script)

namespace
{
    constexpr float HopLift = 0.5f;
    constexpr float AuraGrowth = 3.0f;   // alpha per second while a pulse lasts
    constexpr float AuraMaxAlpha = 0.5f;
    constexpr float PingVolume = 0.2f;

    bool IsRock(const EventSystem::CollisionEvent* event)
    {
        const GameObject* other = CollisionPartner::Other(event);
        return other && other->mTag.HasTag("Rock");
    }
}

void Sonar::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mSprite = mOwnerObj->GetComponent<SpriteComponent>();
}

// Called at every Update, but the null tests stop a lookup once its child is found. The home
// position must be read only at that first find: RunFigure later writes home plus offset into the
// same transform, and a second reading would count the offset twice.
void Sonar::FindFigure()
{
    if (!mFigure)
        if (GameObject* figure = mOwnerObj->FindChild("Sprite"))
        {
            mFigure = figure->GetOrAddComponent<Transform2D>();
            mHomeX = mFigure->mLocalTransform.mPosition.x;
            mHomeY = mFigure->mLocalTransform.mPosition.y;
            mFigureBody = figure->GetOrAddComponent<RigidBody>();
            // Static this first frame (so the level's placement stands), dynamic from the next.
            mFigureBody->mIsStatic = true;
            mFigureBodyFresh = true;
            mFigureAnimation = figure->GetOrAddComponent<SpriteAnimation>();
        }
    if (!mAura)
        if (GameObject* aura = mOwnerObj->FindChild("SonarAura"))
        {
            mAura = aura->GetOrAddComponent<Transform2D>();
            mAuraSprite = aura->GetComponent<SpriteComponent>();
        }
}

// The lift puts the figure above the floor, so the landing check in RunFigure does not cancel the
// hop in the same frame.
void Sonar::Hop()
{
    mFigure->mLocalTransform.mPosition.y += HopLift;
    mFigureBody->mVelocity.y = mHopSpeed;
    mFigureBody->mVelocity.x = 0.0f;
}

void Sonar::RunFigure()
{
    if (mFigureBodyFresh)
        mFigureBodyFresh = false;
    else
        mFigureBody->mIsStatic = false;
    // Read before this frame's step is applied. With the sonar at x 10 and a distance of 3, the
    // figure turns back below 7 and rests once it is past 10.
    const float figureX = mFigure->mWorldTransform.mPosition.x;
    const float sonarX = mTransform->mWorldTransform.mPosition.x;
    switch (mState)
    {
    case Resting:
        // Only a resting figure looks at the flag, so a trip once begun runs to its end even if
        // the rock is gone.
        if (mDetecting)
            mState = RunningOut;
        mFigureBody->mVelocity.x = 0.0f;
        break;
    case RunningOut:
        if (figureX < sonarX - mMovementDistance)
        {
            mState = RunningBack;
            Hop();
        }
        else
            mOffsetX -= mMovementSpeed * DeltaTime;
        break;
    case RunningBack:
        if (figureX > sonarX)
        {
            mState = Resting;
            Hop();
        }
        else
            mOffsetX += mMovementSpeed * DeltaTime;
        break;
    default:
        mState = Resting;
        break;
    }
    glm::vec3& local = mFigure->mLocalTransform.mPosition;
    local.x = mHomeX + mOffsetX;
    // The deck-hand lands back on the sonar's floor after a hop.
    if (local.y < mHomeY && mFigureBody->mVelocity.y <= 0.0f)
    {
        local.y = mHomeY;
        mFigureBody->mVelocity.y = 0.0f;
    }
    // The aura copies the figure's world position, so that has to be recomputed from the new local
    // one first.
    mFigure->UpdateWorldTransform();
    if (mAura)
        mAura->SetWorldPos(mFigure->mWorldTransform.mPosition);
}

void Sonar::SetColor(float r, float g, float b)
{
    if (!mSprite)
        return;
    mSprite->mColor.r = r;
    mSprite->mColor.g = g;
    mSprite->mColor.b = b;
}

// The gap hands over to the pulse and back. A timer that runs out ends slightly below zero, not at
// Idle, and the following call switches: a gap of 0.3 with frames of 0.016 is at -0.004 after 19
// calls and turns red on the 20th. With both timers at Idle nothing happens, so OnCollisionStarted
// has to set the gap going.
void Sonar::Pulse()
{
    if (mGapTimer != Idle)
    {
        if (mGapTimer > 0.0f)
            mGapTimer -= DeltaTime;
        else
        {
            mPulseTimer = mPulseTime;
            mGapTimer = Idle;
            SetColor(1.0f, 0.0f, 0.0f);
        }
    }
    else if (mPulseTimer != Idle)
    {
        if (mPulseTimer > 0.0f)
        {
            mPulseTimer -= DeltaTime;
            if (mAuraSprite && mAuraSprite->mColor.a < AuraMaxAlpha)
                mAuraSprite->mColor.a += AuraGrowth * DeltaTime;
        }
        else
        {
            mGapTimer = mGapTime;
            mPulseTimer = Idle;
            SetColor(1.0f, 1.0f, 1.0f);
            if (mAuraSprite)
                mAuraSprite->mColor.a = 0.0f;
        }
    }
}

void Sonar::StopAlarm()
{
    if (mFigureAnimation)
    {
        mFigureAnimation->ShowFirstFrame();
        mFigureAnimation->mbAnimPlaying = false;
    }
    mPulseTimer = Idle;
    mGapTimer = Idle;
    SetColor(1.0f, 1.0f, 1.0f);
    if (mAuraSprite)
        mAuraSprite->mColor.a = 0.0f;
}

void Sonar::Update()
{
    FindFigure();
    if (mFigure && mFigureBody && mTransform)
        RunFigure();
    if (mDetecting)
    {
        Pulse();
        if (mFigureAnimation)
            mFigureAnimation->mbAnimPlaying = true;
        GameSound::PlayOnce(mVoice, "sonar", PingVolume);
    }
    else
        StopAlarm();
    mDetecting = false;
}

void Sonar::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    if (!IsRock(event))
        return;
    // If another callback has already raised the flag since the last Update, the running pause or
    // pulse is left alone.
    if (!mDetecting)
    {
        mDetecting = true;
        mGapTimer = mGapTime;
    }
    mRocks.push_back(CollisionPartner::Other(event));
}

void Sonar::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (IsRock(event))
        mDetecting = true;
}

void Sonar::OnCollisionEnded(const EventSystem::CollisionEvent* event)
{
    // The empty test comes first because front() is undefined on an empty deque. The alarm is not
    // touched here; it ends when OnCollisionPersisted stops raising the flag.
    if (IsRock(event) && !mRocks.empty() && mRocks.front() == CollisionPartner::Other(event))
        mRocks.pop_front();
}

void Sonar::OnEditor()
{
    GamePanel::Float(*this, "Movement Distance (LEFT)", mMovementDistance, 1.0f);
    GamePanel::Float(*this, "Movement Speed", mMovementSpeed, 1.0f);
}

// The hop speed and the pulse and gap times are not stored.
void Sonar::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Sonar"];
    JsonWrite(mMovementDistance, member["mMovementDistance"]);
    JsonWrite(mMovementSpeed, member["mMovementSpeed"]);
}

void Sonar::FromJson(const Json::Value& value)
{
    JsonRead(mMovementDistance, JsonMember(value, "mMovementDistance"));
    JsonRead(mMovementSpeed, JsonMember(value, "mMovementSpeed"));
}
