/*
 * Contact callbacks only set or clear mFollowed; Update then copies that transform's local x and y
 * every frame until it is null.
 */
#include "game/levels/FollowPlatformDebug.h"

#include "core/GameObject.h"
#include "core/Transform2D.h"
#include "game/ship/CollisionPartner.h"

DORVEL_REGISTER_COMPONENT(FollowPlatformDebug, Script)

void FollowPlatformDebug::Initialize() { mTransform = mOwnerObj->GetComponent<Transform2D>(); }

void FollowPlatformDebug::OnCollisionStarted(const EventSystem::CollisionEvent* event)
{
    GameObject* other = CollisionPartner::Other(event);
    // A partner without a Transform2D also gives null, which Update treats as nothing to follow.
    mFollowed = other ? other->GetComponent<Transform2D>() : nullptr;
}

void FollowPlatformDebug::OnCollisionEnded(const EventSystem::CollisionEvent*) { mFollowed = nullptr; }

void FollowPlatformDebug::Update()
{
    if (!mFollowed || !mTransform)
        return;
    // The local values are copied as they stand, and z keeps its own value.
    mTransform->mLocalTransform.mPosition.x = mFollowed->mLocalTransform.mPosition.x;
    mTransform->mLocalTransform.mPosition.y = mFollowed->mLocalTransform.mPosition.y;
}

void FollowPlatformDebug::ToJson(Json::Value& componentMap) const { componentMap["FollowPlatformDebug"] = Json::Value(); }
