/*
 * Runs a bomb through a few states held in mExplodeTimer, mDefusing and mExploded, which Update
 * reads in a fixed order. Contacts feed it: OnCollisionPersisted learns the station from what the
 * bomb touches and starts a defuse, which Update then carries on frame by frame. Arm has to be
 * called before a countdown or a defuse can happen. The two burst objects are made in OnAwake,
 * wait parked away from the bomb, are moved onto it by Explode, and their live particles decide
 * when an exploded bomb may be removed.
 */
#include "game/ship/BombLogic.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/presentation/CameraShake.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/DespawnLogic.h"
#include "game/ship/FixingLogic.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/Station.h"
#include "game/ship/StationInterface.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpriteComponent.h"
#include "physics/CircleCollider.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"
#include "platform/InputActions.h"

DORVEL_REGISTER_COMPONENT(BombLogic, Script)

namespace
{
    const char* const ExplosionArchetypes[2] = {"BombExplosion", "BombExplosion2"};
    const glm::vec3 Parked{-250.0f, 0.0f, 0.0f};
    constexpr float FlashShrink = 0.75f;
    constexpr float BlastRadius = 1.5f;

    ParticleSystem* Particles(GameObject* object)
    {
        return object ? object->GetComponent<ParticleSystem>() : nullptr;
    }
}

void BombLogic::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mSprite = mOwnerObj->GetComponent<SpriteComponent>();
    mDefuseTimer = mDesactiveTime;
}

// Each lookup runs only while its pointer is still null, so a repeated call does not make a second
// pair of bursts. The ship's StationInterface is taken from the object named Player, so without
// that object the bomb has neither a player nor a ship to act on.
void BombLogic::OnAwake()
{
    if (!mCameraShake)
        if (GameObject* camera = Manager::FindObject("Camera"))
            mCameraShake = camera->GetComponent<CameraShake>();
    for (int i = 0; i < 2; ++i)
    {
        if (mExplosions[i])
            continue;
        Archetype* source = FindArchetype(ExplosionArchetypes[i]);
        if (!source)
        {
            Log::Error("BombLogic", "OnAwake", std::string("no archetype \"") + ExplosionArchetypes[i] +
                                                   "\"; the bomb explodes without it");
            continue;
        }
        if ((mExplosions[i] = source->Instantiate(Parked.x, Parked.y)))
            mExplosions[i]->mTag.AddTag("DontSerialize");
    }
    if (!mPlayer)
        if ((mPlayer = Manager::FindObject("Player")))
        {
            mPlayerBody = mPlayer->GetComponent<RigidBody>();
            mPlayerMovement = mPlayer->GetComponent<PlayerMovement>();
            mShip = mPlayer->GetComponent<StationInterface>();
        }
}

void BombLogic::Arm()
{
    // Negative times are clamped because -5 is the Unarmed marker: an mExplodeTime of -5 copied as
    // it stands would leave Armed() false and the bomb would never go off. Clamped to 0 it counts
    // as armed, and Update goes straight to Explode.
    mExplodeTimer = mExplodeTime > 0.0f ? mExplodeTime : 0.0f;
    mFlashThreshold = FirstFlash;
}

Station* BombLogic::LyingOn() const
{
    // mStation stays -1 until the bomb has touched an object with a FixingLogic, so both ends of
    // the range are checked before it is used as an index. Callers must expect null.
    if (!mShip || mStation < 0 || mStation >= Station::SlotCount)
        return nullptr;
    return mShip->mStations[mStation];
}

bool BombLogic::ParkSpentExplosions()
{
    bool spent = true;
    for (GameObject* explosion : mExplosions)
    {
        ParticleSystem* particles = Particles(explosion);
        // A burst that is missing or has no particle system is skipped and so counts as played
        // out. Otherwise an exploded bomb without its archetypes would wait for it forever.
        if (!particles)
            continue;
        if (particles->LiveCount() > 0)
        {
            spent = false;
            continue;
        }
        if (Transform2D* transform = explosion->GetComponent<Transform2D>())
            transform->mLocalTransform.mPosition = Parked;
        particles->mActive = false;
    }
    return spent;
}

