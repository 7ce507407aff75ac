/*
 * Drives the boss through a looping fight: an entrance, a charged fire attack or its interruption,
 * an enemy call, a pass along the hull, a rush at the ship and back to the fire attack. Update
 * feeds the state machine; a state starts a path in FinalBossPaths, polls its end and asks for the
 * next state through GoTo, while OnDamage can cut in with the head-hit reaction or the death.
 * mTimer, mFadeTimer and mEffectStarted are shared between states, so a state that uses one sets
 * it on entry. Twice the script switches itself off with the state to resume in already queued,
 * and ActivateMidBoss wakes it there. The death ends in a change of level, not in another state.
 */
#include "game/enemies/FinalBoss.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "data/ResourceManager.h"
#include "game/GameEvents.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/levels/CinematicHold.h"
#include "game/presentation/FinalBossCamera.h"
#include "game/enemies/FinalBossPaths.h"
#include "game/presentation/FadeLayer.h"
#include "game/ship/CollisionPartner.h"
#include "graphics/RenderLayer.h"
#include "graphics/SpineAnimation.h"
#include "physics/ColliderComponent.h"
#include "platform/MixerChannel.h"
#include "platform/NewAudioManager.h"
#include "platform/Voice.h"

#include <imgui.h>

#include <algorithm>

DORVEL_REGISTER_COMPONENT(FinalBoss, Script)

namespace
{
    // The go-back path hides the blast this long after the reaction began.
    constexpr float ExplosionHideTime = 3.33f;
    // The growl shows this long once the enemies are called.
    constexpr float GrowlTime = 0.9f;
    // The screen brightens back over this long after the charge or the blast.
    constexpr float BrightenTime = 0.5f;
    // The hull flame starts at this segment of the hull pass.
    constexpr size_t HullFlameSegment = 4;
    // Shake magnitudes: the milder one goes with the enemy call, the stronger one with a hit on
    // the hull.
    constexpr float FireShake = 15.0f;
    constexpr float HullShake = 20.0f;
    constexpr int32_t RandomStation = 10;
    constexpr int32_t WhiteLoading = 2;

    // Finds a child of the head and its animation, and returns null after logging when either is
    // missing. Callers keep that null and go on, because Show accepts it. Without hide, the effect
    // keeps the visibility it was loaded with.
    SpineAnimation* Effect(GameObject* head, const char* name, bool hide)
    {
        GameObject* object = head->FindChild(name);
        SpineAnimation* spine = object ? object->GetComponent<SpineAnimation>() : nullptr;
        if (!spine)
            Log::Error("FinalBoss", "OnAwake", std::string("the head has no effect \"") + name + "\" with an animation: it stays unseen");
        if (spine && hide)
        {
            spine->mPaused = true;
            spine->mVisible = false;
        }
        return spine;
    }

    // Visibility and pausing change together, so a hidden effect does not run on unseen and
    // continues from where it was paused.
    void Show(SpineAnimation* spine, bool show)
    {
        if (!spine)
            return;
        spine->mVisible = show;
        spine->mPaused = !show;
    }

    // The layer is looked up on each call and may be absent, in which case the fight goes on
    // without the tint. Alpha stays at 1, so only the brightness changes.
    void SetLayerGrey(float c)
    {
        if (RenderLayer* layer = FadeLayer())
            layer->mColor = Color(c, c, c, 1.0f);
    }

    void Shake(float magnitude)
    {
        CameraShakeEvent shake;
        shake.magnitude = magnitude;
        shake.time = 1.0f;
        shake.type = 1;
        GameEvents::Send(shake);
    }

    void SendBossFire(bool on)
    {
        ActivateBossFire fire;
        fire.on = on;
        GameEvents::Send(fire);
    }
}

