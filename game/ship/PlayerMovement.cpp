/*
 * Runs the player as a table of states whose enter, update and exit callbacks steer one rigid
 * body, sprite and animation. Each Update runs the state machine, then the blinking, the respawn
 * and the crush test. Collision events feed it between updates: they request states through
 * SetNextState, and they raise the wall flags that the crush test consumes and clears. The table
 * is indexed by StateId, so its build order must follow the enum.
 */
#include "game/ship/PlayerMovement.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/DespawnLogic.h"
#include "game/ship/JetPack.h"
#include "game/ship/PlayerAttack.h"
#include "game/ship/StationInterface.h"
#include "graphics/ParticleSystem.h"
#include "graphics/SpriteAnimation.h"
#include "graphics/SpriteComponent.h"
#include "physics/ColliderComponent.h"
#include "physics/Raycast.h"
#include "physics/RigidBody.h"
#include "platform/InputActions.h"

#include <cmath>

DORVEL_REGISTER_COMPONENT(PlayerMovement, Script)

namespace
{
    // Measured from her centre, not from the edge of her box.
    constexpr float WallReach = 0.8f;
    constexpr float RumbleStrength = 0.8f;
    constexpr float RumbleFor = 0.12f;
    const glm::vec3 RespawnAbove(2.5f, 3.5f, 0.0f);
    // Far below the usual play height, so that Respawn's fall test picks her up and brings her
    // back.
    const glm::vec3 CrushedAway(0.0f, -200.0f, 0.0f);
    constexpr float AttackReach = 0.58f;

    bool Moving() { return MoveLeft() || MoveRight(); }
}

// The callbacks capture this, so a copied or moved object would still drive the original one.
PlayerMovement::PlayerMovement()
{
    const auto bind = [this](void (PlayerMovement::*member)()) -> State::Callback {
        if (!member)
            return {};
        return [this, member] { (this->*member)(); };
    };
    // The state machine holds pointers into this vector and CurrentState subtracts them from its
    // start, so it must not reallocate once a state has been selected.
    mStates.reserve(StateCount);
    // Leaving Idle makes the body dynamic again, whatever had made it static in the meantime.
    mStates.emplace_back(bind(&PlayerMovement::IdleEnter), bind(&PlayerMovement::IdleUpdate), [this] {
        if (mBody)
            mBody->mIsStatic = false;
    });
    mStates.emplace_back(bind(&PlayerMovement::RunEnter), bind(&PlayerMovement::RunUpdate), nullptr);
    mStates.emplace_back(bind(&PlayerMovement::JumpStartEnter), bind(&PlayerMovement::JumpStartUpdate), nullptr);
    mStates.emplace_back(bind(&PlayerMovement::FlyEnter), bind(&PlayerMovement::FlyUpdate), bind(&PlayerMovement::FlyExit));
    mStates.emplace_back(bind(&PlayerMovement::ManningEnter), bind(&PlayerMovement::ManningUpdate),
                         bind(&PlayerMovement::ManningExit));
    mStates.emplace_back(bind(&PlayerMovement::AttackEnter), bind(&PlayerMovement::AttackUpdate), nullptr);
    mStates.emplace_back(bind(&PlayerMovement::JumpAttackEnter), bind(&PlayerMovement::JumpAttackUpdate),
                         bind(&PlayerMovement::JumpAttackExit));
    mStates.emplace_back(bind(&PlayerMovement::LandingEnter), bind(&PlayerMovement::LandingUpdate), nullptr);
    mStates.emplace_back(bind(&PlayerMovement::StunnedEnter), bind(&PlayerMovement::StunnedUpdate),
                         bind(&PlayerMovement::StunnedExit));
    mStates.emplace_back(bind(&PlayerMovement::RepairingEnter), bind(&PlayerMovement::RepairingUpdate), nullptr);
    mStateMachine.mNext = &mStates[Idle];

    GameEvents::Listen(this, &PlayerMovement::OnDamagePlayer);
}

