/*
 * Carries an enemy along a queue of level objects, from its approach to a station on the ship.
 * Each update looks for an entry point in range or follows mPath toward its front node, popping
 * nodes as they are reached. EnemyRoutes supplies the node names, which are resolved here to
 * objects. mRouteCode links the planning calls: it holds an entry code when the approach is
 * planned and the code of the route's end afterwards. Initialize has to run before OnAwake, which
 * already uses the transform.
 */
#include "game/enemies/EnemyPaths.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Manager.h"
#include "core/Random.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/GameSound.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/EnemyAction.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyRangeDebug.h"
#include "game/enemies/EnemyRoutes.h"
#include "game/enemies/FlyerMotion.h"
#include "game/enemies/Grunt.h"
#include "game/levels/WorldMovement.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/DespawnLogic.h"
#include "game/ship/Station.h"
#include "game/ship/StationInterface.h"
#include "graphics/SpineAnimation.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstring>
#include <initializer_list>

DORVEL_REGISTER_COMPONENT(EnemyPaths, Script)

namespace
{
    constexpr float ScaleRecovery = 0.9f;
    constexpr float EntrySearchHeight = 100.0f;

    bool NameIn(const std::string& name, std::initializer_list<const char*> names)
    {
        for (const char* candidate : names)
            if (name == candidate)
                return true;
        return false;
    }
}

void EnemyPaths::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mCollider = mOwnerObj->GetOrAddComponent<BoxCollider>();
    mBody = mOwnerObj->GetOrAddComponent<RigidBody>();
    mWorldMovement = mOwnerObj->GetOrAddComponent<WorldMovement>();
    mEnemyAction = mOwnerObj->GetOrAddComponent<EnemyAction>();
    mSpine = mOwnerObj->GetComponent<SpineAnimation>(); // a skeleton is optional: without one the enemy moves unseen
}

void EnemyPaths::OnAwake()
{
    mPlayer = Manager::FindObject("Player");
    mStationInterface = mPlayer ? mPlayer->GetComponent<StationInterface>() : nullptr;
    mShip = Manager::FindObject("Ship");
    if (!mStationInterface || !mShip)
        Log::Error(__FILE__, __func__, "no \"Player\" with a ship controller or no \"Ship\": the enemy stays idle");
    for (int i = 0; i < EnemyRoutes::WaypointCount; ++i)
        mWaypoints[i] = Manager::FindObject(EnemyRoutes::WaypointNames[i]);

    // Update counts this delay down before it unpauses the skeleton, so enemies woken together
    // need not move in step.
    mAnimDelay = Random::Unit() * 2.5f;
    mAnimStarted = false;
    if (mSpine)
    {
        mSpine->mPaused = true;
        PlayAnimation(2, true);
    }
    mRangeDebug = mOwnerObj->GetComponent<EnemyRangeDebug>();
    if (mRangeDebug)
        mRangeDebug->SetRange(mActiveRange, mActiveRangeRight, mActiveRangeY, mRectActiveRange);
    // Only x is kept, and RecoverScale writes it to all three axes, so the enemy's scale has to be
    // uniform.
    mOriginalScale = mTransform->mLocalTransform.mScale.x;
    if (mOwnerObj->mArchetype == "Bomber")
        mKind = KindBomber;
    else if (mOwnerObj->mArchetype == "Grunt")
        mKind = KindGrunt;
    mGrunt = mKind == KindGrunt ? mOwnerObj->GetComponent<Grunt>() : nullptr;
    mBomber = mKind == KindBomber ? mOwnerObj->GetComponent<Bomber>() : nullptr;
    mWeightedIds.reserve(10 * EnemyRoutes::SlotCount);
}

// The animation is chosen before the path moves, so a state set by this frame's step shows in the
// next one.
void EnemyPaths::Update()
{
    if (!mAnimStarted)
    {
        mAnimDelay -= DeltaTime;
        if (mAnimDelay < 0.0f)
        {
            mAnimStarted = true;
            if (mSpine)
                mSpine->mPaused = false;
        }
    }
    UpdateAnimation();
    RecoverScale();
    if (mStationInterface && mShip)
        UpdatePath();
}

