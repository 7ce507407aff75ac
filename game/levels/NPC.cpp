/*
 * Runs one character's talk as a machine of two states, waiting and talking, where a change is
 * requested by setting mMachine.mNext. Collisions with the player show the bubble and ask for the
 * talk, while the per-frame updates do the timing. Both states move the camera through ApplyGlide
 * and share mGlideStart, mGlideTarget and mGlideTimer: entering the talk aims them at its framing,
 * and leaving it turns them round. OnAwake reads mActivated and mInterpolation, so the saved
 * fields must be loaded before it runs.
 */
#include "game/levels/NPC.h"

#include "core/EditorHooks.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "data/Settings.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/levels/CinematicHold.h"
#include "game/levels/LevelLinks.h"
#include "game/presentation/CameraState.h"
#include "game/presentation/Dialogue.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/PlayerMovement.h"
#include "graphics/Camera.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/RigidBody.h"
#include "platform/InputActions.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

DORVEL_REGISTER_COMPONENT(NPC, Script)

namespace
{
    constexpr float PromptDelay = 0.5f;

    bool IsPlayer(const EventSystem::CollisionEvent* event) { return CollisionPartner::Named(event, "Player"); }
}

// The states' lambdas hold this and mNext points at a member, so an NPC must stay at the address
// where it was built.
NPC::NPC()
    : mWaiting([this] { WaitingEnter(); }, [this] { WaitingUpdate(); }, nullptr),
      mTalking([this] { TalkingEnter(); }, [this] { TalkingUpdate(); }, [this] { TalkingExit(); })
{
    mMachine.mNext = &mWaiting;
}

// Capping the timer keeps a late frame from easing past the end: 1.3 seconds into a 1-second glide
// counts as 1.
float NPC::GlideShare(float timer, float time) { return EaseInOutQuad(std::min(timer, time), time); }

void NPC::OnAwake()
{
    mDialogueBox = LevelLinks::Get<SpriteComponent>("DialogueBox", "NPC");
    mPlayer = LevelLinks::Find("Player", "NPC");
    mPlayerTransform = mPlayer ? mPlayer->GetComponent<Transform2D>() : nullptr;
    mSpine = mOwnerObj->GetComponent<SpineAnimation>();
    mTransform = mOwnerObj->GetComponent<Transform2D>();
    mCameraTransform = LevelLinks::Get<Transform2D>("Camera", "NPC");
    mCamera = LevelLinks::Get<Camera>("Camera", "NPC");
    GameObject* bubble = Manager::FindObject("Bocata", mOwnerObj);
    mBubble = bubble ? bubble->GetComponent<SpineAnimation>() : nullptr;
    if (mBubble)
    {
        GameObject* a = Manager::FindObject("A", mOwnerObj);
        GameObject* e = Manager::FindObject("E", mOwnerObj);
        mPromptA = a ? a->GetComponent<SpriteComponent>() : nullptr;
        mPromptE = e ? e->GetComponent<SpriteComponent>() : nullptr;
    }
    else if (mActivated)
        LevelLinks::ReportMissing("\"" + mOwnerObj->mName + "\" has no bubble \"Bocata\", so nobody can talk to it", "NPC");
    // Starts the timer past the glide's end, so WaitingUpdate leaves the camera alone until a talk
    // has filled in the two framings, which are still zero here.
    mGlideTimer = mInterpolation + 0.5f;
}

void NPC::Update() { mMachine.Update(); }

void NPC::ShowPrompts(bool controller, bool keyboard)
{
    if (mPromptA)
        mPromptA->mVisible = controller;
    if (mPromptE)
        mPromptE->mVisible = keyboard;
}

// Rewinds the bubble to the first frame of "appear" and holds it there; advancing by zero seconds
// applies that pose at once, without moving time on.
void NPC::ResetBubble()
{
    if (!mBubble)
        return;
    mBubble->SetAnimation("appear", false);
    mBubble->mPaused = true;
    mBubble->Advance(0.0f);
}

