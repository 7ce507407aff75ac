/*
 * Runs one state per shot. Entering a state starts a glide from the camera's present position and
 * width, and each update blends toward a goal worked out afresh from the ship and the boss. The
 * position goes into mCameraPos, whose address EnterShip hands to CameraShake, while the width is
 * written straight to the camera's transform. One integer indexes keys, shots and states alike, so
 * the three must keep the same order. Initialize has to run before the first update, because the
 * states use its pointers unchecked.
 */
#include "game/presentation/FinalBossCamera.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/enemies/FinalBossPaths.h"
#include "game/presentation/CameraShake.h"
#include "graphics/Camera.h"

#include <glm/vec2.hpp>
#include <imgui.h>

#include <algorithm>

DORVEL_REGISTER_COMPONENT(FinalBossCamera, Script)

namespace
{
    // Indexed by StateId. A name out of order would load another shot's values, and too few names
    // would leave null pointers at the end.
    const char* const Keys[FinalBossCamera::StateCount] = {
        "sShip", "sFightStart", "sBeforeFireAttack", "sFireAttack", "sAfterFireAttack", "sRushHull",
        "sGoBack", "sBeforeRushShip", "sRushShip", "sBackToFightStart", "sFightRestart", "sDeath"};

    // How strongly each follow shot leans toward the head: the larger, the less.
    constexpr float FollowBeforeFire = 15.0f;
    constexpr float FollowAfterFire = 50.0f;
    constexpr float FollowRushHull = 5.0f;
    constexpr float FollowGoBack = 6.0f;
    constexpr float FollowBeforeRush = 7.0f;
    constexpr float FollowRush = 5.0f;

    Transform2D* TransformOf(GameObject* object)
    {
        return object ? object->GetComponent<Transform2D>() : nullptr;
    }
}

// Gives an empty string outside the range, which includes the StateCount that Current returns
// before the first update.
const char* FinalBossCamera::ShotKey(int shot)
{
    return shot >= 0 && shot < StateCount ? Keys[shot] : "";
}

// The states stand in StateId order, since Request picks them by index. Their lambdas hold this,
// so a copied director would have states that still drive the object they were built in.
FinalBossCamera::FinalBossCamera()
    : mStates{State([this] { EnterShip(); }, [this] { UpdateShipLevel(Ship, false); }, nullptr),
              State([this] { StartShot(FightStart); }, [this] { UpdateShipLevel(FightStart, false); }, nullptr),
              State([this] { StartShot(BeforeFireAttack); }, [this] { FollowShot(BeforeFireAttack, FollowBeforeFire); }, nullptr),
              State([this] { StartShot(FireAttack); }, [this] { UpdateFireAttack(); }, nullptr),
              State([this] { StartShot(AfterFireAttack); }, [this] { FollowShot(AfterFireAttack, FollowAfterFire); }, nullptr),
              State([this] { StartShot(RushHull); }, [this] { FollowShot(RushHull, FollowRushHull); }, nullptr),
              State([this] { StartShot(GoBack); }, [this] { FollowShot(GoBack, FollowGoBack); }, nullptr),
              State([this] { StartShot(BeforeRushShip); }, [this] { FollowShot(BeforeRushShip, FollowBeforeRush); }, nullptr),
              State([this] { StartShot(RushShip); }, [this] { FollowShot(RushShip, FollowRush); }, nullptr),
              State([this] { StartShot(BackToFightStart); }, [this] { UpdateBackToFightStart(); }, nullptr),
              State([this] { StartShot(FightRestart); }, [this] { UpdateShipLevel(FightRestart, true); }, nullptr),
              State([this] { EnterDeath(); }, [this] { UpdateDeath(); }, nullptr)}
{
    // Only queued here: EnterShip needs the transform and the shake, which Initialize has yet to
    // fetch.
    mStateMachine.mNext = &mStates[Ship];
}

FinalBossCamera::~FinalBossCamera() = default;

void FinalBossCamera::Initialize()
{
    mCamera = mOwnerObj->GetOrAddComponent<Camera>();
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mShake = mOwnerObj->GetOrAddComponent<CameraShake>();
}

void FinalBossCamera::OnAwake()
{
    mShip = TransformOf(Manager::FindObject("Ship"));
    GameObject* boss = Manager::FindObject("FinalBoss");
    GameObject* head = boss ? boss->FindChild("Head") : nullptr;
    mHead = TransformOf(head);
    // May stay null without a log line; DeathTarget then uses the head alone.
    mPaths = head ? head->GetComponent<FinalBossPaths>() : nullptr;
    if (!mShip)
        Log::Error("FinalBossCamera", "OnAwake", "no object \"Ship\": the shots are taken from the origin");
    if (!mHead)
        Log::Error("FinalBossCamera", "OnAwake", "no object \"FinalBoss\" with a child \"Head\": the shots ignore the boss");
}