// The table is indexed by StateId, so its entries must stay in the order of the enum; a new state
// needs a place in both. Each entry gives the enter, update and exit steps, with nullptr for none.
// The lambdas hold this and the machine points into mStates, so the object must stay at one
// address.
FinalBoss::FinalBoss()
    : mStates{State([this] { EnterStart(); }, nullptr, nullptr),
              State([this] { EnterFightStart(); }, [this] { WaitForPath(BeforeFireAttack); }, nullptr),
              State([this] { EnterBeforeFireAttack(); }, [this] { WaitForPath(ChargingFireAttack); }, nullptr),
              State([this] { EnterChargingFireAttack(); }, [this] { UpdateChargingFireAttack(); },
                    [this] { ExitChargingFireAttack(); }),
              State([this] { EnterFireAttack(); }, [this] { UpdateFireAttack(); }, [this] { ExitFireAttack(); }),
              State([this] { EnterDashReaction(); }, [this] { UpdateDashReaction(); }, nullptr),
              State([this] { EnterDashReactionPath(); }, [this] { UpdateDashReactionPath(); }, nullptr),
              State([this] { EnterAfterFireAttack(); }, [this] { WaitForPath(BeforeEnemyCalling); }, nullptr),
              State([this] { EnterBeforeEnemyCalling(); }, [this] { UpdateBeforeEnemyCalling(); }, nullptr),
              State([this] { EnterEnemyCalling(); }, [this] { UpdateEnemyCalling(); }, [this] { PlayIdle(); }),
              State([this] { EnterRushHull(); }, [this] { UpdateRushHull(); }, [this] { ExitRushHull(); }),
              State([this] { EnterBeforeRushShip(); }, [this] { WaitForPath(RushShipAnticip); }, nullptr),
              State([this] { EnterRushShipAnticip(); }, [this] { WaitForPath(RushShip); }, [this] { ExitRushShipAnticip(); }),
              State([this] { EnterRushShip(); }, [this] { WaitForPath(BackToFightStart); }, [this] { ExitRushShip(); }),
              State([this] { EnterBackToFightStart(); }, [this] { WaitForPath(BeforeFireAttack); }, nullptr),
              State([this] { EnterDeath(); }, [this] { UpdateDeath(); }, nullptr)}
{
    // Only queues the opening state. Nothing of it runs before Update has let the start delay pass
    // and calls the machine.
    mStateMachine.mNext = &mStates[Start];
    GameEvents::Listen(this, &FinalBoss::OnMidBoss);
    GameEvents::Listen(this, &FinalBoss::OnDamage);
}

FinalBoss::~FinalBoss()
{
    GameEvents::Unlisten<ActivateMidBoss>(this);
    GameEvents::Unlisten<GetDamageBoss>(this);
}

// These two components are added when missing, which is why the states use mPaths and mTransform
// without a null check. What OnAwake looks up is optional and is checked wherever it is used.
void FinalBoss::Initialize()
{
    mPaths = mOwnerObj->GetOrAddComponent<FinalBossPaths>();
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
}

void FinalBoss::OnAwake()
{
    GameObject* camera = Manager::FindObject("Camera");
    mCamera = camera ? camera->GetComponent<FinalBossCamera>() : nullptr;
    if (!mCamera)
        Log::Error("FinalBoss", "OnAwake", "no object \"Camera\" with a FinalBossCamera: the camera keeps its own course");
    mCharge = Effect(mOwnerObj, "Charge", true);
    mGrowl = Effect(mOwnerObj, "Growl", true);
    mExplosion = Effect(mOwnerObj, "Explosion", false);
    // Kept apart from the animation because the charge's collider is switched through the object.
    // Effect has already reported a missing child, so nothing is logged here.
    mChargeObject = mOwnerObj->FindChild("Charge");
    mRootTransform = mOwnerObj->mParent ? mOwnerObj->mParent->GetComponent<Transform2D>() : nullptr;
}

// Translates the machine's negative index, for no state yet, into StateCount, so the result is
// never a negative StateId.
FinalBoss::StateId FinalBoss::Current() const
{
    const int index = mStateMachine.CurrentIndex(mStates.data(), StateCount);
    return index < 0 ? StateCount : static_cast<StateId>(index);
}

void FinalBoss::Update()
{
    // With the default delay of 1 s the machine stays still until the summed frame times exceed 1.
    // The frame that crosses the limit only activates the paths; the machine runs for the first
    // time in the next one.
    if (mStartTimer > mStartDelay)
    {
        mStateMachine.Update();
        return;
    }
    // The first moment holds the boss where its paths were drawn.
    mStartTimer += DeltaTime;
    // Repeated each frame of the delay, so anything that moves the parent meanwhile is undone.
    if (mRootTransform)
        mRootTransform->mLocalTransform.mPosition = glm::vec3(0.0f);
    if (mStartTimer > mStartDelay)
        mPaths->mActive = true;
}

