/*
 * Runs a one-way state machine: Place arms the bomb, and from there either the fuse runs out into
 * Explode or enough "Attack" contacts lead to Defuse. One timer, mStateTimer, serves all three
 * states, first as the fuse and then as the time left until the object is removed. Both endings
 * free the station and reload that timer with mFadeTime. Update drives the flashing, the spinning
 * pieces and the removal, while the collision handlers act only in the state they belong to.
 */
#include "game/enemies/Bomb.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/presentation/CameraShake.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/Station.h"
#include "game/ship/StationInterface.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpineAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/CircleCollider.h"
#include "physics/RigidBody.h"

#include <algorithm>

DORVEL_REGISTER_COMPONENT(Bomb, Script)

namespace
{
    constexpr float FastestFlash = 0.05f;
    constexpr float PieceDepth = -35.0f;
    constexpr float BlastRadius = 1.5f;

    // A child made from an archetype, riding with the bomb; null when the archetype is missing.
    GameObject* AttachedInstance(GameObject* owner, const char* archetype)
    {
        Archetype* source = FindArchetype(archetype);
        GameObject* made = source ? source->Instantiate(0.0f, 0.0f) : nullptr;
        if (!made)
            return nullptr;
        made->mTag.AddTag("DontSerialize");
        owner->AttachChild(made);
        if (Transform2D* transform = made->GetComponent<Transform2D>())
            transform->mLocalTransform.mPosition = glm::vec3(0.0f);
        return made;
    }
}

void Bomb::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mSprite = mOwnerObj->GetOrAddComponent<SpriteComponent>();
}

void Bomb::OnAwake()
{
    // Each lookup is guarded by its own pointer, so a repeated call adds no second pair of blast
    // children. Whatever is not found stays null, and the later steps that use it are skipped.
    if (!mCameraShake)
        if (GameObject* camera = Manager::FindObject("Camera"))
            mCameraShake = camera->GetComponent<CameraShake>();
    if (!mExplosion)
        mExplosion = AttachedInstance(mOwnerObj, "BombExplosion");
    if (!mExplosion2)
        mExplosion2 = AttachedInstance(mOwnerObj, "BombExplosion2");
    if (!mPlayer)
    {
        mPlayer = Manager::FindObject("Player");
        mPlayerMovement = mPlayer ? mPlayer->GetComponent<PlayerMovement>() : nullptr;
        mStationInterface = mPlayer ? mPlayer->GetComponent<StationInterface>() : nullptr;
    }
}

void Bomb::Place(Station* station, glm::vec3 position)
{
    // Place has to come before the first Update: mStateTimer starts at -5, so an armed bomb that
    // was never placed would explode at once. mExplodeTime is read only here, so changing it later
    // does not alter a burning fuse.
    mStation = station;
    mBombState = Armed;
    mTransform->SetWorldPos(position);
    mTransform->UpdateWorldTransform();
    if (station)
        station->mOwnerObj->AttachChild(mOwnerObj); // it rides with the ship
    mStateTimer = mExplodeTime;
    // Taken after the attach, so it is the local scale under the final parent, which Flash returns
    // to after each pulse.
    mPlacedScale = glm::vec2(mTransform->mLocalTransform.mScale);
}

void Bomb::Update()
{
    mStateTimer -= DeltaTime;
    switch (mBombState)
    {
    case Armed:
        if (mStateTimer < 0.0f)
        {
            // Explode reloads mStateTimer for the blast, and the return keeps Flash from touching
            // the bomb in the same frame.
            Explode();
            return;
        }
        Flash();
        break;
    case Exploding:
        if (mStateTimer < 0.0f)
            mOwnerObj->mAlive = false;
        break;
    default:
        if (mStateTimer < 0.0f)
            mOwnerObj->mAlive = false;
        if (mSprite && mFadeTime > 0.0f)
            mSprite->mColor.a = std::max(0.0f, mStateTimer / mFadeTime);
        SpinPieces();
        break;
    }
}