FinalBossCamera::StateId FinalBossCamera::Current() const
{
    const int index = mStateMachine.CurrentIndex(mStates.data(), StateCount);
    return index < 0 ? StateCount : static_cast<StateId>(index);
}

void FinalBossCamera::Update()
{
    mStateMachine.Update();
}

glm::vec3 FinalBossCamera::ShipPosition() const
{
    return mShip ? mShip->mLocalTransform.mPosition : glm::vec3(0.0f);
}

glm::vec3 FinalBossCamera::HeadPosition() const
{
    return mHead ? mHead->mLocalTransform.mPosition : glm::vec3(0.0f);
}

// Starting from where the camera is now lets a shot requested in the middle of another glide take
// over without a jump.
void FinalBossCamera::StartShot(int shot)
{
    mGlide.Start(mTransform->mLocalTransform.mPosition, CameraWidth(mTransform), mShots[shot]);
}

void FinalBossCamera::ApplyWidth(float factor)
{
    SetCameraWidth(*mTransform, mGlide.Width(factor));
}

// The pull is a share of the summed positions, not of the distance between them, so it depends on
// where the fight stands in the world. With offset 0, ship x 10 and head x 20, k = 5 gives 10 + 30
// / 5 = 16 and k = 15 gives 12. k must not be zero.
glm::vec3 FinalBossCamera::FollowTarget(const glm::vec3& offset, const glm::vec3& ship, const glm::vec3& head, float k)
{
    const glm::vec3 target = offset + ship;
    return target + (target + head) / k;
}

void FinalBossCamera::EnterShip()
{
    if (!mFirstEntry)
    {
        StartShot(Ship);
        return;
    }
    // The fight opens on the ship at once: no glide from wherever the level left the camera.
    const glm::vec3 ship = ShipPosition();
    mTransform->mLocalTransform.mPosition = ship;
    SetCameraWidth(*mTransform, mShots[Ship].mZoom);
    // Both live on the camera object and go with it, so the shake may keep the pointer.
    mShake->FollowDirector(&mCameraPos);
    mFirstEntry = false;
    // The camera already stands at the shot, so no glide may be left running.
    mGlide.mMoving = false;
    mCameraPos = glm::vec3(mShots[Ship].mPos.x, ship.y, ship.z);
}

// The shot's x is a fixed place in the world, while the height is the ship's own. As the goal is
// read again each frame, a glide still ends level with a ship that moved meanwhile. From x 0 to
// 40, a factor of 0.25 gives 10. The eased flag affects the position only; the width eases either
// way.
void FinalBossCamera::UpdateShipLevel(int shot, bool eased)
{
    const glm::vec3 ship = ShipPosition();
    const glm::vec2 goal(mShots[shot].mPos.x, ship.y);
    if (!mGlide.Advance(DeltaTime))
    {
        mCameraPos = glm::vec3(goal, ship.z);
        return;
    }
    const float factor = eased ? mGlide.Eased() : mGlide.Linear();
    const glm::vec2 start(mGlide.mStart);
    mCameraPos = glm::vec3(start + (goal - start) * factor, 0.0f);
    ApplyWidth(mGlide.Eased());
}

void FinalBossCamera::UpdateBackToFightStart()
{
    // Read before the update, which may end the glide; comparing the two values finds the one
    // frame of arrival.
    const bool wasMoving = mGlide.mMoving;
    UpdateShipLevel(BackToFightStart, false);
    if (wasMoving)
    {
        // The wait for the restart shot counts from the arrival.
        if (!mGlide.mMoving)
            mGlide.mTimer = 0.0f;
        return;
    }
    mGlide.mTimer += DeltaTime;
    if (mGlide.mTimer > RestartWait)
        Request(FightRestart);
}

// Position and width use the same eased factor, so they arrive together. The target moves with
// ship and head during the glide, and at factor 1 the blend lands on it exactly, which joins up
// with the settled branch.
void FinalBossCamera::FollowShot(int shot, float k)
{
    const glm::vec3 target = FollowTarget(mShots[shot].mPos, ShipPosition(), HeadPosition(), k);
    if (!mGlide.Advance(DeltaTime))
    {
        mCameraPos = target;
        return;
    }
    const float factor = mGlide.Eased();
    const glm::vec2 start(mGlide.mStart);
    mCameraPos = glm::vec3(start + (glm::vec2(target) - start) * factor, 0.0f);
    ApplyWidth(factor);
}