// Does not choose a state: the fight resumes in whichever one was queued before the script went to
// rest, FightStart after the entrance and RushHull after the enemy call.
void FinalBoss::OnMidBoss(const ActivateMidBoss*)
{
    mActive = true;
    mPaths->mActive = true;
    mPaths->SetVisible(true);
}

// Damage is ignored during the rush at the ship, so the boss cannot die in that state. While the
// script rests, a deadly hit replaces the queued state, and the death plays once the script is
// active again.
void FinalBoss::OnDamage(const GetDamageBoss* event)
{
    if (IsIn(RushShip))
        return;
    mHealth -= event->damage;
    // Head hits count only while the boss charges; at other times a hit on the head is plain
    // damage. One hit is enough, since UpdateChargingFireAttack asks for more than 0.9.
    if (IsIn(ChargingFireAttack) && event->head)
        mHeadHits += 1.0f;
    // Health of exactly 0 is still alive: 10 points of damage leave a boss at 10 standing, while
    // one at 9.5 falls to -0.5 and dies.
    if (mHealth < 0.0f)
        GoTo(Death);
}

void FinalBoss::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    // Touching the hull matters only during the rush, and only for the first MaxHullHits contacts.
    // EnterRushShip refills the count, so each rush can break at most two rooms.
    if (!IsIn(RushShip) || mHullHitsLeft <= 0)
        return;
    GameObject* other = CollisionPartner::Other(event);
    if (!other || !other->mTag.HasTag("Hull"))
        return;
    --mHullHitsLeft;
    BreakRoomEvent hit;
    hit.station = RandomStation;
    GameEvents::Send(hit);
    Shake(HullShake);
}

// GoTo only stores the next state, so the caller's remaining lines still run in this frame, and a
// later GoTo in the same update replaces this one.
void FinalBoss::WaitForPath(StateId next)
{
    if (mPaths->mPathFinished)
        GoTo(next);
}

float FinalBoss::Remaining() const
{
    return FinalBossPaths::TotalTime(mPaths->mCurrentPath) - mPaths->mPathTime;
}

// Writes the flag straight to the body parts and to the head's own animation, which need not
// exist.
void FinalBoss::SetAllFlips(bool flip)
{
    for (SpineAnimation* spine : mPaths->mBodySpines)
        spine->mFlip = flip;
    if (SpineAnimation* head = mOwnerObj->GetComponent<SpineAnimation>())
        head->mFlip = flip;
}

// Takes an int so that the header can do with a forward declaration of FinalBossCamera. Callers
// must pass one of its StateId values. Without a camera the request is dropped.
void FinalBoss::Shot(int cameraState)
{
    if (mCamera)
        mCamera->Request(static_cast<FinalBossCamera::StateId>(cameraState));
}

void FinalBoss::PlayIdle()
{
    mPaths->PlayAnimation("Idle");
}

// Looks the ship up anew on each call, so a ship that appears later is found. On failure position
// is left untouched and must not be used.
bool FinalBoss::ShipPosition(glm::vec3& position)
{
    GameObject* ship = Manager::FindObject("Ship");
    Transform2D* transform = ship ? ship->GetComponent<Transform2D>() : nullptr;
    if (!transform)
    {
        if (!mShipMissingLogged)
            Log::Error("FinalBoss", "ShipPosition", "no object \"Ship\": no enemies are called");
        mShipMissingLogged = true;
        return false;
    }
    position = transform->mLocalTransform.mPosition;
    return true;
}

// ---- the opening ----

void FinalBoss::EnterStart()
{
    // Queued before the script goes to rest, so that waking it leads on to FightStart.
    GoTo(FightStart);
    CinematicHold::SendHUD(false);
    mActive = false;
    mPaths->mActive = false;
    mPaths->SetVisible(false);
    // Sent last: if the front boss answers at once with ActivateMidBoss, the lines above can no
    // longer undo what OnMidBoss switched on.
    GameEvents::Send(ActivateFrontBoss{});
}

void FinalBoss::EnterFightStart()
{
    SetAllFlips(true);
    CinematicHold::SendHUD(true);
    mPaths->StartPath(FinalBossPaths::FightStart);
    // Must follow StartPath, because it reads the start point from the path just set. Placing the
    // body there keeps it from trailing in from where it was before.
    mPaths->SnapBodyTo(mPaths->mCurrentPath.GetPositionAtTime(0.0f));
    PlayIdle();
    Shot(FinalBossCamera::FightStart);
}