PlayerMovement::~PlayerMovement()
{
    // Without this the event system would keep a listener that no longer exists.
    GameEvents::Unlisten<DamagePlayer>(this);
}

// Only records a request, so the last call before the state machine runs wins. The update methods
// rely on this: a later test in them has priority over an earlier one. Values outside the table,
// NoState included, are ignored.
void PlayerMovement::SetNextState(StateId state)
{
    if (state >= 0 && state < StateCount)
        mStateMachine.mNext = &mStates[state];
}

PlayerMovement::StateId PlayerMovement::CurrentState() const
{
    // The distance from the start of the table is the state's index, which equals its StateId.
    return mStateMachine.mCurrent ? static_cast<StateId>(mStateMachine.mCurrent - mStates.data()) : NoState;
}

PlayerMovement::StateId PlayerMovement::NextState() const
{
    return mStateMachine.mNext ? static_cast<StateId>(mStateMachine.mNext - mStates.data()) : NoState;
}

bool PlayerMovement::CanManStation() const
{
    const StateId current = CurrentState();
    return current != NoState && current != Fly && current != Stunned;
}

void PlayerMovement::OnDamagePlayer(const DamagePlayer*)
{
    // Only queues the stun; the timers and the animation start in StunnedEnter.
    SetNextState(Stunned);
}

void PlayerMovement::Initialize()
{
    InputBlocked = false;
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mBody = mOwnerObj->GetOrAddComponent<RigidBody>();
    mSprite = mOwnerObj->GetOrAddComponent<SpriteComponent>();
    mJetPack = mOwnerObj->GetOrAddComponent<JetPack>();
    mAnimation = mOwnerObj->GetOrAddComponent<SpriteAnimation>();
    mShipControl = mOwnerObj->GetOrAddComponent<StationInterface>();
    mCurrentSpeed = mMoveNormalSpeed;
    mIdleAnimation = "a_dezira_idle";
    mRunAnimation = "DeziraRun";
    mRepairAnimation = "a_dezira_repairing";
    mFlyAnimation = "a_dezira_fly";
    mLandingAnimation = "a_dezira_landing";
    mAttackAnimation = "a_dezira_attack";
    mJumpAttackAnimation = "a_dezira_jump_attack";
    mDeathAnimation = "a_dezira_death";
    mPoseAnimation = "a_dezira_pose";
    // Holds her still until the first Update releases her, so she does not fall while the scene is
    // being set up.
    if (mBody)
        mBody->mIsStatic = true;
}

void PlayerMovement::OnAwake()
{
    mShip = Manager::FindObject("Ship");
    mShipTransform = mShip ? mShip->GetComponent<Transform2D>() : nullptr;
    if (!mShipTransform)
        Log::Error("PlayerMovement", "OnAwake", "no object \"Ship\": no respawn on board and no manning");
    GameObject* attack = mOwnerObj->FindChild("Attack");
    mAttack = attack ? attack->GetComponent<PlayerAttack>() : nullptr;
    if (!mAttack)
        Log::Error("PlayerMovement", "OnAwake", "\"Player\" has no child \"Attack\" with a PlayerAttack: she cannot attack");
    // Waking again keeps the existing confetti object instead of spawning a second one.
    if (!mConfetti && FindArchetype("confetti"))
    {
        mConfetti = FindArchetype("confetti")->Instantiate(0.0f, 0.0f);
        if (mConfetti)
            mConfetti->mTag.AddTag("DontSerialize");
    }
}

void PlayerMovement::SetPosition(const glm::vec3& position)
{
    mTransform->SetWorldPos(position);
}

void PlayerMovement::SetAlpha(float alpha)
{
    // Replaces the whole colour, so any other tint on the sprite is lost.
    if (mSprite)
        mSprite->mColor = Color(1.0f, 1.0f, 1.0f, alpha);
}