void BombLogic::HoldOnStation()
{
    Station* station = LyingOn();
    GameObject* target = station ? station->GetTarget() : nullptr;
    const OBBCollider* box = target ? target->GetComponent<OBBCollider>() : nullptr;
    const CircleCollider* circle = mOwnerObj->GetComponent<CircleCollider>();
    if (!box || !circle)
        return;
    // Centres the bomb on the station's box and rests its circle on the box's lower edge. With a
    // box centred at y 2 and 4 high, the bottom is 0; a radius multiplier of 0.5 and a scale of 1
    // then put the bomb at y 0.5.
    const glm::vec3 centre = box->GetWorldCenter();
    const float bottom = centre.y - 0.5f * box->GetWorldSize().y;
    mTransform->SetWorldPos({centre.x, bottom + circle->mRadiusMultiplier * mTransform->mWorldTransform.mScale.x, 0.0f});
}

void BombLogic::CountDown()
{
    // A defuse in progress freezes the timer only; the bomb is still held on its station and its
    // colour is still updated.
    if (!mDefusing)
        mExplodeTimer -= DeltaTime;
    HoldOnStation();
    if (mSprite)
    {
        // Each flash lasts one frame, because the threshold drops to three quarters as soon as the
        // timer passes it. It flashes below 1.5 s, then below 1.125, then below about 0.84, so the
        // gaps shrink as the timer nears zero.
        const bool flash = mExplodeTimer < mFlashThreshold;
        if (flash)
            mFlashThreshold *= FlashShrink;
        mSprite->mColor.g = flash ? 0.0f : 1.0f;
        mSprite->mColor.b = flash ? 0.0f : 1.0f;
    }
}

void BombLogic::Explode()
{
    for (GameObject* explosion : mExplosions)
        if (ParticleSystem* particles = Particles(explosion))
        {
            if (Transform2D* transform = explosion->GetComponent<Transform2D>())
                transform->SetWorldPos(mTransform->mWorldTransform.mPosition);
            particles->mActive = true;
        }
    if (mShip)
        mShip->DamageShip(mDamage, mStation);
    if (Station* station = LyingOn())
        station->SetOccupied(false);
    if (CircleCollider* circle = mOwnerObj->GetComponent<CircleCollider>())
    {
        // Together with the timer going back to Unarmed below, this makes the circle the blast:
        // while the bursts play, OnCollisionPersisted removes the enemies that touch it, as it
        // does for an unarmed bomb.
        circle->mRadiusMultiplier = BlastRadius;
        circle->ShapeChanged();
    }
    if (mCameraShake)
        mCameraShake->AddShake(mShakeType, mShakeMagnitude, mShakeTime);
    mExplodeTimer = Unarmed;
    mFlashThreshold = FirstFlash;
    // The bomb itself is gone; its blast lingers until the bursts have played out.
    if (mSprite)
        mSprite->mVisible = false;
    // Update tests this before Armed(), which is false again by now, so the bomb waits for its
    // bursts instead of being handled as an unarmed one.
    mExploded = true;
}

void BombLogic::Defuse()
{
    // Letting go ends the defuse without touching mExplodeTimer, so the countdown resumes from
    // where it was frozen.
    if (ActionInteract(KeyStates::Released))
    {
        mDefusing = false;
        if (mPlayerMovement)
            mPlayerMovement->SetNextState(PlayerMovement::Idle);
        return;
    }
    mDefuseTimer -= DeltaTime;
    if (mDefuseTimer > 0.0f)
        return;
    if (Station* station = LyingOn())
        station->SetOccupied(false);
    if (mPlayerMovement)
        mPlayerMovement->SetNextState(PlayerMovement::Idle);
    mDefusing = false;
    mOwnerObj->mAlive = false;
}