void FinalBoss::EnterBeforeFireAttack()
{
    mPaths->SetFlip(false);
    mPaths->StartPath(FinalBossPaths::BeforeFireAttack);
    Shot(FinalBossCamera::BeforeFireAttack);
}

// ---- the fire attack and its interruption ----

void FinalBoss::EnterChargingFireAttack()
{
    // Cleared on entry so that a hit from an earlier charge cannot interrupt this one.
    mHeadHits = 0.0f;
    mPaths->StartPath(FinalBossPaths::ChargingFireAttack);
    mEffectStarted = false;
    mTimer = 0.0f;
}

// Runs once per charge, guarded by mEffectStarted. It shows the effect and switches its collider
// on, and ExitChargingFireAttack takes both back. The timer restarts here so that the darkening is
// measured from the charge and not from the start of the path.
void FinalBoss::StartCharge()
{
    if (mCharge)
        mCharge->SetAnimation("Carga", true);
    if (mChargeObject)
        if (ColliderComponent* collider = mChargeObject->GetDerivedComponent<ColliderComponent>())
            collider->mActive = true;
    mPaths->PlayAnimation("Flame Atack Anticipation");
    Show(mCharge, true);
    mEffectStarted = true;
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    StartFade("Blur", &white);
    if (RenderLayer* layer = FadeLayer())
        layer->mBlurRadius = 0.0f;
    mTimer = 0.0f;
    GameSound::PlayOnce(mAnticipationVoice, "sfx_boss_anticipation", 1.0f);
}

void FinalBoss::UpdateChargingFireAttack()
{
    if (mHeadHits > 0.9f)
        GoTo(DashReaction);
    // The charge is timed back from the end of the path, so that it finishes as the flame begins.
    // On a path of 7 s it starts about 2.23 s in; on one shorter than ChargeTime it starts at the
    // first update.
    if (Remaining() <= ChargeTime && !mEffectStarted)
        StartCharge();
    if (mEffectStarted)
    {
        mTimer += DeltaTime;
        // The grey falls evenly from 1.0 to 0.7 over the charge: halfway, at about 2.38 s, it is 1
        // - 0.3 * 0.5 = 0.85.
        SetLayerGrey(1.0f - ChargeDarkening * (mTimer / ChargeTime));
    }
    // Reaching the flame wins over a hit in the same frame.
    if (mPaths->mPathFinished)
        GoTo(FireAttack);
}

// Runs on every way out, be it the flame, the reaction or the death, so the charge and its
// collider never outlast the state.
void FinalBoss::ExitChargingFireAttack()
{
    Show(mCharge, false);
    if (mChargeObject)
        if (ColliderComponent* collider = mChargeObject->GetDerivedComponent<ColliderComponent>())
            collider->mActive = false;
}

void FinalBoss::EnterFireAttack()
{
    SendBossFire(true);
    mPaths->StartPath(FinalBossPaths::FireAttack);
    mPaths->PlayAnimation("Flame Atack");
    Shot(FinalBossCamera::FireAttack);
    mTimer = 0.0f;
}

// Nothing records that the flame was put out, so the event goes out again each frame the head's
// orientation is below 0.
void FinalBoss::UpdateFireAttack()
{
    // The flame goes out once the head has swung past level.
    if (mTransform->mLocalTransform.mOrientation < 0.0f)
        SendBossFire(false);
    if (mTimer <= BrightenTime)
    {
        mTimer += DeltaTime;
        // Picks up at the 0.7 where a full charge left the grey and climbs back: after 0.25 s it
        // is 0.7 + 0.3 * 0.5 = 0.85, after 0.5 s it is 1.
        SetLayerGrey(1.0f - ChargeDarkening + ChargeDarkening * (mTimer / BrightenTime));
    }
    WaitForPath(AfterFireAttack);
}

void FinalBoss::ExitFireAttack()
{
    PlayIdle();
    if (RenderLayer* layer = FadeLayer())
        layer->mRenderToTextureActive = false;
}

