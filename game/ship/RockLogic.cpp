/*
 * Breaks a rock on a hull contact or a bomb blast and plays out its last seconds. Both collision
 * handlers end in BreakRock, which passes the break up to a parent rock or sets this rock and its
 * siblings flying. The body's static flag doubles as the broken state: it guards against a second
 * break and switches Update from waiting to the countdown that ends with mAlive cleared.
 */
#include "game/ship/RockLogic.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/levels/WoodParticles.h"
#include "game/presentation/CameraShake.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/Sonar.h"
#include "game/ship/StationInterface.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpriteComponent.h"
#include "physics/ColliderComponent.h"
#include "physics/OBBCollider.h"
#include "physics/RigidBody.h"

DORVEL_REGISTER_COMPONENT(RockLogic, Script)

namespace
{
    // Each speed is a base plus a random share of its spread: a draw of 0.5 gives a flight speed
    // of 6.5 and a spin of 1.65, which the decay of 0.75 per second uses up in 2.2 seconds.
    constexpr float FlySpeed = 5.0f, FlySpeedSpread = 3.0f;
    constexpr float SpinSpeed = 1.0f, SpinSpread = 1.3f;
    constexpr float SpinDecay = 0.75f;
    constexpr float StoneDrift = 5.0f;

    void BurstSplinters(GameObject& object)
    {
        if (ParticleSystem* splinters = object.GetComponent<ParticleSystem>())
        {
            splinters->mActive = true;
            splinters->totalCount = splinters->mAmountOfParticles;
            splinters->Burst();
        }
    }

    void SetCollider(GameObject& object, bool active)
    {
        if (ColliderComponent* collider = object.GetDerivedComponent<ColliderComponent>())
            collider->mActive = active;
    }
}

bool (*RockLogic::BombExploded)(GameObject& bomb) = nullptr;

bool RockLogic::CountsAsHit(const std::string& colliderName, bool dashing)
{
    if (colliderName == "Collider1" || colliderName == "Collider2" || colliderName == "Collider3" ||
        colliderName == "Collider4")
        return true;
    return colliderName == "Collider5" && dashing;
}

void RockLogic::Initialize()
{
    mBody = mOwnerObj->GetOrAddComponent<RigidBody>();
}

// Looks up only what is still missing, so it can run every frame and picks up a player or camera
// that appears after the rock.
void RockLogic::FindPartners()
{
    if (!mShip)
        if (GameObject* player = Manager::FindObject("Player"))
            mShip = player->GetComponent<StationInterface>();
    if (!mCameraShake)
        if (GameObject* camera = Manager::FindObject("Camera"))
            mCameraShake = camera->GetComponent<CameraShake>();
}

// There is no separate flag: a rock is whole while its body is static. Anything that makes the
// body non-static also starts the countdown in Update. Without a body the rock never counts as
// broken.
bool RockLogic::Broken() const
{
    return mBody && !mBody->mIsStatic;
}

void RockLogic::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    FindPartners();
    // The Broken test keeps a second hull collider touching the same rock from damaging the ship
    // again.
    if (!other || !mShip || Broken())
        return;
    const bool dashing = mShip->mDashing;
    if (!CountsAsHit(other->mName, dashing))
        return;
    // Only a box on the rock's own object can veto the hit by being a ghost; a rock without an
    // OBBCollider passes this test.
    const OBBCollider* box = mOwnerObj->GetComponent<OBBCollider>();
    if (box && box->mGhost)
        return;
    // Dashing skips the damage, the wood splinters and the outline, but the rock still breaks
    // below.
    if (!dashing)
    {
        mShip->DamageShip(mDamage);
        if (GameObject* wood = Manager::FindObject("BrokenWood"))
            if (WoodParticles* splinters = wood->GetComponent<WoodParticles>())
                splinters->Burst();
    }
    BreakRock();
    if (!dashing && mShip->mOutline)
    {
        mShip->mOutline->mVisible = true;
        mShip->mOutlineTimer = mShip->mOutlineTime;
    }
}

void RockLogic::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    // A bomb's blast breaks rocks too.
    GameObject* other = CollisionPartner::Other(event);
    // The function pointer is tested before the call because it stays null until it is set. This
    // event can repeat while the contact lasts; the Broken test in BreakRock makes the repeats do
    // nothing.
    if (other && other->mName == "Bomb" && BombExploded && BombExploded(*other))
        BreakRock();
}

// Needs a valid mBody, which BreakRock has checked. A stone gets no velocity or spin here; its
// current position is stored as the base around which Update makes it tremble.
void RockLogic::Fly(bool stone)
{
    if (!stone)
    {
        mBody->mVelocity.x = FlySpeed + FlySpeedSpread * Random::Unit();
        mSpin = SpinSpeed + SpinSpread * Random::Unit();
    }
    else if (Transform2D* transform = mOwnerObj->GetComponent<Transform2D>())
        mDrift = glm::vec2(transform->mLocalTransform.mPosition);
    // From here on Broken() is true, so Update starts to count the piece timer down.
    mBody->mIsStatic = false;
    SetCollider(*mOwnerObj, false);
    mPieceTimer = mPieceLife;
}

