/*
 * Gives the grunt its animation names, its blow timing and its walking step. The route, speed,
 * transform and ship pointer live in EnemyPaths, which both Attack and WalkToTarget read, so
 * Initialize has to run before either.
 */
#include "game/enemies/Grunt.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyPaths.h"
#include "game/ship/StationInterface.h"

DORVEL_REGISTER_COMPONENT(Grunt, Script)

void Grunt::Initialize()
{
    mEnemyAttack = mOwnerObj->GetOrAddComponent<EnemyAttack>();
    mEnemyPaths = mOwnerObj->GetOrAddComponent<EnemyPaths>();
    const char* const names[EnemyPaths::AnimSlots] = {"walking Cycle", "Landing", "flying_Idle", "First atack",
                                                      "First atack", "Dead While Flying", "Dead Walk"};
    for (int slot = 0; slot < EnemyPaths::AnimSlots; ++slot)
        mEnemyPaths->mAnimNames[slot] = names[slot];
    mHitTimer = mHitTime;
}

void Grunt::Attack(int stationId)
{
    StationInterface* ship = mEnemyPaths->mStationInterface;
    if (!ship)
        return;
    // Raised ahead of the life and timer checks, so the ship is marked in every frame of the
    // attack and not just when a blow lands.
    ship->mHitThisFrame = true;
    if (ShipLife < mHitDamage)
        return;
    // The blow falls on the call after the timer has dropped below zero. With a hit time of 1 s
    // and frames of 0.25 s, five calls count down to -0.25 and the sixth strikes.
    if (mHitTimer >= 0.0f)
        mHitTimer -= DeltaTime;
    else
    {
        mHitTimer = mHitTime;
        ship->DamageShip(mHitDamage, stationId);
    }
}

void Grunt::WalkToTarget(float dirX, float dirY)
{
    mEnemyPaths->Face(dirX);
    mEnemyPaths->mTransform->mLocalTransform.mPosition.x += DeltaTime * dirX * mEnemyPaths->mCurrentSpeed;
    mEnemyPaths->MoveVertical(dirX, dirY);
    // A grunt walking back from a chase keeps to its saved way.
    if (!mEnemyAttack || mEnemyAttack->mSavedRoute.empty())
        mEnemyPaths->Replan();
}

void Grunt::OnEditor()
{
    GamePanel::Float(*this, "mHitTime", mHitTime, 3.0f);
    GamePanel::Float(*this, "mHitDamage", mHitDamage, 3.0f);
}

void Grunt::ToJson(Json::Value& componentMap) const
{
    Json::Value& member = componentMap["Grunt"];
    JsonWrite(mHitTime, member["mHitTime"]);
    JsonWrite(mHitDamage, member["mHitDamage"]);
}

void Grunt::FromJson(const Json::Value& value)
{
    JsonRead(mHitTime, JsonMember(value, "mHitTime"));
    JsonRead(mHitDamage, JsonMember(value, "mHitDamage"));
}