// The blast hurts the boss through the same event as any other hit, so it can also kill. It is
// marked as not on the head, so it never counts as a head hit. Two timers are needed because the 2
// s wait and the 0.5 s brightening run side by side.
void FinalBoss::EnterDashReaction()
{
    GetDamageBoss blast;
    blast.damage = 10.0f;
    blast.head = false;
    GameEvents::Send(blast);
    mTimer = DashReactionTime;
    mFadeTimer = 0.0f;
    // The charge may be cut short at any shade, so the brightening starts from the colour found
    // here and not from a fixed 0.7.
    if (RenderLayer* layer = FadeLayer())
        mSavedColor = layer->mColor;
    PlayIdle();
    Show(mExplosion, true);
    // Leaves early when the blast is already sounding, so anything that must happen on each entry
    // belongs above this line.
    if (IsPlaying(mExplosionVoice))
        return;
    if (IsPlaying(mAnticipationVoice))
        mAnticipationVoice->mChannel.Stop();
    GameSound::PlayOnce(mExplosionVoice, "sfx_kamikaze_explosion", 1.0f);
}

void FinalBoss::UpdateDashReaction()
{
    mTimer -= DeltaTime;
    if (mFadeTimer <= BrightenTime)
    {
        mFadeTimer += DeltaTime;
        const float k = mFadeTimer / BrightenTime;
        // Blends each channel from the saved colour to white: a saved 0.8 becomes 0.8 + 0.2 * 0.5
        // = 0.9 halfway through.
        if (RenderLayer* layer = FadeLayer())
            layer->mColor = Color(mSavedColor.r + (1.0f - mSavedColor.r) * k, mSavedColor.g + (1.0f - mSavedColor.g) * k,
                                  mSavedColor.b + (1.0f - mSavedColor.b) * k, mSavedColor.a + (1.0f - mSavedColor.a) * k);
    }
    if (mTimer <= 0.0f)
        GoTo(DashReactionPath);
}

void FinalBoss::EnterDashReactionPath()
{
    mPaths->StartGoBackPath();
    Shot(FinalBossCamera::GoBack);
    // The hide time counts from the start of the reaction, whose 2 s have already passed, so the
    // timer begins at 2 and not at 0. The blast then vanishes at 3.33, about 1.33 s into this
    // path.
    mTimer = DashReactionTime;
}

void FinalBoss::UpdateDashReactionPath()
{
    if (mTimer >= 0.0f)
    {
        mTimer += DeltaTime;
        if (mTimer >= ExplosionHideTime)
        {
            Show(mExplosion, false);
            // A negative timer marks the hiding as done and closes the block above for the rest of
            // the state.
            mTimer = -1.0f;
        }
    }
    WaitForPath(BeforeEnemyCalling);
}

void FinalBoss::EnterAfterFireAttack()
{
    mPaths->StartPath(FinalBossPaths::AfterFireAttack);
    mPaths->SetFlip(true);
    Shot(FinalBossCamera::AfterFireAttack);
}

// ---- the enemy call ----

void FinalBoss::EnterBeforeEnemyCalling()
{
    mPaths->StartPath(FinalBossPaths::BeforeEnemyCalling);
    Shot(FinalBossCamera::BeforeFireAttack);
    mPaths->SetFlip(false);
    mEffectStarted = false;
}

void FinalBoss::UpdateBeforeEnemyCalling()
{
    WaitForPath(EnemyCalling);
    // The growl begins 1.5 s before the path ends and runs on into EnemyCalling, which hides it.
    // Standing after WaitForPath does no harm: on a path that ends in a single long frame the
    // growl still starts in that last update.
    if (Remaining() <= 1.5f && !mEffectStarted)
    {
        mPaths->PlayAnimation("Growl");
        Show(mGrowl, true);
        mEffectStarted = true;
    }
}

// The range includes both ends: 2 to 5 gives 2 + Next() % 4, so 2, 3, 4 or 5. The early return
// keeps the divisor at 2 or more. An equal or lower end gives the start, so 3 to 1 gives 3, and a
// negative start then gives 0.
int FinalBoss::DrawCount(int32_t start, int32_t end)
{
    if (end <= start)
        return std::max(start, 0);
    return start + Random::Next() % (end - start + 1);
}

