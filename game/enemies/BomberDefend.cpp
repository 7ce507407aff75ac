/*
 * Answers one question for the bomber's chase, whether it is still close enough to its bomb, by
 * asking Bomber for the live bomb on each call instead of keeping a pointer to it.
 */
#include "game/enemies/BomberDefend.h"

#include "core/GameObject.h"
#include "data/JsonHelpers.h"
#include "game/GamePanel.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/EnemyPaths.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"

#include <glm/geometric.hpp>

DORVEL_REGISTER_COMPONENT(BomberDefend, Script)

void BomberDefend::OnAwake()
{
    // Nothing is added here when missing; without a collider, IsNearBomb sets no limit.
    mEnemyPaths = mOwnerObj->GetComponent<EnemyPaths>();
    mCollider = mOwnerObj->GetComponent<BoxCollider>();
}

bool BomberDefend::IsNearBomb() const
{
    const Bomber* bomber = mOwnerObj->GetComponent<Bomber>();
    const GameObject* bomb = bomber ? bomber->LiveBomb() : nullptr;
    const CircleCollider* circle = bomb ? bomb->GetComponent<CircleCollider>() : nullptr;
    if (!circle || !mCollider)
        return true; // nothing left to guard: no leash
    // Measured between collider centres, with the limit itself already too far. An offset of 3 and
    // 4 is a distance of 5, which is near for a limit of 6 but not for 5.
    return glm::length(mCollider->GetWorldCenter() - circle->GetWorldCenter()) < mBombMaxDist;
}

void BomberDefend::OnEditor()
{
    GamePanel::Float(*this, "mBombMaxDist", mBombMaxDist, 3.0f);
}

void BomberDefend::ToJson(Json::Value& componentMap) const
{
    JsonWrite(mBombMaxDist, componentMap["BomberDefend"]["mBombMaxDist"]);
}

void BomberDefend::FromJson(const Json::Value& value)
{
    JsonRead(mBombMaxDist, JsonMember(value, "mBombMaxDist"));
}
