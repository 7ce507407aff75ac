/*
 * A state machine with two modes, following the route and chasing the player. Update first finds
 * the helper that fits the enemy's kind, then runs the current mode. mModeEntered asks a mode to
 * do its entry work once, and mLeaveMode makes it hand over at the end of the update, so the new
 * mode's entry work runs on the next one. Nothing is moved here: the modes write the move state,
 * speed and path of EnemyPaths. EnemyAttack or BomberDefend supplies what the return needs.
 */
#include "game/enemies/EnemyAction.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/BomberDefend.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyPaths.h"
#include "game/ship/PlayerMovement.h"
#include "game/ship/Station.h"
#include "game/ship/StationInterface.h"
#include "physics/BoxCollider.h"
#include "physics/CollisionSystem.h"
#include "physics/Raycast.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

DORVEL_REGISTER_COMPONENT(EnemyAction, Script)

void EnemyAction::OnAwake()
{
    mTransform = mOwnerObj->GetComponent<Transform2D>();
    mCollider = mOwnerObj->GetComponent<BoxCollider>();
    mEnemyPaths = mOwnerObj->GetComponent<EnemyPaths>();
    mPlayer = Manager::FindObject("Player");
    mPlayerTransform = mPlayer ? mPlayer->GetComponent<Transform2D>() : nullptr;
    mPlayerMovement = mPlayer ? mPlayer->GetComponent<PlayerMovement>() : nullptr;
    mStationInterface = mPlayer ? mPlayer->GetComponent<StationInterface>() : nullptr;
}

void EnemyAction::Update()
{
    if (!mEnemyPaths || !mTransform || !mCollider)
        return;
    // The helper is chosen at the first update, from the kind EnemyPaths holds by then. Once one
    // is found this block is skipped, so a bomber puts itself to sleep here only once.
    if (!mEnemyAttack && !mBomberDefend)
    {
        if (mEnemyPaths->mKind == EnemyPaths::KindGrunt)
            mEnemyAttack = mOwnerObj->GetComponent<EnemyAttack>();
        else
        {
            // A bomber goes for Dezira only once its bomb is down; the Bomber wakes this.
            mBomberDefend = mOwnerObj->GetComponent<BomberDefend>();
            mActive = false;
            return;
        }
    }
    if (mMode == FollowPath)
        UpdateFollowPath();
    else
        UpdateChase();
}

void EnemyAction::UpdateFollowPath()
{
    if (mModeEntered)
    {
        EnterFollowPath();
        mModeEntered = false;
    }
    if (mBomberDefend)
    {
        // The timer must land exactly on MayChase, since the test below compares with ==. From
        // 0.05 with steps of 0.03 it goes to 0.02, then to -0.01, and the next update sets it to
        // MayChase.
        float& timer = mBomberDefend->mReturnTimer;
        if (timer > 0.0f)
            timer -= DeltaTime;
        else if (timer != BomberDefend::MayChase)
            timer = BomberDefend::MayChase;
    }
    // SeesPlayer comes last because it gathers the platforms and casts rays; the cheaper tests
    // usually settle the matter first.
    if (MayChase() && InDetectionRange() && (!mBomberDefend || mBomberDefend->mReturnTimer == BomberDefend::MayChase) &&
        SeesPlayer())
        mLeaveMode = true;
    if (mLeaveMode)
    {
        mMode = ChasePlayer;
        mModeEntered = true;
        mLeaveMode = false;
    }
}

void EnemyAction::EnterFollowPath()
{
    mEnemyPaths->mMoveState = EnemyPaths::Flying;
    // After EndChase the player is still in the path. She has to go before Resume appends the
    // route, or she would stay ahead of it.
    DropPlayerNode();
    // Set before the return time is worked out below, which divides by this speed.
    SetPathSpeed();
    if (mEnemyAttack)
        mEnemyAttack->Resume();
    if (mBomberDefend && mBomberDefend->mActive && mBomberDefend->mCollider && mEnemyPaths->mTarget)
    {
        // It waits about as long as the walk back to its station takes.
        const ColliderComponent* end = mEnemyPaths->mTarget->GetDerivedComponent<ColliderComponent>();
        const float distance =
            end ? glm::length(mBomberDefend->mCollider->GetWorldCenter() - end->GetWorldCenter()) : 0.0f;
        const float speed = mEnemyPaths->mCurrentSpeed;
        // A distance of 12 at speed 4 gives a wait of 3 seconds. With no speed there is nothing to
        // divide by, so the bomber may chase at once.
        mBomberDefend->mReturnTime = speed > 0.0f ? distance / speed : BomberDefend::MayChase;
        mBomberDefend->mReturnTimer = mBomberDefend->mReturnTime;
    }
}