void PlayerMovement::PlayAnimation(const std::string& name)
{
    if (mAnimation)
        mAnimation->SetAnimation(name);
}

bool PlayerMovement::AnimationFinished() const
{
    // Without a playable animation nothing would ever finish: the state moves on at once.
    return !mAnimation || !mAnimation->mAnimation || mAnimation->mFinished;
}

void PlayerMovement::Update()
{
    // The first Update only releases the body; the state machine starts with the second one.
    if (!mStarted)
    {
        mBody->mIsStatic = false;
        mStarted = true;
        return;
    }
    // The state changes first, so the blink and crush tests below already see the new state.
    mStateMachine.Update();
    Blink();
    Respawn();
    CrushCheck();
}

// Dims the sprite at regular steps while mInvincibleTimer runs down. With a time of 2 and a period
// of 0.15 the count starts at 13, so the first step comes when the timer drops below 1.95, the
// next below 1.80, and each dims her for 0.04.
void PlayerMovement::Blink()
{
    if (mInvincibleTimer > 0.0f)
    {
        // The timer stands still during a stun; StunnedExit restarts it at its full length.
        if (CurrentState() == Stunned)
            return;
        mInvincibleTimer -= DeltaTime;
        if (static_cast<float>(mBlinkCount) * mBlinkPeriod > mInvincibleTimer)
        {
            // The count is unsigned, so going below zero would wrap to a huge value and dim her on
            // each frame.
            if (mBlinkCount > 0)
                --mBlinkCount;
            mBlinkTimer = mBlinkDimTime;
            SetAlpha(mBlinkAlpha);
        }
        if (mBlinkTimer > 0.0f)
        {
            mBlinkTimer -= DeltaTime;
        }
        else if (mBlinkTimer != NoTimer)
        {
            SetAlpha(1.0f);
            mBlinkTimer = NoTimer;
        }
    }
    else if (mInvincibleTimer != NoTimer)
    {
        // The last counted frame can leave her dimmed, so full alpha is restored here. Setting
        // NoTimer is what makes her vulnerable again, as contact hits test for exactly that value.
        SetAlpha(1.0f);
        mInvincibleTimer = NoTimer;
    }
}

void PlayerMovement::StartBlinking()
{
    SetAlpha(mBlinkAlpha);
    mInvincibleTimer = mInvincibleTime;
    // The fraction is cut off: 2 / 0.15 gives 13. A period of zero gives no blinks instead of a
    // division by zero.
    mBlinkCount = mBlinkPeriod > 0.0f ? static_cast<unsigned>(mInvincibleTime / mBlinkPeriod) : 0u;
}

// The delay counts only while she is more than mDownRespawn below the ship, and starts afresh once
// she is back above that line. With the ship at y 10 and a limit of 25, the line is y -15.
void PlayerMovement::Respawn()
{
    if (!mShipTransform)
        return;
    const glm::vec3 ship = mShipTransform->mWorldTransform.mPosition;
    if (ship.y - mDownRespawn > mTransform->mWorldTransform.mPosition.y)
    {
        mRespawnTimer -= DeltaTime;
        // Rumbles just at the start of the wait: with a delay of 3, while the timer is above 2.88.
        if (mRespawnTimer > mRespawnDelay - RumbleFor)
            Rumble(RumbleStrength);
    }
    else
    {
        mRespawnTimer = mRespawnDelay;
    }
    if (mRespawnTimer > 0.0f)
        return;
    mRespawnTimer = mRespawnDelay;
    SetPosition(glm::vec3(ship.x + RespawnAbove.x, ship.y + RespawnAbove.y, 0.0f));
    // Otherwise she would keep the speed of her long fall after being put back.
    mBody->mVelocity = glm::vec3(0.0f);
    StartBlinking();
}

