/*
 * Runs the cannon from two entry points: the collision callback toggles manning when the player
 * presses interact, and Update aims and fires while the ship's mCannonManned flag is up. That flag
 * lives on the player's StationInterface together with the bullet pool, so OnAwake must find the
 * player before anything can be fired. A shot goes from Fire, which picks the deviation, to Shoot,
 * which takes the next pooled bullet, spends ammunition and starts the recoil timer that holds
 * Fire back. The barrel angle is in radians, while the limits and the deviation are in degrees.
 */
#include "game/ship/StationCannonUp.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/presentation/CameraShake.h"
#include "game/ship/BulletLogic.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/FixingLogic.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/StationInterface.h"
#include "game/ship/StationReload.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "platform/InputActions.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

DORVEL_REGISTER_COMPONENT(StationCannonUp, Station)

namespace
{
    constexpr float DegToRad = glm::pi<float>() / 180.0f;
    // Bullets leave the cannon this far out along its barrel.
    constexpr float MuzzleDistance = 2.0f;
    // How long an empty cannon shows its blank puff before it rests again.
    constexpr float BlankShowTime = 0.0667f;
    const char* const ShootingAnimation = "shooting";
}

// The remainder keeps the size below the range, and an odd second draw makes it negative. Range 5
// with draws 13 and 7 gives 13 % 5 = 3, then -3. The early return also keeps a range of 0 away
// from the remainder, which would be undefined.
int StationCannonUp::Deviation(int range, int magnitudeDraw, int signDraw)
{
    if (range <= 0)
        return 0;
    const int degrees = magnitudeDraw % range;
    return signDraw % 2 == 1 ? -degrees : degrees;
}

void StationCannonUp::Initialize()
{
    Station::Initialize();
    mFixing = mOwnerObj->GetComponent<FixingLogic>();
    mSpine = mOwnerObj->GetOrAddComponent<SpineAnimation>();
}

// Lookups are repeated only for what is still missing, but the ammunition is filled on every call,
// since the current count is not stored.
void StationCannonUp::OnAwake()
{
    if (!mPlayer)
    {
        mPlayer = Manager::FindObject("Player");
        if (!mPlayer)
            Log::Error("StationCannonUp", "OnAwake", "no object \"Player\": nobody can man the cannon");
        mPlayerMovement = mPlayer ? mPlayer->GetComponent<PlayerMovement>() : nullptr;
        mShip = mPlayer ? mPlayer->GetComponent<StationInterface>() : nullptr;
    }
    if (!mCameraShake)
        if (GameObject* camera = Manager::FindObject("Camera"))
            mCameraShake = camera->GetComponent<CameraShake>();
    if (!mBlankShot)
        if (GameObject* blank = mOwnerObj->FindChild("blankShot"))
            mBlankShot = blank->GetComponent<ParticleSystem>();
    if (!mReload)
        if (GameObject* reload = Manager::FindObject("SReload"))
            mReload = reload->GetComponent<StationReload>();
    mAmmo = mAmmoStart;
}

void StationCannonUp::ShowAmmo(bool show) const
{
    UpdateAmmoHUD counter;
    counter.count = mAmmo;
    counter.show = show;
    GameEvents::Send(counter);
}

// Does not send the player away itself; Update sees the broken flag on a manned cannon and calls
// Leave.
void StationCannonUp::Break()
{
    SendOutline(OutlineCannon, 0.2f);
    mBroken = true;
}

void StationCannonUp::Repair()
{
    SendOutline(OutlineCannon, HoldHighlight);
    mBroken = false;
}

void StationCannonUp::Leave()
{
    if (mShip)
        mShip->mCannonManned = false;
    ShowAmmo(false);
    SetCannonAnimation(AnimIdle);
    if (mPlayerMovement)
        mPlayerMovement->SetNextState(PlayerMovement::Idle);
}

void StationCannonUp::SetCannonAnimation(int anim)
{
    if (!mSpine)
        return;
    switch (anim)
    {
    case AnimIdle: mSpine->SetAnimation("idle", true); break;
    case AnimNone: mSpine->SetAnimation("", true); break;
    case AnimShooting: mSpine->SetAnimation(ShootingAnimation, true); break;
    default: break;
    }
}

void StationCannonUp::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (!CollisionPartner::Named(event, "Player") || !ActionInteract(KeyStates::Pressed) || !mShip)
        return;
    // Leaving is tested before CanBeUsed, so a player can get off a cannon that has meanwhile been
    // occupied or disabled. The return keeps the same press from manning it again.
    if (mShip->mCannonManned)
    {
        Leave();
        SendOutline(OutlineCannon, HoldHighlight);
        return;
    }
    if (!mPlayerMovement || !mPlayerMovement->CanManStation() || !CanBeUsed())
        return;
    mShip->mCannonManned = true;
    ShowAmmo(true);
    mPlayerMovement->SetNextState(PlayerMovement::Manning);
    SendOutline(OutlineCannon, -1.0f);
    Squash();
    SetCannonAnimation(AnimNone);
    GameSound::PlayOnce(mEnterVoice, "cannon_enter", 0.5f);
}