// Only the width glides here; the position sits on the follow target from the first frame. It uses
// the same k as BeforeFireAttack, so when both shots have equal offsets the position carries on
// smoothly from that shot once settled.
void FinalBossCamera::UpdateFireAttack()
{
    mCameraPos = FollowTarget(mShots[FireAttack].mPos, ShipPosition(), HeadPosition(), FollowBeforeFire);
    if (mGlide.Advance(DeltaTime))
        ApplyWidth(mGlide.Linear());
}

// Uses world positions, where the other shots read local ones. The result is the midpoint of the
// head and a body piece, or the head itself when there is no body.
glm::vec3 FinalBossCamera::DeathTarget() const
{
    const glm::vec3 head = mHead ? mHead->mWorldTransform.mPosition : glm::vec3(0.0f);
    // The second body piece, or the nearest the body has.
    const Transform2D* body = nullptr;
    // Three pieces give index 1, a single piece gives index 0. The empty test must come first,
    // because size() - 1 would wrap around to a huge number.
    if (mPaths && !mPaths->mBodyTransforms.empty())
        body = mPaths->mBodyTransforms[std::min<size_t>(1, mPaths->mBodyTransforms.size() - 1)];
    const glm::vec3 second = body ? body->mWorldTransform.mPosition : head;
    return (head + second) * 0.5f;
}

void FinalBossCamera::EnterDeath()
{
    StartShot(Death);
    // Set after StartShot so that the point on the boss, not the position stored in the shot, is
    // what the glide aims for.
    mGlide.mTarget = DeathTarget();
}

void FinalBossCamera::UpdateDeath()
{
    // Refreshed each frame so the glide ends where the boss is now, not where it was when the shot
    // began.
    mGlide.mTarget = DeathTarget();
    if (!mGlide.Advance(DeltaTime))
    {
        mCameraPos = mGlide.mTarget;
        return;
    }
    const float factor = mGlide.Eased();
    const glm::vec3 position = mGlide.Position(factor);
    mCameraPos = glm::vec3(position.x, position.y, 0.0f);
    ApplyWidth(factor);
}

void FinalBossCamera::OnEditor()
{
    const auto posX = [this](int shot) {
        return [this, shot] { return GamePanel::Float(*this, "PosX", mShots[shot].mPos.x, 1.0f); };
    };
    const auto pos = [this](int shot) {
        // Captures shot by value, because the outer call has returned by the time the panel runs
        // this.
        return [this, shot] {
            // Edited through a copy, so z is left alone and nothing is written unless the field
            // changed.
            glm::vec2 xy(mShots[shot].mPos);
            if (!GamePanel::Float2(*this, "Pos", xy))
                return false;
            mShots[shot].mPos.x = xy.x;
            mShots[shot].mPos.y = xy.y;
            return true;
        };
    };
    CameraShotPanel(*this, "Fight Start", mShots[FightStart], posX(FightStart));
    CameraShotPanel(*this, "Ship", mShots[Ship], posX(Ship));
    ImGui::Separator();
    CameraShotPanel(*this, "Before Fire Attack", mShots[BeforeFireAttack], pos(BeforeFireAttack));
    CameraShotPanel(*this, "Fire Attack", mShots[FireAttack], pos(FireAttack));
    CameraShotPanel(*this, "Go Back", mShots[GoBack], pos(GoBack));
    CameraShotPanel(*this, "After Fire Attack", mShots[AfterFireAttack], pos(AfterFireAttack));
    ImGui::Separator();
    CameraShotPanel(*this, "Rush Hull", mShots[RushHull], pos(RushHull));
    ImGui::Separator();
    CameraShotPanel(*this, "Before Rush Ship", mShots[BeforeRushShip], pos(BeforeRushShip));
    CameraShotPanel(*this, "Rush Ship", mShots[RushShip], pos(RushShip));
    ImGui::Separator();
    CameraShotPanel(*this, "Back To Fight Start", mShots[BackToFightStart], pos(BackToFightStart));
    ImGui::Separator();
    // No position field: DeathTarget supplies the position.
    CameraShotPanel(*this, "Death", mShots[Death]);
}

void FinalBossCamera::ToJson(Json::Value& componentMap) const
{
    Json::Value& object = componentMap["FinalBossCamera"];
    for (int shot = 0; shot < StateCount; ++shot)
        object[Keys[shot]] = mShots[shot].ToJson();
}

void FinalBossCamera::FromJson(const Json::Value& value)
{
    for (int shot = 0; shot < StateCount; ++shot)
        mShots[shot] = CameraState::FromJson(JsonMember(value, Keys[shot]));
}