void Bomb::Flash()
{
    glm::vec3& scale = mTransform->mLocalTransform.mScale;
    mFlashTimer -= DeltaTime;
    if (mFlashTimer < 0.0f)
    {
        if (mSprite)
            mSprite->mColor = Color(0.5f, 0.5f, 0.5f, mSprite->mColor.a);
        // Each flash shortens the next wait by 15 percent: 0.4, 0.34, 0.289 seconds and so on.
        // After 13 flashes the interval is about 0.048, below FastestFlash; from then on the
        // growth and the white step are both skipped, so the sprite stays at the darker colour and
        // keeps its size.
        mFlashInterval *= 0.85f;
        mFlashTimer = mFlashInterval;
        if (mFlashInterval > FastestFlash)
            scale *= 1.05f;
    }
    else if (mFlashInterval > FastestFlash)
    {
        if (mSprite)
            mSprite->mColor = Color(1.0f, 1.0f, 1.0f, mSprite->mColor.a);
        // Shrinks the pulse back by half a percent per frame and snaps to the placed scale once
        // within 2 percent. From a placed scale of 1 a flash gives 1.05; six frames bring it to
        // about 1.019, and the seventh sets exactly 1, so rounding does not build up over many
        // flashes.
        if (mPlacedScale.x * 1.02f > scale.x)
            scale = glm::vec3(mPlacedScale, 1.0f);
        else
            scale *= 0.995f;
    }
}

void Bomb::SpinPieces()
{
    std::size_t index = 0;
    // Spins are matched to pieces by position alone: Defuse filled mPieceSpins in this same child
    // order, so the order of the "piece" children must not change in between.
    for (GameObject* child : mOwnerObj->mChildList)
    {
        if (!child->mTag.HasTag("piece") || index >= mPieceSpins.size())
            continue;
        // The index advances even for a piece that has stopped, otherwise the later pieces would
        // take over each other's spin.
        float& spin = mPieceSpins[index++];
        if (spin == 0.0f)
            continue;
        if (Transform2D* transform = child->GetComponent<Transform2D>())
            transform->mLocalTransform.mOrientation += DeltaTime * spin;
        const float decay = 0.75f * DeltaTime;
        // Clamping at zero keeps a slowing piece from starting to turn the other way. A spin of
        // 1.5 loses 0.75 per second, so it would stop after two seconds; with the default
        // mFadeTime of 1 the bomb is gone while it still turns at 0.75.
        spin = spin > 0.0f ? std::max(0.0f, spin - decay) : std::min(0.0f, spin + decay);
    }
}

void Bomb::FreeStation()
{
    if (mStation)
        mStation->SetOccupied(false);
}

void Bomb::Explode()
{
    if (mSprite)
        mSprite->mVisible = false;
    mStateTimer = mFadeTime;
    const glm::vec3 at = mTransform->mWorldTransform.mPosition;
    // The blasts are set to the bomb's world position again at this moment; either may be null, as
    // the second is after RemoveSecondBlast.
    for (GameObject* blast : {mExplosion, mExplosion2})
        if (Transform2D* transform = blast ? blast->GetComponent<Transform2D>() : nullptr)
            transform->SetWorldPos(at);
    if (ParticleSystem* particles = mExplosion2 ? mExplosion2->GetComponent<ParticleSystem>() : nullptr)
    {
        particles->mActive = true;
        particles->Burst();
    }
    if (mStation && mStationInterface)
        mStationInterface->DamageShip(mDamage, mStation->GetStationId());
    FreeStation();
    if (CircleCollider* circle = mOwnerObj->GetComponent<CircleCollider>())
    {
        // The collider takes the blast's size, and ShapeChanged has to follow the new multiplier.
        // The object stays for mFadeTime, and during that time OnCollisionPersisted stuns a player
        // in contact with it.
        circle->mRadiusMultiplier = BlastRadius;
        circle->ShapeChanged();
    }
    if (mCameraShake)
        mCameraShake->AddShake(mShakeType, mShakeMagnitude, mShakeTime);
    mBombState = Exploding;
    // The blast's skeleton sits on the bomb or on a child of it.
    SpineAnimation* blast = mOwnerObj->GetComponent<SpineAnimation>();
    // The bomb's own skeleton wins; otherwise the first child that has one is used.
    for (GameObject* child : mOwnerObj->mChildList)
        if (!blast)
            blast = child->GetComponent<SpineAnimation>();
    if (blast)
    {
        blast->mPaused = false;
        blast->mVisible = true;
    }
}