// A missing archetype costs only its own kind; the other waves still come.
void FinalBoss::SpawnWave(const char* name, int count, const glm::vec3& ship)
{
    if (count <= 0)
        return;
    Archetype* archetype = FindArchetype(name);
    if (!archetype)
    {
        Log::Error("FinalBoss", "SpawnWave", std::string("no archetype \"") + name + "\": that part of the wave stays away");
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        const float x = mSpawnOffsetXS + (mSpawnOffsetXE - mSpawnOffsetXS) * Random::Unit();
        // The height is counted from the ship: with the ship at 5, offsets of -2 and 4 and a draw
        // of 0.5, the enemy appears at 5 - 2 + 3 = 6. The x above comes from its offsets alone.
        const float y = ship.y + mSpawnOffsetYS + (mSpawnOffsetYE - mSpawnOffsetYS) * Random::Unit();
        if (GameObject* enemy = archetype->Instantiate(x, y))
            enemy->mTag.AddTag("DontSerialize");
    }
}

// The four counts are drawn before the ship is looked up, so a missing ship uses up the same count
// draws as a present one. It then drops the whole call, since there is no height to place the
// enemies by.
void FinalBoss::SpawnWaves()
{
    const int grunts = DrawCount(mGruntRangeS, mGruntRangeE);
    const int archers = DrawCount(mArcherRangeS, mArcherRangeE);
    const int kamikazes = DrawCount(mKamikazeRangeS, mKamikazeRangeE);
    const int bombers = DrawCount(mBomberRangeS, mBomberRangeE);
    glm::vec3 ship(0.0f);
    if (!ShipPosition(ship))
        return;
    SpawnWave("Grunt", grunts, ship);
    SpawnWave("Archer", archers, ship);
    SpawnWave("Kamikaze", kamikazes, ship);
    SpawnWave("Bomber", bombers, ship);
}

void FinalBoss::EnterEnemyCalling()
{
    GameSound::PlayOnce(mCallVoice, "sfx_boss_call", 1.0f);
    SpawnWaves();
    mPaths->StartPath(FinalBossPaths::EnemyCalling);
    Shot(FinalBossCamera::Ship);
    mTimer = 0.0f;
    Shake(FireShake);
}

// Two clocks run here: the timer ends the growl after 0.9 s, and the path decides when the state
// is over.
void FinalBoss::UpdateEnemyCalling()
{
    if (mTimer >= 0.0f)
    {
        mTimer += DeltaTime;
        if (mTimer >= GrowlTime)
        {
            mTimer = -1.0f;
            Show(mGrowl, false);
            PlayIdle();
        }
    }
    if (!mPaths->mPathFinished)
        return;
    // The back boss takes over until it hands the fight back for the hull pass.
    mActive = false;
    // Queues the hull pass before resting. The machine is not updated while the script is off, so
    // the state begins only after ActivateMidBoss.
    GoTo(RushHull);
    mPaths->mActive = false;
    mPaths->SetVisible(false);
    // Hides the growl again for a path that ends before the 0.9 s are over.
    Show(mGrowl, false);
    // Comes last for the same reason as in EnterStart: an immediate answer must find the script
    // already at rest.
    GameEvents::Send(ActivateBackBoss{});
}

// ---- the passes at the ship ----

void FinalBoss::EnterRushHull()
{
    mPaths->StartPath(FinalBossPaths::RushHull);
    // The boss comes back from its rest at a new place, so the body is moved to the start of the
    // path and not left where the enemy call ended.
    mPaths->SnapBodyTo(mPaths->mCurrentPath.GetPositionAtTime(0.0f));
    mPaths->SetFlip(false);
    Shot(FinalBossCamera::RushHull);
    PlayIdle();
    // Negative means that the pass has not flamed yet; UpdateRushHull sets it to 1 to flame only
    // once.
    mTimer = -1.0f;
}

void FinalBoss::PlayFireAndWind()
{
    GameSound::PlayOnce(mFireVoice, "sfx_boss_fire", 1.0f);
    GameSound::PlayOnce(mWindVoice, "sfx_boss_wind", 1.0f);
}

void FinalBoss::UpdateRushHull()
{
    // A pass shorter than its flame point flames from its last segment.
    const std::vector<PathSegment>& segments = mPaths->mCurrentPath.mSegments;
    // The check for an empty path must come first, because size() - 1 on an unsigned zero would
    // wrap to a huge index.
    if (!segments.empty() && mTimer < 0.0f)
    {
        // A path of 8 segments flames from index 4, one of 3 segments from index 2, its last.
        const size_t flameAt = std::min(HullFlameSegment, segments.size() - 1);
        if (mPaths->mPathTime >= segments[flameAt].StartTime)
        {
            mPaths->PlayAnimation("Flame Atack");
            mTimer = 1.0f;
            if (!mFireSoundsOn)
                PlayFireAndWind();
            mFireSoundsOn = true;
        }
    }
    WaitForPath(BeforeRushShip);
}