// The slot is recorded even without a skeleton or an animation name, because UpdateAnimation
// compares it to avoid a restart each frame and OnCollisionStarted looks for slot 6.
void EnemyPaths::PlayAnimation(int slot, bool loop)
{
    mCurrentAnim = slot;
    if (mSpine && !mAnimNames[slot].empty())
        mSpine->SetAnimation(mAnimNames[slot], loop);
}

// Starts a loop only when the current slot differs from the one for the state. Dead has no branch
// here, so the slot 5 or 6 chosen by Die stays.
void EnemyPaths::UpdateAnimation()
{
    if (mCurrentAnim != 0 && mMoveState == Walking)
        PlayAnimation(0, true);
    else if (mCurrentAnim != 2 && mMoveState == Flying)
        PlayAnimation(2, true);
    else if (mCurrentAnim != 3 && mMoveState == Chasing)
        PlayAnimation(3, true);
    else if (mCurrentAnim != 4 && mMoveState == AtTarget)
        PlayAnimation(4, true);
}

void EnemyPaths::RecoverScale()
{
    glm::vec3& scale = mTransform->mLocalTransform.mScale;
    if (scale.x <= mOriginalScale)
        return;
    // Shrinks by a tenth per frame and snaps once under 1.1 times the original. From 1.5 it goes
    // to 1.35, 1.215, 1.0935 and then 1; another shrink instead would give about 0.98, and the
    // return above would leave it there.
    if (scale.x < mOriginalScale * 1.1f)
        scale = glm::vec3(mOriginalScale);
    else
        scale *= ScaleRecovery;
}

void EnemyPaths::UpdatePath()
{
    if (mRouteCode == EnemyRoutes::NoRoute)
    {
        // Any entry in range starts the journey, but the one taken is the nearest by height, which
        // may be another.
        for (int i = 0; i < 5; ++i)
            if (IsInActiveRange(mWaypoints[i]))
            {
                mRouteCode = NearestEntry();
                PlanEntryRoute();
                break;
            }
    }
    else
        FollowPath();

    // An empty path also counts as on board, so an enemy still waiting for its first route leaves
    // here too.
    if (IsOnShip())
        return;
    // Before boarding, the ship's rise and fall may bring another entry nearest.
    for (int i = 0; i < 5; ++i)
    {
        const int nearest = NearestEntry();
        if (nearest != mLastEntry && IsInActiveRange(mWaypoints[i]))
        {
            // TakeRoute appends, so the old route has to go first, and PlanEntryRoute needs an
            // entry code in mRouteCode again.
            ClearPath();
            mRouteCode = mLastEntry = nearest;
            PlanEntryRoute();
            return;
        }
    }
}

// Compares heights only and returns the entry's code, or 0 when none is closer than
// EntrySearchHeight. With the enemy at 30 and entries at 40 and 25 the distances are 10 and 5, so
// the second wins; on a tie the earlier entry stays.
int EnemyPaths::NearestEntry() const
{
    float best = EntrySearchHeight;
    int result = 0;
    for (int i = 0; i < 5; ++i)
    {
        if (!mWaypoints[i])
            continue;
        const float d = std::fabs(mTransform->mLocalTransform.mPosition.y -
                                  mWaypoints[i]->GetComponent<Transform2D>()->mWorldTransform.mPosition.y);
        if (d < best)
        {
            best = d;
            result = EnemyRoutes::EntryCodes[i];
        }
    }
    return result;
}