// She is crushed when walls are close on both sides at once. The two flags may come from different
// colliders, since contacts add to them until this test.
void PlayerMovement::CrushCheck()
{
    if (CurrentState() != Stunned && mWallRight && mWallLeft)
    {
        // Must be read before she is moved away, because the confetti bursts at this spot.
        const glm::vec3 crushedAt = mTransform->mWorldTransform.mPosition;
        SetPosition(CrushedAway);
        if (mConfetti)
        {
            if (Transform2D* confetti = mConfetti->GetComponent<Transform2D>())
                confetti->SetWorldPos(crushedAt);
            for (GameObject* child : mConfetti->mChildList)
            {
                // The parent has just moved, so the child's world position is refreshed before it
                // emits particles.
                if (Transform2D* transform = child->GetComponent<Transform2D>())
                    transform->UpdateWorldTransform();
                if (ParticleSystem* particles = child->GetComponent<ParticleSystem>())
                {
                    particles->totalCount = particles->mAmountOfParticles;
                    particles->Burst();
                }
            }
        }
        GameSound::PlayOnce(mConfettiVoice, "PopConfetti", 0.5f);
    }
    // Cleared on every pass, so a wall counts only if a contact reports it again before the next
    // test.
    mWallRight = false;
    mWallLeft = false;
}

// Sets the speed directly, without acceleration. Left wins if both directions are held, and with
// neither held the sprite keeps its facing, which StartAttack later reads.
void PlayerMovement::HorizontalControl()
{
    if (MoveLeft())
    {
        mBody->mVelocity.x = -mCurrentSpeed;
        if (mSprite)
            mSprite->mFlip = true;
    }
    else if (MoveRight())
    {
        mBody->mVelocity.x = mCurrentSpeed;
        if (mSprite)
            mSprite->mFlip = false;
    }
    else
    {
        mBody->mVelocity.x = 0.0f;
    }
}

bool PlayerMovement::AttackReady() const
{
    return mAttack && ActionAttack(KeyStates::Pressed) && mAttack->Ready();
}

bool PlayerMovement::StartAttack()
{
    if (!mAttack)
        return false;
    mAttack->Start(mSprite && mSprite->mFlip);
    return true;
}

// Jump is tested last, so holding it overrides both Run and Idle.
void PlayerMovement::AfterAction()
{
    SetNextState(Moving() ? Run : Idle);
    if (ActionJump(KeyStates::Held))
        SetNextState(JumpStart);
    mCurrentSpeed = mMoveNormalSpeed;
}

void PlayerMovement::IdleEnter()
{
    PlayAnimation(mIdleAnimation);
    // Remembered so that IdleUpdate can pin her x to it on a slope.
    mIdlePosition = mTransform->mLocalTransform.mPosition;
}

void PlayerMovement::IdleUpdate()
{
    // During a conversation she takes no input, and the slope hold is suspended too.
    if (mTalking)
        return;
    // By order of the tests, attack beats jump and jump beats running.
    if (Moving())
        SetNextState(Run);
    if (ActionJump(KeyStates::Held))
        SetNextState(JumpStart);
    if (AttackReady())
        SetNextState(Attack);
    mBody->mVelocity.x = 0.0f;
    if (mSlopeHoldTimer >= 0.0f)
        mSlopeHoldTimer -= DeltaTime;
    // Keeps her from sliding down a slope. The hold timer lets the pin outlast slope mode for a
    // while; contact with a rock sets the timer negative and the mode to 2, which releases her.
    if (mSlopeMode == 1 || mSlopeHoldTimer > 0.0f)
        mTransform->mLocalTransform.mPosition.x = mIdlePosition.x;
}

void PlayerMovement::RunEnter()
{
    PlayAnimation(mRunAnimation);
}

void PlayerMovement::RunUpdate()
{
    HorizontalControl();
    if (!Moving())
        SetNextState(Idle);
    if (ActionJump(KeyStates::Held))
        SetNextState(JumpStart);
    if (AttackReady())
        SetNextState(Attack);
}

