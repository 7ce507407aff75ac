#pragma once
// A grunt's way back from a chase: when the chase starts the route is put aside, and while
// it lasts the grunt drops a "TemporaryPath" crumb every mPushTime seconds, riding with the
// ship; when it returns, the crumbs (newest first) and then the saved route go back into its
// path, so it walks back the way it came. Crumbs are removed as they are walked, so a long
// chase leaves nothing behind.
#include "core/Script.h"

#include <deque>

class BoxCollider;
class EnemyPaths;

class EnemyAttack : public Script
{
    DORVEL_COMPONENT(EnemyAttack)

    void OnEditor() override;
    void ToJson(Json::Value& componentMap) const override;
    void FromJson(const Json::Value& value) override;
    void OnAwake() override;
    void Initialize() override {}

    // Moves the path (or, with none, the route end) aside, last node first.
    void SaveRoute();
    // Drops a crumb at the grunt when its timer has run out.
    void DropCrumb();
    // Puts the crumbs, newest first, and then the saved route back into the path.
    void Resume();
    // Removes every crumb the grunt still holds (its death).
    void ClearCrumbs();

    EnemyPaths* mEnemyPaths = nullptr;
    BoxCollider* mCollider = nullptr;
    GameObject* mShip = nullptr;
    std::deque<GameObject*> mSavedRoute;
    float mCrumbTimer = 0.0f;
    float mPushTime = 0.0f;
};
