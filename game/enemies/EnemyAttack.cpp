/*
 * Keeps a grunt's way back as a stack in mSavedRoute. EnemyAction calls SaveRoute when a chase
 * starts, DropCrumb at each chase update and Resume on entering the route mode. Nodes move between
 * this stack and the path of EnemyPaths, so a node is held by one or the other.
 */
#include "game/enemies/EnemyAttack.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Manager.h"
#include "core/Transform2D.h"
#include "data/Archetype.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/enemies/EnemyPaths.h"
#include "physics/BoxCollider.h"

DORVEL_REGISTER_COMPONENT(EnemyAttack, Script)

void EnemyAttack::OnAwake()
{
    mEnemyPaths = mOwnerObj->GetComponent<EnemyPaths>();
    mCollider = mOwnerObj->GetComponent<BoxCollider>();
    mShip = Manager::FindObject("Ship");
}

void EnemyAttack::SaveRoute()
{
    if (!mEnemyPaths)
        return;
    std::deque<GameObject*>& path = mEnemyPaths->mPath;
    if (path.empty())
    {
        // A grunt with no nodes left was heading for its target, so that alone is kept to return
        // to.
        if (mEnemyPaths->mTarget)
            mSavedRoute.push_back(mEnemyPaths->mTarget);
        return;
    }
    while (!path.empty())
    {
        mSavedRoute.push_back(path.back());
        path.pop_back();
    }
}

void EnemyAttack::DropCrumb()
{
    if (mCrumbTimer > 0.0f)
    {
        mCrumbTimer -= DeltaTime;
        return;
    }
    // Restarted before the crumb is made, so a failed attempt also waits a full mPushTime.
    mCrumbTimer = mPushTime;
    Archetype* source = FindArchetype("TemporaryPath");
    GameObject* crumb = source && mCollider ? source->Instantiate(0.0f, 0.0f) : nullptr;
    if (!crumb)
        return;
    crumb->mTag.AddTag("DontSerialize");
    crumb->GetOrAddComponent<Transform2D>()->SetWorldPos(mCollider->GetWorldCenter());
    mSavedRoute.push_back(crumb);
    if (mShip)
        mShip->AttachChild(crumb); // the crumb travels with the ship
}

void EnemyAttack::Resume()
{
    if (!mEnemyPaths)
        return;
    // A path A, B, C is saved as C, B, A; crumbs 1 and 2 follow it. Taking from the back gives the
    // path 2, 1, A, B, C.
    while (!mSavedRoute.empty())
    {
        mEnemyPaths->mPath.push_back(mSavedRoute.back());
        mSavedRoute.pop_back();
    }
    mCrumbTimer = mPushTime;
}

void EnemyAttack::ClearCrumbs()
{
    // The list may also hold the route's own nodes, so DropCrumb is handed both kinds.
    for (GameObject* node : mSavedRoute)
        EnemyPaths::DropCrumb(node);
    mSavedRoute.clear();
}

void EnemyAttack::OnEditor()
{
    GamePanel::Float(*this, "mPushTime", mPushTime, 3.0f);
}

void EnemyAttack::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mPushTime, componentMap["EnemyAttack"]["mPushTime"]);
}

void EnemyAttack::FromJson(const Json::Value& value)
{
    JsonRead(mPushTime, JsonMember(value, "mPushTime"));
}