void PlayerMovement::JumpStartEnter()
{
    mCurrentSpeed = mMoveNormalSpeed;
    // Added to the current vertical speed rather than replacing it, so the jump's strength depends
    // on how she was already moving.
    mBody->mVelocity.y += mJumpVel;
    PlayAnimation(mFlyAnimation);
    mJumpStartTimer = 0.0f;
}

// A short phase before the jetpack starts, with no steering, so she keeps her horizontal speed.
// Ground contact does not end it, because landings are accepted just from Fly and JumpAttack. If
// the time runs out in the frame of an attack press, Fly wins.
void PlayerMovement::JumpStartUpdate()
{
    mJumpStartTimer += DeltaTime;
    if (mAttack && ActionAttack(KeyStates::Pressed))
        SetNextState(JumpAttack);
    if (mJumpStartTimer > mJumpStartTime)
        SetNextState(Fly);
}

void PlayerMovement::FlyEnter()
{
    // No animation is started here, since JumpStart and the exit of JumpAttack have already set
    // the flying one.
    if (mJetPack)
        mJetPack->mActive = true;
}

void PlayerMovement::FlyUpdate()
{
    HorizontalControl();
    if (AttackReady())
        SetNextState(JumpAttack);
}

void PlayerMovement::FlyExit()
{
    // A jump attack returns to Fly, so the jetpack keeps running through it. This needs the state
    // machine to still hold the coming state while the exit callback runs.
    if (mJetPack && NextState() != JumpAttack)
        mJetPack->mActive = false;
}

// Snaps her to a fixed spot on her side of x 0 and stores its offset from the ship. With the ship
// at (2, 1) and her on the right, she goes to (8, 4) and the offset is (6, 3).
void PlayerMovement::ManningEnter()
{
    PlayAnimation(mPoseAnimation);
    if (mSprite)
    {
        mSprite->SetZ(0.2f);
        mSprite->mFlip = false;
    }
    if (mJetPack)
        mJetPack->mActive = false;
    // A static body leaves her position to ManningUpdate, which writes it each frame.
    mBody->mIsStatic = true;
    if (!mShipTransform)
        return;
    glm::vec3& position = mTransform->mLocalTransform.mPosition;
    position.x = position.x > 0.0f ? 8.0f : -6.0f;
    position.y = mShipTransform->mWorldTransform.mPosition.y + 3.0f;
    const glm::vec3& ship = mShipTransform->mWorldTransform.mPosition;
    mManningOffset = glm::vec2(position.x - ship.x, position.y - ship.y);
}

void PlayerMovement::ManningUpdate()
{
    mBody->mVelocity.x = 0.0f;
    if (!mShipTransform)
        return;
    const TransformData& ship = mShipTransform->mWorldTransform;
    const float c = std::cos(ship.mOrientation);
    const float s = std::sin(ship.mOrientation);
    glm::vec3& position = mTransform->mLocalTransform.mPosition;
    // Rotates the stored offset by the ship's tilt and adds the ship's position, so she stays
    // fixed to the deck. At a quarter turn an offset of (8, 3) becomes (-3, 8).
    position.x = c * mManningOffset.x - s * mManningOffset.y + ship.mPosition.x;
    position.y = c * mManningOffset.y + s * mManningOffset.x + ship.mPosition.y;
}

void PlayerMovement::ManningExit()
{
    if (mSprite)
        mSprite->SetZ(0.0f);
    mBody->mIsStatic = false;
}

void PlayerMovement::AttackEnter()
{
    PlayAnimation(mAttackAnimation);
    StartAttack();
}

// The animation's length decides when this state ends, while PlayerAttack times the hit on its
// own. Horizontal speed is left alone here so that the lunge set there takes effect.
void PlayerMovement::AttackUpdate()
{
    if (!AnimationFinished())
        return;
    AfterAction();
}