// Moves only x, y and the width, so the camera keeps its own z. Halfway between widths 20 and 10
// it sees 15.
void NPC::ApplyGlide()
{
    if (!mCameraTransform)
        return;
    const float share = GlideShare(std::min(mGlideTimer, mInterpolation), mInterpolation);
    TransformData& camera = mCameraTransform->mLocalTransform;
    camera.mPosition.x = mGlideStart.mPosition.x + (mGlideTarget.mPosition.x - mGlideStart.mPosition.x) * share;
    camera.mPosition.y = mGlideStart.mPosition.y + (mGlideTarget.mPosition.y - mGlideStart.mPosition.y) * share;
    SetCameraWidth(*mCameraTransform, mGlideStart.mWidth + (mGlideTarget.mWidth - mGlideStart.mWidth) * share);
}

// The cooldown is 0 from the moment a talk is asked for and grows only during the glide back. With
// mInterpolation above 0, the bubble, the talk key and the turning thus all rest until then. Its
// first value, FLT_MAX, lets the first talk through.
void NPC::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (!IsPlayer(event) || mTalkCooldown < mInterpolation)
        return;
    if (mActivated && mBubble && !mBubble->mVisible)
    {
        mBubble->mVisible = true;
        mBubble->SetAnimation("appear", false);
        mBubble->mPaused = false;
        // The prompts' delay counts from the bubble's appearance, but the talk key already works
        // before they show.
        mPromptTimer = 0.0f;
    }
    if (mActivated && mBubble && ActionTalk())
    {
        mTalkCooldown = 0.0f;
        mMachine.mNext = &mTalking;
    }
    if (mSpine && mPlayerTransform && mTransform)
    {
        // The character turns even when it is not activated. mFlipped is the flip used with the
        // player on the left, and the right side gets its opposite.
        const bool playerLeft = mPlayerTransform->mLocalTransform.mPosition.x < mTransform->mWorldTransform.mPosition.x;
        mSpine->mFlip = playerLeft ? mFlipped : !mFlipped;
    }
}

void NPC::OnCollisionEnded(const EventSystem::CollisionEvent* event)
{
    if (!IsPlayer(event) || !mActivated)
        return;
    if (mBubble)
        mBubble->mVisible = false;
    ShowPrompts(false, false);
    ResetBubble();
}

void NPC::WaitingEnter()
{
    if (mSpine)
        mSpine->SetAnimation("idle", true);
}

void NPC::WaitingUpdate()
{
    // A talk cannot start without a bubble, so there is no glide back to run here either.
    if (!mBubble)
        return;
    if (mBubble->mVisible)
    {
        mPromptTimer += DeltaTime;
        if (mPromptTimer >= PromptDelay)
        {
            // Chosen anew every frame, so changing between controller and keyboard swaps the
            // prompt while the bubble is up.
            const bool controller = Settings::Instance()->ControllerInUse;
            ShowPrompts(controller, !controller);
        }
    }
    // The glide back after a talk. Timer and cooldown both start at 0 and grow by the same steps,
    // which is what ties the next talk to the end of this glide.
    if (mGlideTimer <= mInterpolation)
    {
        ApplyGlide();
        mGlideTimer += DeltaTime;
        if (mTalkCooldown <= mInterpolation)
            mTalkCooldown += DeltaTime;
    }
}

