#pragma once
// The bomber: a ground enemy that walks the ship's waypoints (EnemyPaths) like the grunt,
// but at a working station it takes the station, holds its spot for mDropTime seconds and
// leaves a "Bomb" at its feet; then it paces about the station and defends the bomb
// (BomberDefend). A bomber killed before the drop frees the station.
#include "core/Script.h"

#include <cstdint>

class BomberDefend;
class BoxCollider;
class ColliderComponent;
class EnemyAction;
class EnemyPaths;
class Station;
class Transform2D;

class Bomber : public Script
{
    DORVEL_COMPONENT(Bomber)

    static constexpr float NoDrop = -5.0f;

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void Initialize() override;
    void OnCollisionStarted(const EventSystem::CollisionEvent* event) override;

    // Called each frame the bomber stands at, or walks to, a route end it cannot take (its
    // own occupied station among them); away: it is not at the route end yet.
    void WaitAtTarget(bool away, float dirX, float dirY);
    // The bomb it dropped while that still exists, else null.
    GameObject* LiveBomb() const;
    bool HasDropped() const { return mDropped; }

    Transform2D* mTransform = nullptr;
    BoxCollider* mCollider = nullptr;
    BomberDefend* mBomberDefend = nullptr;
    GameObject* mBombSpot = nullptr;
    ColliderComponent* mBombSpotCollider = nullptr;
    EnemyPaths* mEnemyPaths = nullptr;
    EnemyAction* mEnemyAction = nullptr;
    Station* mOccupiedStation = nullptr;
    float mDropTime = 0.0f;
    float mDropTimer = NoDrop;
    float mTurnAroundTime = 0.0f;
    float mTurnTimer = 0.0f;

private:
    void DropBomb();
    void HoldOnSpot();

    // The bomb is found again by id: it removes itself after its blast or its defuse.
    bool mDropped = false;
    uint32_t mBombId = 0;
};