void PlayerMovement::JumpAttackEnter()
{
    PlayAnimation(mJumpAttackAnimation);
    StartAttack();
}

void PlayerMovement::JumpAttackUpdate()
{
    if (AnimationFinished())
        SetNextState(Fly);
}

void PlayerMovement::JumpAttackExit()
{
    // FlyEnter starts no animation, so the flying one has to be restored here.
    PlayAnimation(mFlyAnimation);
}

void PlayerMovement::LandingEnter()
{
    PlayAnimation(mLandingAnimation);
}

void PlayerMovement::LandingUpdate()
{
    // She can already steer while the landing animation plays.
    HorizontalControl();
    if (AnimationFinished())
        AfterAction();
}

void PlayerMovement::StunnedEnter()
{
    PlayAnimation(mDeathAnimation);
    // The animation plays once and stays finished; StunnedExit turns looping back on for the
    // others.
    if (mAnimation)
        mAnimation->mbAnimLoop = false;
    mStunTimer = mStunTime;
    // Anything but NoTimer blocks further contact hits, so she cannot be stunned again by touch
    // during the stun.
    mInvincibleTimer = mInvincibleTime + mStunTime;
    mStunX = mTransform->mLocalTransform.mPosition.x;
    GameSound::PlayOnce(mStunVoice, "sfx_dezira_dead", 0.6f);
}

void PlayerMovement::StunnedUpdate()
{
    mStunTimer -= DeltaTime;
    if (mStunTimer < 0.0f)
    {
        if (Moving())
            SetNextState(Run);
        else if (ActionJump(KeyStates::Pressed))
            SetNextState(JumpStart);
        else
            SetNextState(Idle);
        mCurrentSpeed = mMoveNormalSpeed;
    }
    if (mStunTimer > mStunTime - RumbleFor)
        Rumble(RumbleStrength);
    // Pins x for the whole stun, while y stays free so that she can still fall.
    mTransform->mLocalTransform.mPosition.x = mStunX;
}

void PlayerMovement::StunnedExit()
{
    if (mAnimation)
        mAnimation->mbAnimLoop = true;
    StartBlinking();
}

void PlayerMovement::RepairingEnter()
{
    PlayAnimation(mRepairAnimation);
}

void PlayerMovement::RepairingUpdate()
{
    // Releasing the interact button is the only way out from within this state; other code may
    // still request another one.
    if (ActionInteract(KeyStates::Released))
        SetNextState(Idle);
    mBody->mVelocity.x = 0.0f;
}

// Rebuilds the top edge of the other object's rotated box and looks for it straight below her two
// bottom corners. A box at the origin with scale (4, 1) and no rotation has its top from (-2, 0.5)
// to (2, 0.5). Touching it from the side or from below therefore does not count, nor does any
// contact while she is rising.
bool PlayerMovement::IsLanding(const ColliderComponent& own, const ColliderComponent& other) const
{
    if (mBody->mVelocity.y > 0.0f)
        return false;
    const Transform2D* otherTransform = other.mOwnerObj ? other.mOwnerObj->GetComponent<Transform2D>() : nullptr;
    if (!otherTransform)
        return false;
    const TransformData& box = otherTransform->mWorldTransform;
    const glm::vec3 axisX(std::cos(box.mOrientation), std::sin(box.mOrientation), 0.0f);
    const glm::vec3 axisY(-axisX.y, axisX.x, 0.0f);
    const glm::vec3 topCentre = box.mPosition + axisY * (0.5f * box.mScale.y);
    RaySegment top;
    top.P0 = topCentre - axisX * (0.5f * box.mScale.x);
    top.P1 = topCentre + axisX * (0.5f * box.mScale.x);
    top.N = axisY;

    const glm::vec3 centre = own.GetWorldCenter();
    const glm::vec3 size = own.GetWorldSize();
    const glm::vec3 down(0.0f, -1.0f, 0.0f);
    // Slightly less than half her size, so the rays start just inside her box and not exactly on
    // its border.
    glm::vec3 corner(centre.x - 0.49999f * size.x, centre.y - 0.49999f * size.y, 0.0f);
    if (RayVsSegment(corner, down, top) >= 0.0f)
        return true;
    // Moves from the left corner to the right one: for a width of 1, from -0.49999 to 0.49999
    // about the centre.
    corner.x += 0.99998f * size.x;
    return RayVsSegment(corner, down, top) >= 0.0f;
}

