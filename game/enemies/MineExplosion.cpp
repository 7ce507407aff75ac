/*
 * Passes a mine's blast on to what it touches, then switches the blast circle off. The first
 * contact arms a two-step countdown in Update, so contacts of the same moment can still arrive
 * before the circle goes.
 */
#include "game/enemies/MineExplosion.h"

#include "core/GameObject.h"
#include "game/enemies/Mine.h"
#include "game/ship/CollisionPartner.h"
#include "game/ship/DespawnLogic.h"
#include "game/ship/RockLogic.h"
#include "physics/CircleCollider.h"

DORVEL_REGISTER_COMPONENT(MineExplosion, Script)

void MineExplosion::Update()
{
    if (!mTriggered)
        return;
    // The first Update after a contact only sets mOneFrame; the second disables the collider.
    if (!mOneFrame)
    {
        mOneFrame = true;
        return;
    }
    if (CircleCollider* circle = mOwnerObj->GetComponent<CircleCollider>())
        circle->mActive = false;
}

void MineExplosion::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    if (!other)
        return;
    mTriggered = true;
    // The first match wins, so an object tagged as an enemy is not also treated as a mine or rock.
    if (other->mTag.HasTag("Enemy"))
    {
        if (DespawnLogic* despawn = other->GetComponent<DespawnLogic>())
            despawn->KillEnemy();
    }
    else if ((other->mArchetype == "Mine" || other->mArchetype == "bgMine") && other != mOwnerObj->mParent)
    {
        if (Mine* mine = other->GetComponent<Mine>())
            mine->Hit();
    }
    else if (RockLogic* rock = other->GetComponent<RockLogic>())
        rock->BreakRock();
}

void MineExplosion::ToJson(Json::Value& componentMap) const
{
    componentMap["MineExplosion"] = Json::Value(Json::objectValue);
}