// The variant for siblings: it checks the body itself, since the caller knows nothing about it,
// and leaves mPieceTimer to the caller.
void RockLogic::FlyAsPiece()
{
    if (!mBody)
        return;
    mBody->mIsStatic = false;
    mBody->mVelocity.x = FlySpeed + FlySpeedSpread * Random::Unit();
    SetCollider(*mOwnerObj, false);
    mSpin = SpinSpeed + SpinSpread * Random::Unit();
    BurstSplinters(*mOwnerObj);
}

void RockLogic::BreakRock()
{
    GameObject* parent = mOwnerObj->mParent;
    // A part leaves the break to its parent and returns even if that parent has no RockLogic, so
    // it never breaks alone. The parent runs the same test, so the call can climb several levels.
    if (mOwnerObj->mArchetype != "Rock" && parent && parent->mTag.HasTag("Rock"))
    {
        if (RockLogic* whole = parent->GetComponent<RockLogic>())
            whole->BreakRock();
        return;
    }
    if (!mBody || Broken())
        return;
    // The bomb path does not look up partners itself, and the camera shake is needed below.
    FindPartners();
    BurstSplinters(*mOwnerObj);
    if (mOwnerObj->mTag.HasTag("Siblings") && parent)
        for (GameObject* sibling : parent->mChildList)
            if (sibling && sibling != mOwnerObj)
                if (RockLogic* piece = sibling->GetComponent<RockLogic>())
                {
                    // Siblings take over this rock's piece life, so the whole group starts its
                    // countdown from the same value. FlyAsPiece makes their bodies non-static, so
                    // a later BreakRock on one of them returns early.
                    piece->mPieceTimer = mPieceLife;
                    piece->FlyAsPiece();
                }
    Fly(mOwnerObj->mTag.HasTag("Stone"));
    // A broken rock no longer alarms the sonar.
    if (!mSonar)
        if (GameObject* sonar = Manager::FindObject("Sonar"))
            mSonar = sonar->GetComponent<Sonar>();
    if (mSonar)
        mSonar->mDetecting = false;
    // Child parts keep their static bodies, so their own Broken() stays false; their colliders
    // have to be switched off one by one.
    for (GameObject* child : mOwnerObj->mChildList)
        if (child)
            SetCollider(*child, false);
    if (mCameraShake)
        mCameraShake->AddShake(mShakeType, mShakeMagnitude, mShakeTime);
    GameSound::PlayOnce(mVoice, "rock_explosion", 0.5f);
}

void RockLogic::Update()
{
    FindPartners();
    if (!Broken())
        return;
    // Tested before the countdown step, so the rock is given up on the frame after the timer has
    // run out.
    if (mPieceTimer <= 0.0f)
    {
        mOwnerObj->mAlive = false;
        mPieceTimer = mPieceLife;
        return;
    }
    mPieceTimer -= DeltaTime;
    Transform2D* transform = mOwnerObj->GetComponent<Transform2D>();
    if (mOwnerObj->mTag.HasTag("Stone") && transform && mPieceLife > 0.0f)
    {
        // p runs from 0 to about 1 over the piece's life, and bell rises from 0 to 1 at half time
        // and falls back: p = 0.25 gives 0.5 * 1.5 = 0.75. Alpha thus dips from 1 to 0.66 and
        // returns, while the tremble narrows from 0.35 to 0.20 and widens again. The test of
        // mPieceLife above prevents a division by zero.
        const float p = (mPieceLife - mPieceTimer) / mPieceLife;
        const float bell = 2.0f * p * (2.0f - 2.0f * p);
        if (SpriteComponent* sprite = mOwnerObj->GetComponent<SpriteComponent>())
            sprite->mColor.a = 1.0f - 0.34f * bell;
        const float tremble = 0.35f - 0.15f * bell;
        // The position is set from mDrift instead of being added to, so the random offsets do not
        // pile up; only the base moves steadily to the left.
        transform->mLocalTransform.mPosition.x = mDrift.x + (2.0f * Random::Unit() - 1.0f) * tremble;
        mDrift.x -= StoneDrift * DeltaTime;
    }
    // The decay below carries mSpin past zero, so this test is what stops the turning instead of
    // reversing it.
    if (mSpin > 0.0f && transform)
        transform->mLocalTransform.mOrientation -= mSpin * DeltaTime;
    mSpin -= SpinDecay * DeltaTime;
}

void RockLogic::OnEditor()
{
    GamePanel::Float(*this, "Shake Magnitude", mShakeMagnitude, 3.0f);
    GamePanel::Float(*this, "Shake Time", mShakeTime, 3.0f);
    GamePanel::Int(*this, "Shake Type", mShakeType);
}

// Only the shake settings are stored. Damage and piece life are not, so loading leaves them as
// they are.
void RockLogic::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["RockLogic"];
    JsonWrite(mShakeMagnitude, member["mShakeMagnitude"]);
    JsonWrite(mShakeTime, member["mShakeTime"]);
    JsonWrite(mShakeType, member["mShakeType"]);
}

void RockLogic::FromJson(const Json::Value& value)
{
    JsonRead(mShakeMagnitude, JsonMember(value, "mShakeMagnitude"));
    JsonRead(mShakeTime, JsonMember(value, "mShakeTime"));
    JsonRead(mShakeType, JsonMember(value, "mShakeType"));
}