void FinalBoss::ExitRushHull()
{
    PlayIdle();
    mFireSoundsOn = false;
}

void FinalBoss::EnterBeforeRushShip()
{
    mPaths->StartPath(FinalBossPaths::BeforeRushShip);
    Shot(FinalBossCamera::BeforeRushShip);
    mPaths->SetFlip(true);
    PlayIdle();
}

// The rush is framed by events: StartRushShip here, EndRushShipAnticip when the wind-up is left
// and EndRushShip when the rush itself is left.
void FinalBoss::EnterRushShipAnticip()
{
    GameEvents::Send(StartRushShip{});
    mPaths->StartRushAnticipPath();
    mPaths->SetFlip(false);
}

void FinalBoss::ExitRushShipAnticip()
{
    GameEvents::Send(EndRushShipAnticip{});
}

void FinalBoss::EnterRushShip()
{
    PlayFireAndWind();
    Shot(FinalBossCamera::RushShip);
    mPaths->StartPathRelative(FinalBossPaths::RushShip);
    mHullHitsLeft = MaxHullHits;
    mPaths->PlayAnimation("Flame Atack");
}

void FinalBoss::ExitRushShip()
{
    GameEvents::Send(EndRushShip{});
    PlayIdle();
}

// Closes the loop. The next state is BeforeFireAttack and not FightStart, so the body is not
// snapped to a start point again.
void FinalBoss::EnterBackToFightStart()
{
    mPaths->StartBackToFightStartPath();
    SetAllFlips(true);
    Shot(FinalBossCamera::BackToFightStart);
}

// ---- the death ----