void BombLogic::Update()
{
    // Checked before Explode can run below, so bursts started in this frame are first looked at in
    // the next Update.
    const bool spent = ParkSpentExplosions();
    if (mExploded)
    {
        if (spent)
        {
            for (GameObject* explosion : mExplosions)
                if (explosion)
                    explosion->mAlive = false;
            mOwnerObj->mAlive = false;
        }
        return;
    }
    if (Armed())
    {
        if (mDefusing)
            Defuse();
        // Defuse clears mAlive when it succeeds. Stopping here keeps a bomb defused in this frame
        // from also counting down or exploding.
        if (!mOwnerObj->mAlive)
            return;
        if (mExplodeTimer > 0.0f)
            CountDown();
        else
            Explode();
        return;
    }
    // An unarmed bomb in sight is a leftover: it clears itself away.
    if (mSprite && mSprite->mVisible)
        mOwnerObj->mAlive = false;
}

void BombLogic::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (!other)
        return;
    if (other == mPlayer && (IsKeyState(KeyStates::Pressed, SDLK_e) || ActionInteract(KeyStates::Pressed)))
    {
        if (mPlayerBody)
            mPlayerBody->mVelocity.x = 0.0f;
        if (!Armed() && mPlayerMovement)
            mPlayerMovement->SetNextState(PlayerMovement::Idle);
        else if (Armed() && !mDefusing)
        {
            // Refilled at each start, so progress from a defuse that was let go is lost and the
            // full time has to be held again.
            mDefuseTimer = mDesactiveTime;
            mDefusing = true;
            if (mPlayerMovement)
                mPlayerMovement->SetNextState(PlayerMovement::Repairing);
        }
    }
    // Touched enemies are removed directly rather than through KillEnemy, so they leave without a
    // death animation or fade. An armed bomb spares them.
    if (other->mTag.HasTag("Enemy") && !Armed())
        if (DespawnLogic* despawn = other->GetComponent<DespawnLogic>())
            despawn->mOwnerObj->mAlive = false;
    // The latest contact with a station wins, so the station that is damaged and held on to
    // follows the bomb if it comes to touch another one.
    if (const FixingLogic* fixing = other->GetComponent<FixingLogic>())
        mStation = fixing->mStationId;
}

void BombLogic::OnEditor()
{
    GamePanel::Float(*this, "Time to Explode", mExplodeTime);
    GamePanel::Float(*this, "Time to Deactivate", mDesactiveTime);
    GamePanel::Float(*this, "Shake Magnitude", mShakeMagnitude, 3.0f);
    GamePanel::Float(*this, "Shake Time", mShakeTime, 3.0f);
    GamePanel::Int(*this, "Shake Type", mShakeType);
}

// Saves just the settings offered in the editor. The timers, the station and mDamage are left out,
// so a bomb created from saved data starts unarmed.
void BombLogic::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["BombLogic"];
    JsonWrite(mExplodeTime, member["mExplodeTime"]);
    JsonWrite(mDesactiveTime, member["mDesactiveTime"]);
    JsonWrite(mShakeMagnitude, member["mShakeMagnitude"]);
    JsonWrite(mShakeTime, member["mShakeTime"]);
    JsonWrite(mShakeType, member["mShakeType"]);
}

void BombLogic::FromJson(const Json::Value& value)
{
    JsonRead(mExplodeTime, JsonMember(value, "mExplodeTime"));
    JsonRead(mDesactiveTime, JsonMember(value, "mDesactiveTime"));
    JsonRead(mShakeMagnitude, JsonMember(value, "mShakeMagnitude"));
    JsonRead(mShakeTime, JsonMember(value, "mShakeTime"));
    JsonRead(mShakeType, JsonMember(value, "mShakeType"));
}