// Casts to both sides at three heights, the centre and 0.3 of her height above and below it; a
// height of 2 gives 0, 0.6 and -0.6. The left and right flags are only ever raised, so hits from
// earlier colliders survive, while perLevel describes this collider alone.
void PlayerMovement::CastWallRays(const ColliderComponent& other, bool& right, bool& left, bool perLevel[3]) const
{
    const glm::vec3 centre = mTransform->mWorldTransform.mPosition;
    const float spread = 0.3f * mTransform->mWorldTransform.mScale.y;
    const float heights[3] = {0.0f, spread, -spread};
    for (int level = 0; level < 3; ++level)
    {
        const glm::vec3 origin(centre.x, centre.y + heights[level], centre.z);
        const float toRight = RaycastCollider(origin, glm::vec3(1.0f, 0.0f, 0.0f), &other);
        const float toLeft = RaycastCollider(origin, glm::vec3(-1.0f, 0.0f, 0.0f), &other);
        const bool hitRight = toRight >= 0.0f && toRight < WallReach;
        const bool hitLeft = toLeft >= 0.0f && toLeft < WallReach;
        right = right || hitRight;
        left = left || hitLeft;
        perLevel[level] = hitRight || hitLeft;
    }
}

void PlayerMovement::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (!other || !event->mReceiver)
        return;
    const ColliderComponent& own = *event->mReceiver;
    const ColliderComponent& otherCollider = *event->mOther;

    // Rock mode lasts until this countdown ends. Outside it the mode is reset at each contact, so
    // standing on a slope sets it again below and renews the hold time.
    if (mRockContactTimer < 0.0f)
    {
        mSlopeMode = 0;
    }
    else
    {
        mRockContactTimer -= DeltaTime;
        if (mRockContactTimer < 0.0f)
            mSlopeMode = 0;
    }

    const TagSet& tags = other->mTag;
    if (tags.HasTag("Platform") || tags.HasTag("Rock") || other->mName == "MineBalloon")
    {
        if (IsLanding(own, otherCollider))
        {
            const StateId current = CurrentState();
            // Running or standing on the ground also counts as a landing contact, but only an
            // airborne state may switch to Landing and refill the jetpack.
            if (current == Fly || current == JumpAttack)
            {
                SetNextState(Landing);
                if (mJetPack)
                    mJetPack->Refill();
            }
            const bool onMine = other->mParent && other->mParent->mArchetype == "Mine";
            if (tags.HasTag("Rock") || tags.HasTag("ApplyWM") || onMine)
            {
                glm::vec3 position = mTransform->mWorldTransform.mPosition;
                // On these supports she is shifted by the ship's step for this contact, so she
                // moves along with them.
                position.x -= mShipControl ? mShipControl->mShipStep : 0.0f;
                SetPosition(position);
            }
            else
            {
                mCurrentSpeed = mMoveNormalSpeed;
            }
            if (mSlopeMode == 0 && tags.HasTag("Slope"))
            {
                mSlopeMode = 1;
                mSlopeHoldTimer = 2.0f;
            }
        }
        if (tags.HasTag("Rock"))
        {
            // Any touch counts, even from the side. It blocks slope mode until the countdown ends,
            // and the negative hold time stops IdleUpdate from pinning her.
            mSlopeMode = 2;
            mRockContactTimer = 1.0f;
            mSlopeHoldTimer = -1.0f;
        }
        // Stops fall speed from building up while she stands. Passable platforms are left out of
        // this.
        if (mBody->mVelocity.y <= 0.0f && !tags.HasTag("PassablePlatform") && IsLanding(own, otherCollider))
            mBody->mVelocity.y = 0.0f;
    }

    // Requests made here come after the landing request above, so a hit overrides a landing.
    if (mInvincibleTimer == NoTimer)
    {
        const StateId current = CurrentState();
        const bool attacking = current == Attack || current == JumpAttack;
        // Attacking protects her from enemies themselves, but not from bullets or explosions. An
        // enemy that is already dead, or has no DespawnLogic, does no harm.
        if (tags.HasTag("Enemy") && !attacking)
        {
            const DespawnLogic* despawn = other->GetComponent<DespawnLogic>();
            if (despawn && !despawn->mDead)
                SetNextState(Stunned);
        }
        else if (tags.HasTag("EnemyBullet") || other->mName == "ExplotionRadius")
        {
            SetNextState(Stunned);
        }
    }

    // Ghost colliders and enemies never count as walls, so they can neither crush her nor push her
    // off a station.
    if (otherCollider.mGhost || tags.HasTag("Enemy"))
        return;
    bool perLevel[3] = {false, false, false};
    CastWallRays(otherCollider, mWallRight, mWallLeft, perLevel);
    // A wall within reach at any of the three heights knocks her off the station, and the stations
    // must be told as well as the state machine.
    if (CurrentState() == Manning && (perLevel[0] || perLevel[1] || perLevel[2]))
    {
        SetNextState(Idle);
        if (mShipControl)
            mShipControl->LeaveStations();
    }
}

