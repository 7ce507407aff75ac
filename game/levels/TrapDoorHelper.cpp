/*
 * On each persisted contact with the player, the handler compares her height and upward speed with
 * the door's and, if she is rising from below, overwrites her sideways velocity. It keeps no state
 * between contacts.
 */
#include "game/levels/TrapDoorHelper.h"

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "game/ship/CollisionPartner.h"
#include "physics/RigidBody.h"

#include <imgui.h>

DORVEL_REGISTER_COMPONENT(TrapDoorHelper, Script)

namespace
{
    // Below this upward speed Dezira is falling or standing, not jumping through.
    constexpr float RisingSpeed = 1.0f;
    constexpr float PullGain = 1000.0f;
}

void TrapDoorHelper::OnCollisionPersisted(const EventSystem::CollisionEvent* event)
{
    if (!CollisionPartner::Named(event, "Player"))
        return;
    GameObject* player = CollisionPartner::Other(event);
    const Transform2D* door = mOwnerObj->GetComponent<Transform2D>();
    const Transform2D* dezira = player->GetComponent<Transform2D>();
    RigidBody* body = player->GetComponent<RigidBody>();
    if (!door || !dezira || !body)
        return;
    const glm::vec3& doorAt = door->mWorldTransform.mPosition;
    const glm::vec3& playerAt = dezira->mWorldTransform.mPosition;
    // The speed is set, not added, so it fades to zero as she nears the centre. A door 0.5 to her
    // right with a DeltaTime of 0.016 gives 0.5 * 1000 * 0.016 = 8; a door to her left gives a
    // negative speed.
    if (playerAt.y <= doorAt.y && body->mVelocity.y >= RisingSpeed)
        body->mVelocity.x = (doorAt.x - playerAt.x) * PullGain * DeltaTime;
}

void TrapDoorHelper::OnEditor()
{
    ImGui::TextColored(ImVec4(1.0f, 0.0f, 0.0f, 1.0f), "THIS SCRIPT IS ORDER SENSITIVE!!");
    ImGui::TextColored(ImVec4(1.0f, 0.0f, 0.0f, 1.0f), "this is why it may be placed in strange parentings");
}

void TrapDoorHelper::ToJson(Json::Value& componentMap) const { componentMap["TrapDoorHelper"] = Json::Value(); }