// The limit is tested before the step, so the barrel can pass it by up to one step and then stops.
// The y limit is a positive number of degrees below level: 30 allows about -0.52 radians. Up and
// left win when opposite inputs are held together.
void StationCannonUp::Aim()
{
    if (!mTransform)
        return;
    float& rotation = mTransform->mLocalTransform.mOrientation;
    if (MoveUp() || MoveLeft())
    {
        if (rotation <= mRotationLimit.x * DegToRad)
            rotation += mRotationSpeed * DeltaTime;
    }
    else if (MoveDown() || MoveRight())
    {
        if (rotation >= -(mRotationLimit.y * DegToRad))
            rotation -= mRotationSpeed * DeltaTime;
    }
}

void StationCannonUp::Update()
{
    RecoverSquash();
    if (!ActionAttack(KeyStates::Held) && mSpine && mSpine->mCurrentAnimation == ShootingAnimation)
        SetCannonAnimation(AnimNone);
    if (mShip && mShip->mCannonManned)
    {
        // Sent before the Leave check, because Leave hides the counter and its event has to be the
        // last one.
        ShowAmmo(true);
        Aim();
        if (IsBroken() || (mPlayerMovement && mPlayerMovement->CurrentState() == PlayerMovement::Stunned))
            Leave();
        else if (mShip->mCannonManned)
        {
            // A puff needs a negative mBlankTimer, which Fire sets once the previous one has been
            // shown, and no particle of it left alive. The return skips the two countdowns below
            // for this frame.
            if (mAmmo == 0 && ActionAttack(KeyStates::Held) && mBlankShot && mBlankShot->LiveCount() == 0 &&
                mBlankTimer < 0.0f)
            {
                GameSound::PlayOnce(mOutOfAmmoVoice, "out_of_ammo", 0.5f);
                mBlankShot->Burst();
                SetCannonAnimation(AnimShooting);
                mBlankTimer = 0.0f;
                return;
            }
            Fire();
        }
    }
    if (mShotTimer > 0.0f)
        mShotTimer -= DeltaTime;
    if (mOpDeviationTimer > 0.0f)
        mOpDeviationTimer -= DeltaTime;
}

void StationCannonUp::Fire()
{
    const bool pressed = ActionAttack(KeyStates::Pressed);
    const bool held = ActionAttack(KeyStates::Held);
    if (mShotTimer <= 0.0f && mAmmo > 0)
    {
        if (pressed && mOpDeviationTimer <= 0.0f)
        {
            mDeviation = 0.0f;
            SetCannonAnimation(AnimShooting);
            mOpDeviationTimer = mOpDeviationTime;
        }
        else if (pressed || held)
        {
            const int first = Random::Next();
            mDeviation = static_cast<float>(Deviation(mDeviationRange, first, Random::Next()));
        }
        if (pressed || held)
            Shoot();
    }
    else if (mAmmo == 0 && held)
    {
        // The blank puff fired above; after a moment the cannon rests until the next one.
        mBlankTimer += DeltaTime;
        // At 0.016 a frame, a timer started at 0 passes 0.0667 on the fifth call; -1 then marks
        // that the next puff may start.
        if (mBlankTimer > BlankShowTime)
        {
            SetCannonAnimation(AnimNone);
            mBlankTimer = -1.0f;
        }
    }
    else if (ActionAttack(KeyStates::Up))
        SetCannonAnimation(AnimNone);
}

void StationCannonUp::Shoot()
{
    if (!mShip || !mTransform)
        return;
    // The bullet count belongs to the ship, so the index is checked against it at each shot, and
    // also against the pool size.
    if (mNextBullet >= mShip->mBulletCount || mNextBullet >= StationInterface::BulletPoolSize)
        mNextBullet = 0;
    GameObject* bullet = mShip->mBullets[mNextBullet];
    // An empty slot ends the shot before ammunition or recoil is touched.
    if (!bullet)
        return;
    // Pooled bullets are reused, so visibility and collision are switched on at every launch.
    if (SpriteComponent* sprite = bullet->GetComponent<SpriteComponent>())
        sprite->mVisible = true;
    if (BoxCollider* box = bullet->GetComponent<BoxCollider>())
        box->mActive = true;
    // The muzzle position uses the aim alone and the deviation only turns the velocity, so
    // scattered bullets still start at the barrel's end. An aim of 0.5 radians with -3 degrees
    // flies at about 0.448.
    const float aim = mTransform->mLocalTransform.mOrientation;
    const glm::vec3& at = mTransform->mWorldTransform.mPosition;
    if (Transform2D* transform = bullet->GetComponent<Transform2D>())
        transform->SetWorldPos(at + glm::vec3(MuzzleDistance * std::cos(aim), MuzzleDistance * std::sin(aim), 0.0f));
    const float direction = aim + mDeviation * DegToRad;
    if (RigidBody* body = bullet->GetComponent<RigidBody>())
        body->mVelocity = glm::vec3(mShootingSpeed * std::cos(direction), mShootingSpeed * std::sin(direction), 0.0f);
    if (BulletLogic* logic = bullet->GetComponent<BulletLogic>())
        logic->Launch(mBulletRange);
    // With 10 bullets, slot 9 is followed by slot 0; the fallback to 1 avoids a remainder by zero.
    mNextBullet = (mNextBullet + 1) % (mShip->mBulletCount > 0 ? mShip->mBulletCount : 1);
    --mAmmo;
    mShotTimer = mRecoilTime;
    if (mReload && mReload->CurrentState() == StationReload::AutoReloading)
        mReload->RestartAutoReload();
    ShowAmmo(true);
    if (mCameraShake)
        mCameraShake->AddShake(mShakeType, mShakeMagnitude, mShakeTime);
    GameSound::PlayOnce(mShotVoice, "cannon_shoot_1", 0.5f);
}