// A missing node is out of range, and so is one exactly on the border. With the default reach of
// 50 left, 10 right and 20 up and down, an enemy at (100, 0) finds nodes with x between 50 and 110
// and y between -20 and 20.
bool EnemyPaths::IsInActiveRange(const GameObject* node) const
{
    const Transform2D* nodeTransform = node ? node->GetComponent<Transform2D>() : nullptr;
    if (!nodeTransform)
        return false;
    const glm::vec3 e = mTransform->mWorldTransform.mPosition;
    const glm::vec3 n = nodeTransform->mWorldTransform.mPosition;
    if (mRectActiveRange)
        return e.x - mActiveRange < n.x && n.x < e.x + mActiveRangeRight && e.y - mActiveRangeY < n.y &&
               n.y < e.y + mActiveRangeY;
    return glm::length(n - e) < mActiveRange;
}

// Boarding is read from the path: the first five waypoints are the entry points, so the answer
// turns true when the entry is popped and the next node comes to the front.
bool EnemyPaths::IsOnShip() const
{
    if (mPath.empty())
        return true;
    // While chasing, the grunt heads for the node its EnemyAction follows.
    const GameObject* heading = mPath.front();
    if (IsChasing() && mEnemyAction->mCurrentNode)
        heading = mEnemyAction->mCurrentNode;
    for (int i = 0; i < 5; ++i)
        if (heading == mWaypoints[i])
            return false;
    return true;
}

// slot becomes the station's index, or -1 for a waypoint. A slot without a station gives null,
// which TakeRoute leaves out.
GameObject* EnemyPaths::NodeByName(const char* name, int& slot)
{
    slot = -1;
    for (int i = 0; i < EnemyRoutes::WaypointCount; ++i)
        if (std::strcmp(name, EnemyRoutes::WaypointNames[i]) == 0)
            return mWaypoints[i];
    for (int s = 0; s < EnemyRoutes::SlotCount; ++s)
        if (std::strcmp(name, EnemyRoutes::SlotName(s)) == 0)
        {
            slot = s;
            Station* station = mStationInterface->mStations[s];
            return station ? station->GetTarget() : nullptr;
        }
    return nullptr;
}

// Appends to mPath and moves mTarget to the last node found. A route that yields no node keeps the
// old target.
void EnemyPaths::TakeRoute(const EnemyRoutes::Route& route)
{
    if (route.endCode != EnemyRoutes::NoRoute)
        mRouteCode = route.endCode;
    bool pushed = false;
    for (const char* name : route.nodes)
    {
        int slot = -1;
        GameObject* node = NodeByName(name, slot);
        if (!node)
        {
            if (!mMissingLogged)
                Log::Error(__FILE__, __func__, std::string("route node \"") + name + "\" is missing: it is left out");
            mMissingLogged = true;
            continue;
        }
        // The slot is written only once the node is known to exist, so it belongs to the same node
        // as mTarget.
        mPath.push_back(node);
        mTargetSlot = slot;
        pushed = true;
    }
    if (pushed)
        mTarget = mPath.back();
}

void EnemyPaths::ReadSlots(EnemyRoutes::SlotState (&slots)[EnemyRoutes::SlotCount]) const
{
    for (int s = 0; s < EnemyRoutes::SlotCount; ++s)
        if (const Station* station = mStationInterface->mStations[s])
            slots[s] = {true, station->IsBroken(), station->GetWeight()};
}

void EnemyPaths::PlanEntryRoute()
{
    EnemyRoutes::Slots slots;
    ReadSlots(slots);
    TakeRoute(EnemyRoutes::PlanFromEntry(mRouteCode, slots, mWeightedIds));
}

// Appends without clearing, so the caller has to pop the node it gives up first; mRouteCode has to
// hold an end code.
void EnemyPaths::Replan()
{
    if (!mStationInterface)
        return;
    EnemyRoutes::Slots slots;
    ReadSlots(slots);
    TakeRoute(EnemyRoutes::Replan(mRouteCode, slots, mWeightedIds));
}