void NPC::TalkingEnter()
{
    if (mPlayer)
    {
        if (PlayerMovement* movement = mPlayer->GetComponent<PlayerMovement>())
        {
            movement->mTalking = true;
            // Idle and a zero x velocity stop a run that was under way when the key was pressed.
            movement->SetNextState(PlayerMovement::Idle);
        }
        if (RigidBody* body = mPlayer->GetComponent<RigidBody>())
            body->mVelocity.x = 0.0f;
    }
    if (mSpine)
        mSpine->SetAnimation("talk", true);
    if (mBubble)
        mBubble->mVisible = false;
    ResetBubble();
    ShowPrompts(false, false);
    mPromptTimer = 0.0f;
    if (!message.empty())
        LevelLinks::Open(message, "NPC");
    const float playerX = mPlayerTransform ? mPlayerTransform->mLocalTransform.mPosition.x : 0.0f;
    if (SpriteComponent* sprite = mPlayer ? mPlayer->GetComponent<SpriteComponent>() : nullptr; sprite && mTransform)
        sprite->mFlip = !(playerX < mTransform->mWorldTransform.mPosition.x);
    CinematicHold::SendCinematic(true);
    if (mCameraTransform)
    {
        const TransformData& camera = mCameraTransform->mLocalTransform;
        // Taken before the first glide step, this is the framing that TalkingExit later returns
        // to.
        mGlideStart = {camera.mPosition, camera.mScale.x};
        mGlideTarget = {glm::vec3(playerX, mYPos, camera.mPosition.z), mLastZoom};
    }
    mGlideTimer = 0.0f;
    // TalkingUpdate puts the player back at this x every frame, so nothing can push the player
    // along during the talk.
    mTalkPlayerX = playerX;
}

void NPC::TalkingUpdate()
{
    // A missing box counts as hidden, so the talk ends instead of holding the player for good. The
    // same happens at once when message is empty and no other dialogue is up.
    const bool boxHidden = !mDialogueBox || !mDialogueBox->mVisible;
    if (boxHidden && !DialoguesSuspended)
        mMachine.mNext = &mWaiting;
    // Held at the end rather than run past it, so the glide is applied on every frame of the talk
    // and a target changed midway still reaches the camera.
    mGlideTimer = std::min(mGlideTimer, mInterpolation);
    ApplyGlide();
    mGlideTimer += DeltaTime;
    if (mPlayerTransform)
        mPlayerTransform->mLocalTransform.mPosition.x = mTalkPlayerX;
}

void NPC::TalkingExit()
{
    if (PlayerMovement* movement = mPlayer ? mPlayer->GetComponent<PlayerMovement>() : nullptr)
        movement->mTalking = false;
    CinematicHold::SendCinematic(false);
    // Saved first because mGlideStart is overwritten below. The way back starts from where the
    // camera is now, so a talk closed at width 15 on the way from 20 to 10 glides from 15 to 20.
    const Framing before = mGlideStart;
    if (mCameraTransform)
    {
        const TransformData& camera = mCameraTransform->mLocalTransform;
        mGlideStart = {glm::vec3(camera.mPosition.x, camera.mPosition.y, 0.0f), camera.mScale.x};
    }
    mGlideTarget = before;
    mGlideTimer = 0.0f;
}

void NPC::OnEditor()
{
    char buffer[60] = {};
    // The zeroed buffer and the limit of 59 characters keep the text terminated. A longer message
    // is shown cut, and stays whole in the component unless it is edited here.
    std::strncpy(buffer, message.c_str(), sizeof(buffer) - 1);
    if (ImGui::InputText("NPC's dialogue", buffer, sizeof(buffer)) && message != buffer)
    {
        EditorHooks::RecordComponentEdit(*this);
        message = buffer;
    }
    GamePanel::Float(*this, "Time for interpolating", mInterpolation);
    GamePanel::Float(*this, "Zoom", mLastZoom);
    GamePanel::Float(*this, "Y pos", mYPos);
    GamePanel::Check(*this, "Activated", mActivated);
    GamePanel::Check(*this, "IsFlipped", mFlipped);
}

void NPC::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["NPC"];
    member["message"] = message;
    member["mLastZoom"] = mLastZoom;
    member["mInterpolation"] = mInterpolation;
    member["mYPos"] = mYPos;
    member["mActivated"] = mActivated;
    member["mFlipped"] = mFlipped;
}

void NPC::FromJson(const Json::Value& value)
{
    JsonRead(message, JsonMember(value, "message"));
    JsonRead(mLastZoom, JsonMember(value, "mLastZoom"));
    JsonRead(mInterpolation, JsonMember(value, "mInterpolation"));
    JsonRead(mYPos, JsonMember(value, "mYPos"));
    JsonRead(mActivated, JsonMember(value, "mActivated"));
    JsonRead(mFlipped, JsonMember(value, "mFlipped"));
}