void FinalBoss::EnterDeath()
{
    // A flame still burning when the boss dies would hang on through the whole death.
    SendBossFire(false);
    // The death takes about 12 s: a hold of 8 s with explosions, then the 4 s fade. LevelFinished
    // goes out at the start of it, not at the end.
    mTimer = DeathHold;
    mFadeTimer = 0.0f;
    mPaths->StartDeathPath();
    Shot(FinalBossCamera::Death);
    // The shader and its values are prepared now, but UpdateDeath turns the layer on only after
    // the hold, so the death itself is seen without the fade.
    if (RenderLayer* layer = FadeLayer())
    {
        layer->SetShader("FadeOut");
        layer->mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    SetFadeUniform("intensityStart", 1.0f);
    SetFadeUniform("intensityEnd", 3.0f);
    mPaths->PlayAnimation("Death");
    CinematicHold::SendHUD(false);
    GameEvents::Send(LevelFinished{});
}

void FinalBoss::UpdateDeath()
{
    mTimer -= DeltaTime;
    mPaths->UpdateDeathExplosions();
    if (mTimer > 0.0f)
        return;
    if (RenderLayer* layer = FadeLayer())
        layer->mRenderToTextureActive = true;
    // Grows by 0.25 per second, so it passes 1 after 4 s. The same value goes to the shader as its
    // time, so the level changes just as the fade is complete.
    mFadeTimer += DeltaTime * DeathFadeSpeed;
    SetFadeUniform("time", mFadeTimer);
    if (mFadeTimer <= 1.0f)
        return;
    LoadingScreenMode = WhiteLoading;
    const unsigned finalLevel = GetLevelIndex("FinalLevel");
    // The index is tested against the level list before use, so a missing level leaves NextLevel
    // alone. This part runs again each frame after the fade, hence the flag that keeps the error
    // to a single entry.
    if (finalLevel < ResourceManager::Instance()->mLvlObjectsPaths.size())
        NextLevel = finalLevel;
    else if (!mFinalLevelMissingLogged)
    {
        mFinalLevelMissingLogged = true;
        Log::Error("FinalBoss", "UpdateDeath", "no level \"FinalLevel\": the game stays in the boss level");
    }
}

// ---- panel and file ----

void FinalBoss::OnEditor()
{
    GamePanel::Float(*this, "Range start spawn (x)", mSpawnOffsetXS);
    GamePanel::Float(*this, "Range end spawn (x)", mSpawnOffsetXE);
    GamePanel::Float(*this, "Range start spawn (y)", mSpawnOffsetYS);
    GamePanel::Float(*this, "Range end spawn (y)", mSpawnOffsetYE);
    ImGui::Separator();
    // Holds references, so the panel edits the members themselves. With plain values the changes
    // would be lost with the temporary list.
    struct Range { const char* label; int32_t& start; int32_t& end; };
    for (const Range& range : {Range{"Grunt", mGruntRangeS, mGruntRangeE}, Range{"Kamikaze", mKamikazeRangeS, mKamikazeRangeE},
                               Range{"Archer", mArcherRangeS, mArcherRangeE}, Range{"Bomber", mBomberRangeS, mBomberRangeE}})
    {
        // A closed node must skip TreePop as well, because ImGui expects one only for a node that
        // returned true.
        if (!ImGui::TreeNode(range.label))
            continue;
        GamePanel::Int(*this, "Start", range.start);
        GamePanel::Int(*this, "End", range.end);
        ImGui::TreePop();
    }
    ImGui::Separator();
    GamePanel::Float(*this, "Health ", mHealth);
    GamePanel::Float(*this, "Dash reaction time ", mDashReactionTime);
}

// The keys must match those in FromJson letter for letter, and a new saved field needs a line in
// both. Renaming a key cuts off the values in levels already saved.
void FinalBoss::ToJson(Json::Value& componentMap) const
{
    Json::Value& object = componentMap["FinalBoss"];
    JsonWrite(mSpawnOffsetXS, object["mSpawnOffsetXS"]);
    JsonWrite(mSpawnOffsetXE, object["mSpawnOffsetXE"]);
    JsonWrite(mSpawnOffsetYS, object["mSpawnOffsetYS"]);
    JsonWrite(mSpawnOffsetYE, object["mSpawnOffsetYE"]);
    JsonWrite(mGruntRangeS, object["mGruntRangeS"]);
    JsonWrite(mGruntRangeE, object["mGruntRangeE"]);
    JsonWrite(mArcherRangeS, object["mArcherRangeS"]);
    JsonWrite(mArcherRangeE, object["mArcherRangeE"]);
    JsonWrite(mKamikazeRangeS, object["mKamikazeRangeS"]);
    JsonWrite(mKamikazeRangeE, object["mKamikazeRangeE"]);
    JsonWrite(mBomberRangeS, object["mBomberRangeS"]);
    JsonWrite(mBomberRangeE, object["mBomberRangeE"]);
    JsonWrite(mHealth, object["mHealth"]);
    JsonWrite(mDashReactionTime, object["mDashReactionTime"]);
}

// Expects the boss's own object, the one ToJson stores under "FinalBoss", and not the whole
// component map. The start delay is not among the saved fields and keeps its default.
void FinalBoss::FromJson(const Json::Value& value)
{
    JsonRead(mSpawnOffsetXS, JsonMember(value, "mSpawnOffsetXS"));
    JsonRead(mSpawnOffsetXE, JsonMember(value, "mSpawnOffsetXE"));
    JsonRead(mSpawnOffsetYS, JsonMember(value, "mSpawnOffsetYS"));
    JsonRead(mSpawnOffsetYE, JsonMember(value, "mSpawnOffsetYE"));
    JsonRead(mGruntRangeS, JsonMember(value, "mGruntRangeS"));
    JsonRead(mGruntRangeE, JsonMember(value, "mGruntRangeE"));
    JsonRead(mArcherRangeS, JsonMember(value, "mArcherRangeS"));
    JsonRead(mArcherRangeE, JsonMember(value, "mArcherRangeE"));
    JsonRead(mKamikazeRangeS, JsonMember(value, "mKamikazeRangeS"));
    JsonRead(mKamikazeRangeE, JsonMember(value, "mKamikazeRangeE"));
    JsonRead(mBomberRangeS, JsonMember(value, "mBomberRangeS"));
    JsonRead(mBomberRangeE, JsonMember(value, "mBomberRangeE"));
    JsonRead(mHealth, JsonMember(value, "mHealth"));
    JsonRead(mDashReactionTime, JsonMember(value, "mDashReactionTime"));
}