void EnemyPaths::FollowPath()
{
    if (!mPath.empty() && !IsInActiveRange(mPath.front()))
    {
        mWorldMovement->mScrolling = true;
        return;
    }
    mWorldMovement->mScrolling = false;
    if (mPath.empty())
        MoveAtRouteEnd();
    else
        MoveStep();
    // Asked after the step, because reaching the entry point pops it and changes the answer.
    const bool onShip = IsOnShip();
    if (onShip && mOwnerObj->mParent != mShip && mMoveState != Dead)
        mShip->AttachChild(mOwnerObj); // boarded: from now on it rises, sinks and scrolls with the ship
    mCurrentSpeed = onShip ? mSpeedOnShip : mSpeedOffShip;
}

EnemyPaths::Aim EnemyPaths::AimAt(const GameObject* node) const
{
    // A node with a collider is aimed at its foot (the enemy's centre when it stands there);
    // a bare node at its position.
    glm::vec3 centre(0.0f), size(0.0f);
    if (const ColliderComponent* collider = node->GetDerivedComponent<ColliderComponent>())
    {
        centre = collider->GetWorldCenter();
        size = collider->GetWorldSize();
    }
    else if (const Transform2D* transform = node->GetComponent<Transform2D>())
        centre = transform->mWorldTransform.mPosition;
    const glm::vec3 own = mCollider->GetWorldCenter();
    Aim aim;
    // Puts the enemy's foot level with the node's. A node centred at 10 and 4 high has its foot at
    // 8, so an enemy 6 high aims its centre at 11. A bare node has size 0: at height 10 it gives
    // 13.
    aim.point = {centre.x, (centre.y - size.y * 0.5f) + mCollider->GetWorldSize().y * 0.5f};
    const glm::vec2 delta(aim.point.x - own.x, aim.point.y - own.y);
    const float length = glm::length(delta);
    aim.dir = length > 0.0f ? delta / length : glm::vec2(0.0f);
    return aim;
}

bool EnemyPaths::ReachedHeight(const Aim& aim) const
{
    const float m = mCurrentSpeed * DeltaTime;
    const float y = mCollider->GetWorldCenter().y;
    return aim.point.y - m < y && y < aim.point.y + m;
}

// m is the length of one full step. At speed 20 and a frame of 0.05 it is 1, so a target at 10 is
// reached between 9 and 11 on both axes. The comparisons are strict, so at speed 0 the window is
// empty.
bool EnemyPaths::Reached(const Aim& aim) const
{
    // The window grows with the step, so a step never jumps over it.
    const float m = mCurrentSpeed * DeltaTime;
    const glm::vec3 own = mCollider->GetWorldCenter();
    return aim.point.x - m < own.x && own.x < aim.point.x + m && aim.point.y - m < own.y && own.y < aim.point.y + m;
}

// dir has to be a unit vector or zero, as AimAt gives it, or the step outgrows the window in
// Reached.
void EnemyPaths::Step(glm::vec2 dir)
{
    if (mStationInterface->mDashing && !IsOnShip())
    {
        // An approaching enemy is left behind while the ship dashes.
        mWorldMovement->mScrolling = true;
        return;
    }
    Face(dir.x);
    mTransform->mLocalTransform.mPosition.x += dir.x * DeltaTime * mCurrentSpeed;
    MoveVertical(dir.x, dir.y);
}

void EnemyPaths::Face(float dirX)
{
    // The crew's skeletons are drawn facing right: flipped, they face left.
    if (mSpine)
        mSpine->mFlip = dirX < 0.0f;
}

void EnemyPaths::MoveVertical(float, float dirY)
{
    mTransform->mLocalTransform.mPosition.y += DeltaTime * dirY * mCurrentSpeed;
}

// Broken and occupied stations are returned too, so callers have to test for both.
Station* EnemyPaths::TargetStation() const
{
    if (!mTarget || mTargetSlot < 0 || !mStationInterface)
        return nullptr;
    return mStationInterface->mStations[mTargetSlot];
}

