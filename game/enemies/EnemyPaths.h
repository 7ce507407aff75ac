#pragma once
// The journey of a ground enemy (grunt or bomber): it flies toward the ship, takes the entry
// point nearest its height once one is in its active range, boards and walks the ship's
// named waypoints to a working station drawn by weight, and re-plans when the station at
// the end breaks or is taken. The routes themselves come from EnemyRoutes; this script
// resolves their names to the level's objects, moves one step per frame, picks the
// skeleton's animation and reacts to the hull, the cannon's bullets, the attack and the
// player.
//
// A route node that the level lacks is left out of the path (one log line), so the path
// never holds a null node; an enemy whose path and target are both empty stands idle.
#include "core/Script.h"
#include "game/enemies/EnemyRoutes.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class Bomber;
class BoxCollider;
class ColliderComponent;
class EnemyAction;
class EnemyRangeDebug;
class Grunt;
class RigidBody;
class SpineAnimation;
class Station;
class StationInterface;
class Transform2D;
class Voice;
class WorldMovement;

class EnemyPaths : public Script
{
    DORVEL_COMPONENT(EnemyPaths)

    enum MoveState : int { Flying = 0, Walking = 1, AtTarget = 2, Chasing = 3, Dead = 4 };
    enum Kind : int { KindGrunt = 0, KindBomber = 1 };
    static constexpr int AnimSlots = 7;

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;
    void Initialize() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;
    void OnCollisionPersisted(const EventSystem::CollisionEvent* event) override;

    // On board: walking to or standing at a node that is not an entry point.
    bool IsOnShip() const;
    // Plans onward from the route end that could not be used.
    void Replan();
    // The vertical half of a step; boarded enemies also rise and sink with the ship.
    void MoveVertical(float dirX, float dirY);
    // Turns the skeleton toward the horizontal direction of a step.
    void Face(float dirX);
    void Die();
    // The working station the route ends at, or null.
    Station* TargetStation() const;
    // Removes a "TemporaryPath" crumb once it leaves a path (other nodes are left alone).
    static void DropCrumb(GameObject* node);

    Transform2D* mTransform = nullptr;
    BoxCollider* mCollider = nullptr;
    RigidBody* mBody = nullptr;
    GameObject* mPlayer = nullptr;
    GameObject* mShip = nullptr;
    StationInterface* mStationInterface = nullptr;
    WorldMovement* mWorldMovement = nullptr;
    Grunt* mGrunt = nullptr;
    Bomber* mBomber = nullptr;
    EnemyAction* mEnemyAction = nullptr;
    EnemyRangeDebug* mRangeDebug = nullptr;
    SpineAnimation* mSpine = nullptr;

    GameObject* mWaypoints[19] = {};
    float mOriginalScale = 0.0f;
    int mRouteCode = 0;
    int mLastEntry = 0;
    std::deque<GameObject*> mPath;
    std::vector<int8_t> mWeightedIds;
    GameObject* mTarget = nullptr;
    int mTargetSlot = -1; // the station slot mTarget belongs to, -1 for "pCentral"

    float mCurrentSpeed = 0.0f;
    float mSpeedOnShip = 0.0f;
    float mSpeedOffShip = 0.0f;
    float mSlowSpeed = 0.0f;
    float mChasingSpeed = 0.0f;
    int mMoveState = Flying;
    int mCurrentAnim = 0;
    std::string mAnimNames[AnimSlots];
    float mAnimDelay = 0.0f;
    bool mAnimStarted = false;
    int mKind = KindGrunt;
    bool mRectActiveRange = false;
    float mActiveRange = 50.0f;
    float mActiveRangeY = 20.0f;
    float mActiveRangeRight = 10.0f;

private:
    void UpdateAnimation();
    void RecoverScale();
    void UpdatePath();
    void FollowPath();
    void MoveStep();
    void MoveAtRouteEnd();
    void Step(glm::vec2 dir);
    int NearestEntry() const;
    bool IsInActiveRange(const GameObject* node) const;
    void PlanEntryRoute();
    void TakeRoute(const EnemyRoutes::Route& route);
    void ReadSlots(EnemyRoutes::SlotState (&slots)[EnemyRoutes::SlotCount]) const;
    GameObject* NodeByName(const char* name, int& slot);
    void SetMoveStateForNode(const GameObject* node);
    void PopFront();
    void ClearPath();
    bool IsChasing() const;
    void PlayAnimation(int slot, bool loop);
    struct Aim
    {
        glm::vec2 point{0.0f}; // where the enemy's collider centre goes
        glm::vec2 dir{0.0f};   // unit direction to it, zero when there
    };
    Aim AimAt(const GameObject* node) const;
    bool Reached(const Aim& aim) const;
    // Reached on the vertical alone (a route end without a collider).
    bool ReachedHeight(const Aim& aim) const;

    Voice* mDeathVoice = nullptr;
    Voice* mAttackVoice = nullptr;
    bool mMissingLogged = false;
};