// Adds without an upper limit; Full lets a caller check against mAmmoStart first.
void StationCannonUp::AddAmmo()
{
    ++mAmmo;
    ShowAmmo(true);
    Squash();
    GameSound::PlayOnce(mReloadVoice, "cannon_reload", 0.15f);
}

// Sets the count instead of adding to it, so the result does not depend on what was left.
void StationCannonUp::RefillAmmo()
{
    mAmmo = mAmmoStart;
    ShowAmmo(true);
    Squash();
    GameSound::PlayOnce(mReloadVoice, "cannon_reload", 0.15f);
}

// A new ammunition amount reaches mAmmo only at the next OnAwake or RefillAmmo. Indices 0 and 1 of
// the rotation limit are the x and y that Aim reads as upper and lower.
void StationCannonUp::OnEditor()
{
    GamePanel::Float(*this, "Shooting Speed", mShootingSpeed, 3.0f);
    GamePanel::Float(*this, "Recoil Time", mRecoilTime, 3.0f);
    GamePanel::FloatOf(*this, "Rotation Limit Upper", mRotationLimit, 0, 3.0f);
    GamePanel::FloatOf(*this, "Rotation Limit Lower", mRotationLimit, 1, 3.0f);
    GamePanel::Float(*this, "Shake Magnitude", mShakeMagnitude, 3.0f);
    GamePanel::Float(*this, "Shake Time", mShakeTime, 3.0f);
    GamePanel::Float(*this, "Rotation Speed", mRotationSpeed, 3.0f);
    GamePanel::Float(*this, "mBulletRange", mBulletRange, 3.0f);
    GamePanel::Float(*this, "mOpDeviationTime", mOpDeviationTime, 3.0f);
    GamePanel::Int(*this, "Deviation Range", mDeviationRange);
    GamePanel::Int(*this, "Shake Type", mShakeType);
    GamePanel::Int(*this, "Ammo Amount", mAmmoStart);
    GamePanel::Int(*this, "mWeight", mWeight);
}

// Only tuning is stored: the current ammunition, the timers and the broken flag are left out.
void StationCannonUp::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["StationCannonUp"];
    JsonWrite(mShootingSpeed, member["mShootingSpeed"]);
    JsonWrite(mDeviationRange, member["mDeviationRange"]);
    JsonWrite(mRecoilTime, member["mRecoilTime"]);
    JsonWrite(mRotationLimit, member["mRotationLimit"]);
    JsonWrite(mShakeMagnitude, member["mShakeMagnitude"]);
    JsonWrite(mShakeTime, member["mShakeTime"]);
    JsonWrite(mShakeType, member["mShakeType"]);
    JsonWrite(mAmmoStart, member["mAmmoStart"]);
    JsonWrite(mRotationSpeed, member["mRotationSpeed"]);
    JsonWrite(mBulletRange, member["mBulletRange"]);
    JsonWrite(mOpDeviationTime, member["mOpDeviationTime"]);
    JsonWrite(mWeight, member["mWeight"]);
}

void StationCannonUp::FromJson(const Json::Value& value)
{
    JsonRead(mShootingSpeed, JsonMember(value, "mShootingSpeed"));
    JsonRead(mDeviationRange, JsonMember(value, "mDeviationRange"));
    JsonRead(mRecoilTime, JsonMember(value, "mRecoilTime"));
    JsonRead(mRotationLimit, JsonMember(value, "mRotationLimit"));
    JsonRead(mShakeMagnitude, JsonMember(value, "mShakeMagnitude"));
    JsonRead(mShakeTime, JsonMember(value, "mShakeTime"));
    JsonRead(mShakeType, JsonMember(value, "mShakeType"));
    JsonRead(mAmmoStart, JsonMember(value, "mAmmoStart"));
    JsonRead(mRotationSpeed, JsonMember(value, "mRotationSpeed"));
    JsonRead(mBulletRange, JsonMember(value, "mBulletRange"));
    JsonRead(mOpDeviationTime, JsonMember(value, "mOpDeviationTime"));
    JsonRead(mWeight, JsonMember(value, "mWeight"));
}