void EnemyPaths::MoveStep()
{
    GameObject* front = mPath.front();
    const Aim aim = AimAt(front);

    // The last leg: a station that broke or was taken meanwhile is given up at once.
    if (front == mTarget)
        if (Station* station = TargetStation(); station && (station->IsBroken() || station->IsOccupied()))
        {
            SetMoveStateForNode(front);
            PopFront();
            Replan();
            return;
        }
    Step(aim.dir);
    // While chasing, arrival is measured against Dezira herself.
    const bool reached = IsChasing() && mPlayer ? Reached(AimAt(mPlayer)) : Reached(aim);
    if (reached)
    {
        // The state describes the leg after this node, so it is set on arrival, and before
        // PopFront, which may mark the node as dead.
        SetMoveStateForNode(front);
        PopFront();
    }
}

// mPath must not be empty. Removing nodes through here is what retires the crumbs among them.
void EnemyPaths::PopFront()
{
    GameObject* node = mPath.front();
    mPath.pop_front();
    DropCrumb(node);
}

void EnemyPaths::ClearPath()
{
    while (!mPath.empty())
        PopFront();
}

void EnemyPaths::DropCrumb(GameObject* node)
{
    if (node && node->mName == "TemporaryPath")
        node->mAlive = false;
}

bool EnemyPaths::IsChasing() const
{
    return mEnemyAction && mEnemyAction->Chasing();
}

// Runs once the path is empty. A usable station is attacked by the grunt or taken by the bomber;
// in other cases the Grunt or Bomber component is told the direction to the target and moves the
// enemy itself.
void EnemyPaths::MoveAtRouteEnd()
{
    if (!mTarget)
        return; // nothing planned: stand idle
    const Aim aim = AimAt(mTarget);
    Station* station = mStationInterface->AnyStationWorking() ? TargetStation() : nullptr;
    const bool hasCollider = mTarget->GetDerivedComponent<ColliderComponent>() != nullptr;
    const bool there = hasCollider ? Reached(aim) : ReachedHeight(aim);
    if (station && !station->IsBroken() && !station->IsOccupied())
    {
        mMoveState = AtTarget;
        if (mGrunt)
            mGrunt->Attack(station->GetStationId());
        else if (mBomber)
        {
            // The bomber takes the station and holds its spot until the bomb is down.
            mBomber->mOccupiedStation = station;
            station->SetOccupied(true);
            // The timer is set only on taking the station: once the station reports itself
            // occupied, this branch is no longer entered.
            mBomber->mDropTimer = mBomber->mDropTime;
            mBomber->mBombSpot = station->GetTarget();
        }
        if (!there)
            Step(aim.dir);
        return;
    }
    if (mGrunt)
        mGrunt->WalkToTarget(aim.dir.x, aim.dir.y);
    else if (mBomber)
        mBomber->WaitAtTarget(!there, aim.dir.x, aim.dir.y);
}

// The two lists together hold all 19 waypoints. A name in neither, such as "TemporaryPath", keeps
// the current state.
void EnemyPaths::SetMoveStateForNode(const GameObject* node)
{
    const std::string& name = node->mName;
    if (NameIn(name, {"pUp-R1", "pUp-L1", "pMid-U1", "pMid-D1", "pDown-1", "pUp-4", "pUp-5", "pMid-U2", "pMid-4"}))
        mMoveState = Flying;
    else if (NameIn(name, {"pUp-R2", "pUp-R3", "pUp-L2", "pUp-6", "pMid-D2", "pMid-3", "pMid-5", "pDown-2",
                           "pDown-3", "pCentral"}))
        mMoveState = Walking;
}

void EnemyPaths::Die()
{
    // Taken before ClearPath, since an empty path reads as on board. The route code test is for an
    // enemy that never had a route: its path is empty too, but it has to die as one off the ship.
    const bool onShip = IsOnShip() && mRouteCode != EnemyRoutes::NoRoute;
    mMoveState = Dead;
    if (!onShip)
    {
        PlayAnimation(5, false);
        if (mSpine)
            mSpine->SetZ(-25.0f);
    }
    else
        PlayAnimation(6, false);
    if (DespawnLogic* despawn = mOwnerObj->GetComponent<DespawnLogic>())
        despawn->KillEnemy();
    if (mBomber && mBomber->mOccupiedStation && mBomber->mDropTimer > 0.0f)
        mBomber->mOccupiedStation->SetOccupied(false); // killed before the drop: the station is free again
    if (EnemyAttack* attack = mOwnerObj->GetComponent<EnemyAttack>())
        attack->ClearCrumbs();
    ClearPath();
}