void EnemyAction::UpdateChase()
{
    if (mModeEntered)
    {
        mEnemyPaths->mMoveState = EnemyPaths::Chasing;
        mEnemyPaths->mCurrentSpeed = mEnemyPaths->mChasingSpeed;
        // Runs before the player is added. It empties the path, so she becomes a grunt's only node
        // and is not saved as part of its route.
        if (mEnemyAttack)
            mEnemyAttack->SaveRoute();
        if (mPlayer)
            mEnemyPaths->mPath.push_back(mPlayer);
        mModeEntered = false;
    }
    if (mEnemyAttack)
    {
        if (!mEnemyPaths->mPath.empty())
            mCurrentNode = mEnemyPaths->mPath.front();
        mEnemyAttack->DropCrumb();
    }
    // Sight is needed to start a chase but not to keep it: a platform coming between them does not
    // end it, while leaving the range does.
    if (!InDetectionRange())
        mLeaveMode = true;
    if (mBomberDefend && !mBomberDefend->IsNearBomb())
    {
        mLeaveMode = true;
        if (Bomber* bomber = mEnemyPaths->mBomber)
            bomber->mTurnTimer = 0.0f;
    }
    if (mLeaveMode)
    {
        DropPlayerNode();
        mMode = FollowPath;
        mModeEntered = true;
        mLeaveMode = false;
    }
}

// Only flags the change; the player's node is dropped by EnterFollowPath at the next update.
void EnemyAction::EndChase()
{
    mMode = FollowPath;
    mModeEntered = true;
}

bool EnemyAction::MayChase() const
{
    // Without a PlayerMovement the answer is no, so the enemy keeps to its route.
    return mPlayerMovement && mPlayerMovement->mInvincibleTimer == PlayerMovement::NoTimer &&
           mPlayerMovement->CurrentState() != PlayerMovement::Stunned;
}

bool EnemyAction::InDetectionRange() const
{
    if (!mPlayerTransform || !mCollider)
        return false;
    const glm::vec3 player = mPlayerTransform->mWorldTransform.mPosition;
    const glm::vec3 own = mCollider->GetWorldCenter();
    // With a range of 5 and a player scale of 2 in y, an offset of (4, 1) is inside and (4, 2) is
    // not, as both tests are strict.
    return std::fabs(player.x - own.x) < mDetectionRange &&
           std::fabs(player.y - own.y) < mPlayerTransform->mLocalTransform.mScale.y;
}

bool EnemyAction::SeesPlayer() const
{
    const ColliderComponent* playerCollider = mPlayer ? mPlayer->GetDerivedComponent<ColliderComponent>() : nullptr;
    if (!playerCollider)
        return false;
    // The platforms are read at each look, so a platform removed meanwhile is never met.
    std::vector<ColliderComponent*> targets{const_cast<ColliderComponent*>(playerCollider)};
    const int platforms = CollisionSystem::FindGroup("platform");
    if (platforms >= 0)
    {
        const auto& group = CollisionSystem::GroupColliders[static_cast<size_t>(platforms)];
        targets.insert(targets.end(), group.begin(), group.end());
    }
    // Boarded enemies ride as children of the ship, so the rays start at the world position.
    const glm::vec3 origin = mTransform->mWorldTransform.mPosition;
    // Both sides are tried, so the enemy's facing does not matter. Player and platforms share one
    // target list, so a nearer platform becomes the hit and fails the owner test.
    for (const float side : {1.0f, -1.0f})
    {
        ColliderComponent* hit = nullptr;
        if (RaycastColliders(origin, glm::vec3(side, 0.0f, 0.0f), hit, nullptr, targets) >= 0.0f && hit &&
            hit->mOwnerObj == mPlayer)
            return true;
    }
    return false;
}

void EnemyAction::SetPathSpeed()
{
    if (!mEnemyPaths->IsOnShip())
    {
        mEnemyPaths->mCurrentSpeed = mEnemyPaths->mSpeedOffShip;
        return;
    }
    // One unbroken station is enough for the normal speed on the ship. With no StationInterface
    // this stays false and the slow speed applies. The choice is made on entering the route mode,
    // not while walking.
    bool anyWorking = false;
    if (mStationInterface)
        for (const Station* station : mStationInterface->mStations)
            anyWorking = anyWorking || (station && !station->IsBroken());
    mEnemyPaths->mCurrentSpeed = anyWorking ? mEnemyPaths->mSpeedOnShip : mEnemyPaths->mSlowSpeed;
}

void EnemyAction::DropPlayerNode()
{
    std::deque<GameObject*>& path = mEnemyPaths->mPath;
    // Only a front node named "Player" is removed, so a second call while a chase ends leaves the
    // route's own nodes alone.
    if (!path.empty() && path.front()->mName == "Player")
        path.pop_front();
}

void EnemyAction::OnEditor()
{
    GamePanel::Float(*this, "Detection Range", mDetectionRange, 3.0f);
}

void EnemyAction::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mDetectionRange, componentMap["EnemyAction"]["mDetectionRange"]);
}

void EnemyAction::FromJson(const Json::Value& value)
{
    JsonRead(mDetectionRange, JsonMember(value, "mDetectionRange"));
}