void PlayerMovement::OnEditor()
{
    GamePanel::Float(*this, "Normal Movement Speed", mMoveNormalSpeed, 0.1f);
    GamePanel::Float(*this, "Rock Movement Speed", mMoveRockSpeed, 0.1f);
    GamePanel::Float(*this, "Attack Movement Speed", mMoveAttackSpeed, 0.1f);
    GamePanel::Float(*this, "Jump Velocity", mJumpVel, 0.1f);
    GamePanel::Float(*this, "Down for respawning", mDownRespawn, 3.0f);
    GamePanel::Float(*this, "Stun time", mStunTime, 0.1f);
    GamePanel::Float(*this, "Invecible time", mInvincibleTime, 0.1f);
}

// Stores just the tuning values; the keys must match those in FromJson.
void PlayerMovement::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["PlayerMovement"];
    JsonWrite(mMoveNormalSpeed, member["mMoveNormalSpeed"]);
    JsonWrite(mMoveRockSpeed, member["mMoveRockSpeed"]);
    JsonWrite(mMoveAttackSpeed, member["mMoveAttackSpeed"]);
    JsonWrite(mJumpVel, member["mJumpVel"]);
    JsonWrite(mDownRespawn, member["mDownRespawn"]);
    JsonWrite(mStunTime, member["mStunTime"]);
    JsonWrite(mInvincibleTime, member["mInvincibleTime"]);
}

void PlayerMovement::FromJson(const Json::Value& value)
{
    JsonRead(mMoveNormalSpeed, JsonMember(value, "mMoveNormalSpeed"));
    JsonRead(mMoveRockSpeed, JsonMember(value, "mMoveRockSpeed"));
    JsonRead(mMoveAttackSpeed, JsonMember(value, "mMoveAttackSpeed"));
    JsonRead(mJumpVel, JsonMember(value, "mJumpVel"));
    JsonRead(mDownRespawn, JsonMember(value, "mDownRespawn"));
    JsonRead(mStunTime, JsonMember(value, "mStunTime"));
    JsonRead(mInvincibleTime, JsonMember(value, "mInvincibleTime"));
    // The current speed is a copy, so without this she would run at the old value until a jump or
    // landing renewed it.
    mCurrentSpeed = mMoveNormalSpeed;
}
