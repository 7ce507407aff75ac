#pragma once
// When a ground enemy leaves its route to go for Dezira, and when it comes back. It follows
// its route until she stands close, vulnerable and in a clear horizontal line of sight (no
// platform between them); then it walks to her until she gets away or it touches her.
// Grunts keep their way back with EnemyAttack; bombers stay leashed to their bomb with
// BomberDefend, and their EnemyAction only runs once the bomb is down.
#include "core/Script.h"

#include <glm/vec3.hpp>

class BomberDefend;
class BoxCollider;
class ColliderComponent;
class EnemyAttack;
class EnemyPaths;
class PlayerMovement;
class StationInterface;
class Transform2D;

class EnemyAction : public Script
{
    DORVEL_COMPONENT(EnemyAction)

    enum Mode : int { ChasePlayer = 0, FollowPath = 1 };

    void Update() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;
    void Initialize() override {}

    bool Chasing() const { return mMode == ChasePlayer; }
    // Back to the route from the next update on (the enemy touched Dezira).
    void EndChase();
    // Dezira stands within the detection range: horizontally within mDetectionRange, and
    // vertically within her own height.
    bool InDetectionRange() const;
    // A horizontal ray from the enemy meets Dezira before any platform.
    bool SeesPlayer() const;

    EnemyPaths* mEnemyPaths = nullptr;
    EnemyAttack* mEnemyAttack = nullptr;
    BomberDefend* mBomberDefend = nullptr;
    Transform2D* mTransform = nullptr;
    BoxCollider* mCollider = nullptr;
    GameObject* mPlayer = nullptr;
    Transform2D* mPlayerTransform = nullptr;
    PlayerMovement* mPlayerMovement = nullptr;
    StationInterface* mStationInterface = nullptr;
    GameObject* mCurrentNode = nullptr;
    int mMode = FollowPath;
    bool mModeEntered = true;
    bool mLeaveMode = false;
    float mDetectionRange = 0.0f;

private:
    void UpdateFollowPath();
    void UpdateChase();
    void EnterFollowPath();
    void SetPathSpeed();
    void DropPlayerNode();
    bool MayChase() const;
};