void EnemyPaths::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (!other)
        return;
    // Comes before the return for Dead because it concerns corpses: Die picks slot 6 only for an
    // enemy on board.
    if (mCurrentAnim == 6 && other->mTag.HasTag("Platform") && mShip)
    {
        // The corpse of an enemy that died on board rides with the ship.
        mShip->AttachChild(mOwnerObj);
        mBody->mIsStatic = true;
        mCollider->mGhost = true;
    }
    if (mMoveState == Dead)
        return;
    const bool grunt = mKind == KindGrunt;
    if (other->mTag.HasTag("Hull") && mStationInterface && mStationInterface->mDashing && !IsOnShip())
        Die();
    else if (other->mArchetype == "Bullet" || other->mName == "Attack")
    {
        mTransform->mLocalTransform.mScale = glm::vec3(mOriginalScale);
        Die();
        GameSound::PlayOnce(mDeathVoice, grunt ? "sfx_grunt_dead" : "sfx_bomber_death", 0.3f);
    }
    else if (other->mName == "Player")
    {
        // A second touch before RecoverScale is done multiplies again, from 1.5 up to 2.25 times
        // the original.
        mTransform->mLocalTransform.mScale *= 1.5f;
        GameSound::PlayOnce(mAttackVoice, grunt ? "sfx_grunt_attack" : "sfx_bomber_attack", 0.3f);
    }
}

void EnemyPaths::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (mMoveState == Dead || !IsChasing() || !CollisionPartner::Named(event, "Player"))
        return;
    if (!mPath.empty())
        PopFront();
    mEnemyAction->EndChase();
}

void EnemyPaths::OnEditor()
{
    GamePanel::Float(*this, "mSpeedOffShip", mSpeedOffShip);
    GamePanel::Float(*this, "mSpeedOnShip", mSpeedOnShip);
    GamePanel::Float(*this, "mChasingSpeed", mChasingSpeed);
    GamePanel::Float(*this, "mSlowSpeed", mSlowSpeed);
    GamePanel::Check(*this, "Rect Active Range", mRectActiveRange);
    if (mRangeDebug)
        mRangeDebug->SetRange(mActiveRange, mActiveRangeRight, mActiveRangeY, mRectActiveRange);
    FlyerMotion::EditRange(*this, mRectActiveRange, mActiveRange, mActiveRangeY);
}

// mActiveRangeRight is not stored, so it starts from its default of 10 after loading.
void EnemyPaths::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["EnemyPaths"];
    JsonWrite(mSpeedOffShip, member["mSpeedOffShip"]);
    JsonWrite(mSpeedOnShip, member["mSpeedOnShip"]);
    JsonWrite(mChasingSpeed, member["mChasingSpeed"]);
    JsonWrite(mSlowSpeed, member["mSlowSpeed"]);
    JsonWrite(mRectActiveRange, member["mRectActiveRange"]);
    JsonWrite(mActiveRange, member["mActiveRange"]);
    JsonWrite(mActiveRangeY, member["mActiveRangeY"]);
}

void EnemyPaths::FromJson(const Json::Value& value)
{
    JsonRead(mSpeedOffShip, JsonMember(value, "mSpeedOffShip"));
    JsonRead(mSpeedOnShip, JsonMember(value, "mSpeedOnShip"));
    JsonRead(mChasingSpeed, JsonMember(value, "mChasingSpeed"));
    JsonRead(mSlowSpeed, JsonMember(value, "mSlowSpeed"));
    JsonRead(mRectActiveRange, JsonMember(value, "mRectActiveRange"));
    JsonRead(mActiveRange, JsonMember(value, "mActiveRange"));
    JsonRead(mActiveRangeY, JsonMember(value, "mActiveRangeY"));
}
