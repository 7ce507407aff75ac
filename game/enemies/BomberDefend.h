#pragma once
// Keeps a bomber near the bomb it dropped: its chase ends once it is mBombMaxDist away from
// the bomb, and after it turns back it waits about as long as the walk back takes before it
// may chase again. The bomb is looked up by id, since it removes itself after its blast.
#include "core/Script.h"

class BoxCollider;
class EnemyPaths;

class BomberDefend : public Script
{
    DORVEL_COMPONENT(BomberDefend)

    static constexpr float MayChase = -5.0f;

    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;
    void Initialize() override {}

    // Within mBombMaxDist of the bomb; true once there is no bomb left to guard.
    bool IsNearBomb() const;

    EnemyPaths* mEnemyPaths = nullptr;
    BoxCollider* mCollider = nullptr;
    float mBombMaxDist = 0.0f;
    float mReturnTimer = 0.0f;
    float mReturnTime = 0.0f;
};
