/*
 * Casts a ray from the owner's world position each frame and uses the hit to place and scale a
 * child object. OnAwake has to find that child and record its scale before Update can use them;
 * without the child nothing is moved.
 */
#include "game/ship/Shadow.h"

#include "core/GameObject.h"
#include "core/TagRegistry.h"
#include "core/Transform2D.h"
#include "physics/ColliderComponent.h"
#include "physics/Raycast.h"

DORVEL_REGISTER_COMPONENT(Shadow, Script)

namespace
{
    const glm::vec3 OutOfSight{-500.0f, -500.0f, -500.0f};
    // Below this height the shadow keeps its size (it would grow past its base).
    constexpr float ShrinkFrom = 1.0f;
    constexpr float Lift = 0.3f;
}

void Shadow::Initialize()
{
    mTransform = mOwnerObj->GetOrAddComponent<Transform2D>();
    mDirection = glm::vec3(0.0f, -1.0f, 0.0f);
}

void Shadow::OnAwake()
{
    GameObject* shadow = mOwnerObj->FindChild("Shadow");
    mShadow = shadow ? shadow->GetComponent<Transform2D>() : nullptr;
    // Kept as the reference size, because Update overwrites the scale of the child.
    if (mShadow)
        mBaseScale = mShadow->mLocalTransform.mScale;
}

void Shadow::CollectPlatforms()
{
    mPlatforms.clear();
    for (GameObject* platform : Tags::ObjectsWithTag("Platform"))
        if (ColliderComponent* collider = platform->GetDerivedComponent<ColliderComponent>())
            mPlatforms.push_back(collider);
}

void Shadow::Update()
{
    if (!mTransform)
        return;
    CollectPlatforms();
    ColliderComponent* hit = nullptr;
    glm::vec3 point(0.0f);
    const float distance =
        RaycastColliders(mTransform->mWorldTransform.mPosition, mDirection, hit, &point, mPlatforms);
    if (!mShadow)
        return;
    // A negative distance is handled like one beyond the limit: the shadow is moved far away, not
    // deactivated.
    if (distance < 0.0f || distance > MaxDistance)
    {
        mShadow->SetWorldPos(OutOfSight);
        return;
    }
    // Dividing the stored base and not the current scale keeps the shadow from shrinking further
    // every frame: a base of 2 at distance 4 gives 0.5.
    if (distance >= ShrinkFrom)
        mShadow->mLocalTransform.mScale = mBaseScale / distance;
    // The lift follows the base width, not the shrunken one, so it stays constant: a base x of 2
    // puts the shadow 0.6 above the hit point.
    mShadow->SetWorldPos(glm::vec3(point.x, point.y + Lift * mBaseScale.x, point.z));
}

void Shadow::ToJson(Json::Value& componentMap) const
{
    componentMap["Shadow"] = Json::objectValue;
}
