#pragma once
// The grunt: a ground enemy that walks the ship's waypoints (EnemyPaths) and, standing at a
// working station, takes its hit damage off the ship's life every hit time.
#include "core/Script.h"

class EnemyAttack;
class EnemyPaths;

class Grunt : public Script
{
    DORVEL_COMPONENT(Grunt)

    void Initialize() override;
    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;

    // Called each frame the grunt stands at a usable station.
    void Attack(int stationId);
    // Called each frame the grunt stands at or walks to a route end it cannot use.
    void WalkToTarget(float dirX, float dirY);

    EnemyPaths* mEnemyPaths = nullptr;
    EnemyAttack* mEnemyAttack = nullptr;
    float mHitTime = 0.0f;
    float mHitTimer = 0.0f;
    float mHitDamage = 0.0f;
};