void Bomb::Defuse()
{
    mBombState = Defused;
    mStateTimer = mFadeTime;
    FreeStation();
    if (mPlayerMovement)
        mPlayerMovement->SetNextState(PlayerMovement::Idle);
    // With the collider off, the remains take no further part in contacts while the pieces fly.
    if (ColliderComponent* collider = mOwnerObj->GetDerivedComponent<ColliderComponent>())
        collider->mActive = false;
    if (mSprite)
        mSprite->mVisible = false;
    const Transform2D* player = mPlayer ? mPlayer->GetComponent<Transform2D>() : nullptr;
    const float playerX = player ? player->mLocalTransform.mPosition.x : 0.0f;
    // Pieces fly to the side of the bomb that faces away from the player: a bomb at x 12 with the
    // player at 10 gives 1, so they go right. Without a player, x 0 is the reference.
    const float side = mTransform->mWorldTransform.mPosition.x > playerX ? 1.0f : -1.0f;
    for (GameObject* child : mOwnerObj->mChildList)
    {
        if (!child->mTag.HasTag("piece"))
            continue;
        if (SpriteComponent* sprite = child->GetComponent<SpriteComponent>())
        {
            sprite->mVisible = true;
            sprite->SetZ(PieceDepth);
            sprite->SetRenderLayer("FrontTerm");
        }
        if (RigidBody* body = child->GetComponent<RigidBody>())
        {
            body->mIsStatic = false;
            body->mVelocity.x = (Random::Unit() * 4.0f + 3.0f) * side;
            body->mHasGrav = true;
        }
        // Pushed for every "piece" child, even one without a body or sprite, because SpinPieces
        // counts them the same way.
        mPieceSpins.push_back(Random::Unit() * 4.0f - 2.0f);
    }
}

void Bomb::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    if (mBombState != Armed || !CollisionPartner::Named(event, "Attack"))
        return;
    // Only contacts that begin while the bomb is armed count, so with the default three lives the
    // third one defuses it. A stored value of zero or less makes the first hit enough.
    if (--mLives <= 0)
        Defuse();
}

void Bomb::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (mBombState == Exploding && mPlayerMovement && CollisionPartner::Named(event, "Player"))
        mPlayerMovement->SetNextState(PlayerMovement::Stunned);
}

void Bomb::OnEditor()
{
    GamePanel::Float(*this, "Time to Explode", mExplodeTime);
    GamePanel::Int(*this, "Lives", mLives);
    GamePanel::Float(*this, "Shake Magnitude", mShakeMagnitude, 3.0f);
    GamePanel::Float(*this, "Shake Time", mShakeTime, 3.0f);
    GamePanel::Int(*this, "Shake Type", mShakeType);
}

void Bomb::ToJson(Json::Value& componentMap) const
{
    // mDamage and mFadeTime are not stored, so they keep their defaults from the header unless
    // code sets them.
    Json::Value& member = componentMap["Bomb"];
    JsonWrite(mExplodeTime, member["mExplodeTime"]);
    JsonWrite(mLives, member["mLives"]);
    JsonWrite(mShakeMagnitude, member["mShakeMagnitude"]);
    JsonWrite(mShakeTime, member["mShakeTime"]);
    JsonWrite(mShakeType, member["mShakeType"]);
}

void Bomb::FromJson(const Json::Value& value)
{
    JsonRead(mExplodeTime, JsonMember(value, "mExplodeTime"));
    JsonRead(mLives, JsonMember(value, "mLives"));
    JsonRead(mShakeMagnitude, JsonMember(value, "mShakeMagnitude"));
    JsonRead(mShakeTime, JsonMember(value, "mShakeTime"));
    JsonRead(mShakeType, JsonMember(value, "mShakeType"));
}

void Bomb::RemoveSecondBlast()
{
    if (!mExplosion2)
        return;
    // Clearing the pointer makes Explode skip this blast and its particles. Called before OnAwake
    // it finds nothing to remove, and OnAwake would then still create the blast.
    mExplosion2->mAlive = false;
    mExplosion2 = nullptr;
}
